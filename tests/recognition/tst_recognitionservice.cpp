// The recognition service without recognition and without widgets:
// settings and their carriers, export parameters, refusals, page map, result
// checks, what the user is told, language grouping, progress and the
// grouping of page files.
#include "FRServiceRequest.h"
#include "PageFixtures.h"
#include "ProbeService.h"
#include "PromptRecorder.h"
#include "SettingsMessage.h"

#include "engine/Engine.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace vorlix::engine;

using ServiceAction = std::function<void(FRService &)>;
// Registering the callable type lets data rows carry lambdas through QTest columns, so each row
// can describe an action on the service.
Q_DECLARE_METATYPE(ServiceAction)
Q_DECLARE_METATYPE(std::vector<qint32>)
Q_DECLARE_METATYPE(vorlix::engine::PageWarning)

namespace {

// Splits on spaces, skipping empty parts, and turns each piece into an int, so "0 -1 1" gives {0,
// -1, 1} and an empty string gives an empty map.
std::vector<qint32> parseMap(const QString &text)
{
    std::vector<qint32> map;
    for (const QString &item : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        map.push_back(item.toInt());
    return map;
}


} // namespace

// QtTest runs each private slot as a test, and each slot ending in _data supplies the rows for the
// slot of the same name. The fields hold what all tests share: the prompt recorder and two page
// images written once at start-up.
class TestRecognitionService : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before any test: checks that the application has no widget support, then writes
    // the two page fixtures that pageFileGrouping feeds to the document.
    void initTestCase();

    void defaults();
    void setterChangesOnlyOnNewValue_data();
    void setterChangesOnlyOnNewValue();
    void settingsMessage_data();
    void settingsMessage();
    void carrierSendsAllFlags();
    void carrierKeepsProtectionOfPasswordButton();

    void rtfFamilyAndTextParameters_data();
    void rtfFamilyAndTextParameters();
    void htmlParameters_data();
    void htmlParameters();
    void pdfParameters_data();
    void pdfParameters();
    void unknownFormatCode();

    void exportRefusals_data();
    void exportRefusals();
    void exportMimeTypesInMapOrder();

    void pageMapSlots_data();
    void pageMapSlots();
    void deletingOnlyPageDropsDocumentAndPreviews();

    void checkResultCodes_data();
    void checkResultCodes();
    void messagesWithoutAPrompt();

    void languageGrouping();
    void enginesLanguagesByCategory();
    void progressReachesSignal();
    void warningsForTheUser_data();
    void warningsForTheUser();

    void languagesJoinedForEngine_data();
    void languagesJoinedForEngine();
    void pageFileGrouping_data();
    void pageFileGrouping();

private:
    // Collects every message the service shows the user. Tests call take() to drain it, both to
    // assert on messages and to discard ones left by earlier steps. messagesWithoutAPrompt
    // installs it again after a shorter-lived recorder.
    PromptRecorder m_prompts;
    // Holds the fixture images for the whole run; QTemporaryDir removes the folder when the test
    // object is destroyed.
    QTemporaryDir m_files;
    // Path of the Russian fixture image; m_pageB below holds the plain English one.
    QString m_pageA;
    QString m_pageB;
};

void TestRecognitionService::initTestCase()
{
    // The service has no windows, and neither has its test.
    QVERIFY(!QCoreApplication::instance()->inherits("QApplication"));
    // The paths below are built inside this folder, so the folder must exist before anything is
    // saved into it.
    QVERIFY(m_files.isValid());
    m_pageA = m_files.filePath(QStringLiteral("a.png"));
    m_pageB = m_files.filePath(QStringLiteral("b.png"));
    // A failed save stops initTestCase, and QtTest then skips the whole suite instead of running
    // grouping tests without files.
    QVERIFY(PageFixtures::russian().save(m_pageA, "PNG"));
    QVERIFY(PageFixtures::englishPlain().save(m_pageB, "PNG"));
}

// A newly built service starts its engine at once, shows no message, and starts from the export
// defaults listed here.
void TestRecognitionService::defaults()
{
    FRService service;
    QVERIFY(service.hasEngine());
    QVERIFY(m_prompts.take().isEmpty());
    QCOMPARE(service.layoutMode(), FRExportSettings::FullFlexible);
    QCOMPARE(service.keepLines(), false);
    QCOMPARE(service.writeLinks(), true);
    QCOMPARE(service.writeRunningTitles(), true);
    QCOMPARE(service.keepTextAndBackgroundColor(), true);
    QCOMPARE(service.imageMode(), FRExportSettings::ImageOnText);
    QCOMPARE(service.highlightErrors(), false);
    QCOMPARE(service.pdfEncryptionRequested(), false);
    // A default-built encryption info must compare equal to the service's own, which means no
    // passwords and no permissions are set.
    QVERIFY(service.pdfEncryptionInfo() == FRExportSettings::PdfEncryptionInfo());
    // No document is recognised yet, so no page has a preview entry.
    QVERIFY(service.pagePreviewIds().empty());
}

// Each row gives three actions: a setter call that repeats the default, a setter call that changes
// the value, and a check that the change took effect.
void TestRecognitionService::setterChangesOnlyOnNewValue_data()
{
    QTest::addColumn<ServiceAction>("sameValue");
    QTest::addColumn<ServiceAction>("newValue");
    QTest::addColumn<ServiceAction>("check");

    QTest::newRow("layout mode") << ServiceAction([](FRService &s) { s.setLayoutMode(FRExportSettings::FullFlexible); })
                                 << ServiceAction([](FRService &s) { s.setLayoutMode(FRExportSettings::ExactCopy); })
                                 << ServiceAction([](FRService &s) { QCOMPARE(s.layoutMode(), FRExportSettings::ExactCopy); });
    QTest::newRow("keep lines") << ServiceAction([](FRService &s) { s.setKeepLines(false); })
                                << ServiceAction([](FRService &s) { s.setKeepLines(true); })
                                << ServiceAction([](FRService &s) { QVERIFY(s.keepLines()); });
    QTest::newRow("write links") << ServiceAction([](FRService &s) { s.setWriteLinks(true); })
                                 << ServiceAction([](FRService &s) { s.setWriteLinks(false); })
                                 << ServiceAction([](FRService &s) { QVERIFY(!s.writeLinks()); });
    QTest::newRow("running titles") << ServiceAction([](FRService &s) { s.setWriteRunningTitles(true); })
                                    << ServiceAction([](FRService &s) { s.setWriteRunningTitles(false); })
                                    << ServiceAction([](FRService &s) { QVERIFY(!s.writeRunningTitles()); });
    QTest::newRow("colours") << ServiceAction([](FRService &s) { s.setKeepTextAndBackgroundColor(true); })
                             << ServiceAction([](FRService &s) { s.setKeepTextAndBackgroundColor(false); })
                             << ServiceAction([](FRService &s) { QVERIFY(!s.keepTextAndBackgroundColor()); });
    QTest::newRow("image mode") << ServiceAction([](FRService &s) { s.setImageMode(FRExportSettings::ImageOnText); })
                                << ServiceAction([](FRService &s) { s.setImageMode(FRExportSettings::TextOnly); })
                                << ServiceAction([](FRService &s) { QCOMPARE(s.imageMode(), FRExportSettings::TextOnly); });
    QTest::newRow("highlight errors") << ServiceAction([](FRService &s) { s.setHighlightErrors(false); })
                                      << ServiceAction([](FRService &s) { s.setHighlightErrors(true); })
                                      << ServiceAction([](FRService &s) { QVERIFY(s.highlightErrors()); });
    QTest::newRow("pdf encryption") << ServiceAction([](FRService &s) { s.setPdfEncryptionRequested(false); })
                                    << ServiceAction([](FRService &s) { s.setPdfEncryptionRequested(true); })
                                    << ServiceAction([](FRService &s) { QVERIFY(s.pdfEncryptionRequested()); });
    // A default-built info equals the default one, so the first call is not a change. Setting
    // print makes the two infos differ.
    QTest::newRow("pdf encryption info")
        << ServiceAction([](FRService &s) { s.setPdfEncryptionInfo(FRExportSettings::PdfEncryptionInfo()); })
        << ServiceAction([](FRService &s) {
               FRExportSettings::PdfEncryptionInfo info;
               info.print = true;
               s.setPdfEncryptionInfo(info);
           })
        << ServiceAction([](FRService &s) { QVERIFY(s.pdfEncryptionInfo().print); });
}

// Writing the current value must not count as a change. The first new value counts once, and
// writing that value again counts nothing, so the counter reads 0, then 1, then 1.
void TestRecognitionService::setterChangesOnlyOnNewValue()
{
    QFETCH(ServiceAction, sameValue);
    QFETCH(ServiceAction, newValue);
    QFETCH(ServiceAction, check);

    // ProbeService exposes settingsChanges, which is how the number of real changes is observed.
    ProbeService service;
    // The spy confirms that no preview is rebuilt, because no document exists yet.
    QSignalSpy previews(&service, &FRService::previewCreated);
    // Without a recognised document a change must leave the preview folder alone.
    const QString marker = QDir(service.previewPath()).filePath(QStringLiteral("marker"));
    // An empty marker file in the preview folder. It survives only if the change leaves the folder
    // alone.
    QFile(marker).open(QIODevice::WriteOnly);

    // The order matters: the same value comes first so the counter is still 0, then the new value,
    // then the new value again to show it is not counted twice.
    sameValue(service);
    QCOMPARE(service.settingsChanges, 0);
    newValue(service);
    check(service);
    QCOMPARE(service.settingsChanges, 1);
    newValue(service);
    QCOMPARE(service.settingsChanges, 1);

    QCOMPARE(previews.count(), 0);
    QVERIFY(QFile::exists(marker));
    QVERIFY(m_prompts.take().isEmpty());
}

// Each row gives an action that prepares the service, the message it receives, the flags expected
// afterwards, and how many real changes the message causes.
void TestRecognitionService::settingsMessage_data()
{
    QTest::addColumn<ServiceAction>("before");
    QTest::addColumn<QJsonObject>("message");
    QTest::addColumn<QJsonObject>("expected");
    QTest::addColumn<int>("changes");

    // The message that matches a default-built service, so it serves as the baseline the other
    // rows edit.
    const QJsonObject defaults = defaultSettingsMessage();
    const ServiceAction nothing = [](FRService &) {};

    // Every flag already has the value sent, so nothing is counted.
    QTest::newRow("defaults change nothing") << nothing << defaults << defaults << 0;
    QJsonObject two = defaults;
    two["m_keepLines"] = true;
    two["m_writeRunningTitles"] = false;
    // Two keys are flipped from the defaults, so two changes are counted.
    QTest::newRow("two flags, two changes") << nothing << two << two << 2;
    // An empty message puts every flag back to its default. Only writeLinks was moved away
    // beforehand, so exactly one change is counted.
    QTest::newRow("missing write links means true")
        << ServiceAction([](FRService &s) { s.setWriteLinks(false); }) << QJsonObject{} << defaults << 1;
    // A string "yes" and an integer 1 are not bools, so both keys fall back to false. keepLines
    // goes back from true (1 change). pdfEncryptionRequested is already false (no change).
    QTest::newRow("non-bool value means default")
        << ServiceAction([](FRService &s) { s.setKeepLines(true); })
        << QJsonObject{{"m_keepLines", "yes"}, {"m_pdfEncryptionRequested", 1}} << defaults << 1;
    // Every one of the six keys is set opposite to its default, so each one counts.
    QJsonObject all{{"m_keepLines", true},
                    {"m_writeLinks", false},
                    {"m_writeRunningTitles", false},
                    {"m_keepTextAndBackgroundColor", false},
                    {"m_highlightErrors", true},
                    {"m_pdfEncryptionRequested", true}};
    QTest::newRow("all six") << nothing << all << all << 6;
}

void TestRecognitionService::settingsMessage()
{
    QFETCH(ServiceAction, before);
    QFETCH(QJsonObject, message);
    QFETCH(QJsonObject, expected);
    QFETCH(int, changes);

    ProbeService service;
    before(service);
    // The counter is reset after the preparing action, so only changes made by the message are
    // compared.
    service.settingsChanges = 0;
    service.slot_setupFRSevice(message);

    // Every expected object holds all six keys, so toBool() never falls back to false because a
    // key is missing.
    QCOMPARE(service.keepLines(), expected["m_keepLines"].toBool());
    QCOMPARE(service.writeLinks(), expected["m_writeLinks"].toBool());
    QCOMPARE(service.writeRunningTitles(), expected["m_writeRunningTitles"].toBool());
    QCOMPARE(service.keepTextAndBackgroundColor(), expected["m_keepTextAndBackgroundColor"].toBool());
    QCOMPARE(service.highlightErrors(), expected["m_highlightErrors"].toBool());
    QCOMPARE(service.pdfEncryptionRequested(), expected["m_pdfEncryptionRequested"].toBool());
    QCOMPARE(service.settingsChanges, changes);
}

// Unlike the service, the carrier sends on every setter call, even when the value is unchanged.
// Five distinct calls plus the repeat give six messages.
void TestRecognitionService::carrierSendsAllFlags()
{
    FRServiceRequest request;
    QSignalSpy sent(&request, &FRServiceRequest::signal_sendSettings);

    request.setKeepLines(true);
    request.setWriteLinks(false);
    request.setWriteRunningTitles(false);
    request.setKeepTextAndBackgroundColor(false);
    request.setHighlightErrors(true);
    request.setHighlightErrors(true); // stored again and sent again
    QCOMPARE(sent.count(), 6);

    // The last message holds the whole state. pdfEncryptionRequested stays false because it was
    // never set on the carrier.
    const QJsonObject last = sent.last().at(0).toJsonObject();
    const QJsonObject expected{{"m_keepLines", true},
                               {"m_writeLinks", false},
                               {"m_writeRunningTitles", false},
                               {"m_keepTextAndBackgroundColor", false},
                               {"m_highlightErrors", true},
                               {"m_pdfEncryptionRequested", false}};
    QCOMPARE(last, expected);
    // Even the first message already holds all six keys, so each send carries the full state, not
    // just the key that changed.
    QCOMPARE(sent.first().at(0).toJsonObject().keys(), expected.keys());
}

// Every carrier message is applied to the service as a whole. So the carrier must mirror the
// protection flag, or the next check-box message would reset it.
void TestRecognitionService::carrierKeepsProtectionOfPasswordButton()
{
    // The window sets the service and the carrier together from the password
    // button; a later check-box change must keep protection on.
    FRService service;
    FRServiceRequest request;
    connect(&request, &FRServiceRequest::signal_sendSettings, &service, &FRService::slot_setupFRSevice);

    // Service and carrier are set together. The keepLines message that follows carries
    // pdfEncryptionRequested true, so protection stays on.
    service.setPdfEncryptionRequested(true);
    request.setPdfEncryptionRequested(true);
    request.setKeepLines(true);
    QVERIFY(service.keepLines());
    QVERIFY(service.pdfEncryptionRequested());

    // Switching both off mirrors the window again. The writeLinks message then carries false, so
    // the service stays unprotected.
    service.setPdfEncryptionRequested(false);
    request.setPdfEncryptionRequested(false);
    request.setWriteLinks(false);
    QVERIFY(!service.pdfEncryptionRequested());
}

// Each layout mode maps to one number for the RTF family and one for plain text; for example,
// FullFlexible gives 3 and 2. The image mode decides pictures: only TextOnly gives none. The flags
// column switches every bool setting together.
void TestRecognitionService::rtfFamilyAndTextParameters_data()
{
    QTest::addColumn<FRExportSettings::LayoutMode>("layout");
    QTest::addColumn<int>("rtfLayout");
    QTest::addColumn<int>("textLayout");
    QTest::addColumn<FRExportSettings::ImageMode>("imageMode");
    QTest::addColumn<bool>("pictures");
    QTest::addColumn<bool>("flags");

    QTest::newRow("paragraphs") << FRExportSettings::Paragraphs << 0 << 0 << FRExportSettings::TextOnly << false << true;
    QTest::newRow("paragraphs and fonts") << FRExportSettings::ParagraphsAndFonts << 1 << 2
                                          << FRExportSettings::TextWithPictures << true << false;
    QTest::newRow("full flexible") << FRExportSettings::FullFlexible << 3 << 2 << FRExportSettings::ImageOnly << true << true;
    QTest::newRow("exact copy") << FRExportSettings::ExactCopy << 2 << 1 << FRExportSettings::TextOnImage << true << false;
}

void TestRecognitionService::rtfFamilyAndTextParameters()
{
    QFETCH(FRExportSettings::LayoutMode, layout);
    QFETCH(int, rtfLayout);
    QFETCH(int, textLayout);
    QFETCH(FRExportSettings::ImageMode, imageMode);
    QFETCH(bool, pictures);
    QFETCH(bool, flags);

    ProbeService service;
    service.setLayoutMode(layout);
    service.setImageMode(imageMode);
    service.setKeepLines(flags);
    service.setWriteRunningTitles(flags);
    service.setKeepTextAndBackgroundColor(flags);
    service.setHighlightErrors(flags);

    // RTF, DOCX and ODT all get RtfExportParams, built the same way from the same settings.
    for (int code : {format::Rtf, format::Docx, format::Odt}) {
        auto params = service.createExportParams(code);
        auto *rtf = dynamic_cast<RtfExportParams *>(params.get());
        QVERIFY2(rtf, qPrintable(QString::number(code)));
        QCOMPARE(rtf->layout(), rtfLayout);
        QCOMPARE(rtf->keepLines(), flags);
        QCOMPARE(rtf->writeRunningTitles(), flags);
        QCOMPARE(rtf->keepColors(), flags);
        // Colour retention is 3 when colours are kept and 0 when they are not.
        QCOMPARE(rtf->colorRetention(), flags ? 3 : 0);
        QCOMPARE(rtf->writePictures(), pictures);
        QCOMPARE(rtf->highlightSuspicious(), flags);
        QCOMPARE(rtf->commentSuspicious(), flags);
        // The suspicious colour and the review mask are the same in every row, whatever the
        // settings.
        QCOMPARE(rtf->suspiciousColor(), Color(0xFF));
        QCOMPARE(rtf->reviewMarkMask(), 0xFFFFu);
    }

    // Plain text gets its own parameter type. joinLines is the opposite of keepLines, so keeping
    // lines means not joining them.
    auto params = service.createExportParams(format::Text);
    auto *text = dynamic_cast<TextExportParams *>(params.get());
    QVERIFY(text);
    QCOMPARE(text->layout(), textLayout);
    QCOMPARE(text->joinLines(), !flags);
    QCOMPARE(text->writeRunningTitles(), flags);
    QVERIFY(m_prompts.take().isEmpty());
}

// HTML numbers its layouts apart from RTF: FullFlexible is 2 here but 3 for RTF. Only Paragraphs
// turns styles off.
void TestRecognitionService::htmlParameters_data()
{
    QTest::addColumn<FRExportSettings::LayoutMode>("layout");
    QTest::addColumn<int>("htmlLayout");
    QTest::addColumn<bool>("styles");

    QTest::newRow("paragraphs") << FRExportSettings::Paragraphs << 0 << false;
    QTest::newRow("paragraphs and fonts") << FRExportSettings::ParagraphsAndFonts << 1 << true;
    QTest::newRow("full flexible") << FRExportSettings::FullFlexible << 2 << true;
    QTest::newRow("exact copy") << FRExportSettings::ExactCopy << 3 << true;
}

void TestRecognitionService::htmlParameters()
{
    QFETCH(FRExportSettings::LayoutMode, layout);
    QFETCH(int, htmlLayout);
    QFETCH(bool, styles);

    // TextOnly gives no pictures, and keeping lines is passed through. Colours are off, and
    // running titles keep their default of true.
    FRService service;
    service.setLayoutMode(layout);
    service.setImageMode(FRExportSettings::TextOnly);
    service.setKeepLines(true);
    service.setKeepTextAndBackgroundColor(false);
    auto params = service.createExportParams(format::Html);
    auto *html = dynamic_cast<HtmlExportParams *>(params.get());
    QVERIFY(html);
    QCOMPARE(html->layout(), htmlLayout);
    QCOMPARE(html->useStyles(), styles);
    QCOMPARE(html->keepLines(), true);
    QCOMPARE(html->writeRunningTitles(), true);
    QCOMPARE(html->keepColors(), false);
    QCOMPARE(html->writePictures(), false);
}

// Each image mode maps to a PDF mode number. The protect column alternates so that both branches
// of the encryption check are covered.
void TestRecognitionService::pdfParameters_data()
{
    QTest::addColumn<FRExportSettings::ImageMode>("imageMode");
    QTest::addColumn<int>("pdfMode");
    QTest::addColumn<bool>("protect");

    QTest::newRow("text only") << FRExportSettings::TextOnly << 4 << false;
    QTest::newRow("text with pictures") << FRExportSettings::TextWithPictures << 0 << true;
    QTest::newRow("image on text") << FRExportSettings::ImageOnText << 2 << false;
    QTest::newRow("text on image") << FRExportSettings::TextOnImage << 1 << true;
    QTest::newRow("image only") << FRExportSettings::ImageOnly << 3 << false;
}

void TestRecognitionService::pdfParameters()
{
    QFETCH(FRExportSettings::ImageMode, imageMode);
    QFETCH(int, pdfMode);
    QFETCH(bool, protect);

    // The info sets three permission flags and a non-ASCII user password, so the test also shows
    // that passwords reach the parameters unchanged.
    ProbeService service;
    service.setImageMode(imageMode);
    service.setWriteLinks(false);
    service.setKeepTextAndBackgroundColor(false);
    service.setHighlightErrors(true);
    FRExportSettings::PdfEncryptionInfo info;
    info.ownerPassword = QStringLiteral("owner");
    info.userPassword = QStringLiteral("пользователь");
    info.extractTextAndGraphics = true;
    info.print = true;
    info.fillFormFields = true;
    service.setPdfEncryptionInfo(info);
    service.setPdfEncryptionRequested(protect);
    // The reset happens after setup, so only the change made while building the parameters is
    // counted.
    service.settingsChanges = 0;

    // Building PDF parameters has a side effect on the service: highlightErrors is switched off
    // there, which counts as one settings change.
    auto params = service.createExportParams(format::Pdf);
    auto *pdf = dynamic_cast<PdfExportParams *>(params.get());
    QVERIFY(pdf);
    QCOMPARE(pdf->mode(), pdfMode);
    QCOMPARE(pdf->writeLinks(), false);
    QCOMPARE(pdf->writeRunningTitles(), true);
    // With text and background colours not kept, dropColors is 1. The picture resolution is 0 in
    // every row.
    QCOMPARE(pdf->dropColors(), 1);
    QCOMPARE(pdf->pictureResolution(), 0);
    // A PDF never carries highlighting: the flag is switched off on the way.
    QCOMPARE(pdf->highlightSuspicious(), false);
    QCOMPARE(service.highlightErrors(), false);
    QCOMPARE(service.settingsChanges, 1);

    // Encryption follows the request flag, not whether passwords exist. extractTextAndGraphics
    // allows both extract permissions, and print allows both print permissions. Permissions never
    // set stay false.
    QCOMPARE(pdf->encrypt(), protect);
    if (protect) {
        QCOMPARE(pdf->ownerPassword(), info.ownerPassword);
        QCOMPARE(pdf->userPassword(), info.userPassword);
        QCOMPARE(pdf->allowAnnotate(), false);
        QCOMPARE(pdf->allowAssemble(), false);
        QCOMPARE(pdf->allowExtract(), true);
        QCOMPARE(pdf->allowExtractForAccessibility(), true);
        QCOMPARE(pdf->allowFillForms(), true);
        QCOMPARE(pdf->allowModify(), false);
        QCOMPARE(pdf->allowPrint(), true);
        QCOMPARE(pdf->allowPrintHighQuality(), true);
    } else {
        QVERIFY(pdf->ownerPassword().isEmpty());
        QVERIFY(pdf->userPassword().isEmpty());
    }
}

// Code 5 names no export format. The call returns an empty pointer and shows exactly one message,
// and the engine stays up.
void TestRecognitionService::unknownFormatCode()
{
    FRService service;
    m_prompts.take();
    QVERIFY(!service.createExportParams(5));
    const auto messages = m_prompts.take();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].title, QStringLiteral("Content Engine Export Settings Error"));
    QCOMPARE(messages[0].text, QStringLiteral("Unknown FileExportFormat: 5"));
    QVERIFY(service.hasEngine());
}

// A MIME type is refused before the document is checked, so an unsupported type gives 1 even with
// no document. The upper-case row shows the match is case-sensitive. An accepted type with nothing
// recognised gives NoDocument.
void TestRecognitionService::exportRefusals_data()
{
    QTest::addColumn<QString>("mimeType");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("text");

    QTest::newRow("unsupported type") << QStringLiteral("image/png") << 1
                                      << QStringLiteral("Cannot export to file /tmp/out.png with MIME type image/png");
    QTest::newRow("type differs in case") << QStringLiteral("TEXT/PLAIN") << 1
                                          << QStringLiteral("Cannot export to file /tmp/out.png with MIME type TEXT/PLAIN");
    QTest::newRow("nothing recognised") << QStringLiteral("text/plain") << int(result::NoDocument)
                                        << QStringLiteral("There is no recognised document to export.");
}

void TestRecognitionService::exportRefusals()
{
    QFETCH(QString, mimeType);
    QFETCH(int, result);
    QFETCH(QString, text);

    FRService service;
    m_prompts.take();
    QCOMPARE(service.exportFile(QStringLiteral("/tmp/out.png"), mimeType), result);
    const auto messages = m_prompts.take();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].title, QStringLiteral("Content Engine Error"));
    QCOMPARE(messages[0].text, text);
    QVERIFY(service.hasEngine());
    // A refused export must not leave a file behind at the target path.
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/out.png")));
}

// The list comes in ascending order of the MIME strings, not grouped by format family.
void TestRecognitionService::exportMimeTypesInMapOrder()
{
    FRService service;
    QCOMPARE(service.exportMimeTypes(),
             QStringList({"application/pdf", "application/rtf", "application/vnd.oasis.opendocument.text",
                          "application/vnd.openxmlformats-officedocument.wordprocessingml.document", "text/html",
                          "text/plain"}));
}

// Each row gives the map before, an operation and the map after. -1 marks a page without a
// preview. For example, inserting three pages at index 1 of "0 1" gives "0 -1 -1 -1 1". An index
// past the end leaves the map unchanged, but inserting exactly at the end appends.
void TestRecognitionService::pageMapSlots_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("after");

    QTest::newRow("insert 3 before 1") << "0 1" << "insert 3 1" << "0 -1 -1 -1 1";
    QTest::newRow("insert at end") << "0 1" << "insert 1 2" << "0 1 -1";
    QTest::newRow("insert into empty") << "" << "insert 2 0" << "-1 -1";
    QTest::newRow("move 2 to 3") << "0 1 2 3" << "move 2 3" << "0 1 3 2";
    // Moving index 1 to index 0 in a three-page map only swaps the first two entries.
    QTest::newRow("move 1 to 0") << "0 1 2" << "move 1 0" << "1 0 2";
    QTest::newRow("delete middle") << "0 1 2" << "delete 1" << "0 2";
    QTest::newRow("delete first of two") << "0 1" << "delete 0" << "1";
    QTest::newRow("insert beyond end") << "0 1" << "insert 1 3" << "0 1";
    QTest::newRow("delete beyond end") << "0 1" << "delete 2" << "0 1";
    QTest::newRow("move beyond end") << "0 1" << "move 1 2" << "0 1";
}

// The operation words are: insert with a count and a position, move with a source and a target,
// and delete with one index. Indices are read with toUInt.
void TestRecognitionService::pageMapSlots()
{
    QFETCH(QString, before);
    QFETCH(QString, operation);
    QFETCH(QString, after);

    ProbeService service;
    service.setPageMap(parseMap(before));
    const QStringList op = operation.split(QLatin1Char(' '));
    if (op[0] == QLatin1String("insert"))
        service.insertEmptyPages(op[1].toUInt(), op[2].toUInt());
    else if (op[0] == QLatin1String("move"))
        service.movePage(op[1].toUInt(), op[2].toUInt());
    else
        service.deletePage(op[1].toUInt());
    QCOMPARE(service.pagePreviewIds(), parseMap(after));
}

// Removing the last page drops the whole document but not the engine. The preview folder is
// emptied, hidden entries included, but kept. The page's URL then falls back to about:blank.
void TestRecognitionService::deletingOnlyPageDropsDocumentAndPreviews()
{
    ProbeService service;
    service.ensureDocument();
    QVERIFY(service.hasDocument());
    // Page 0 maps to preview id 0, whose folder and index file are created next so the test can
    // see them removed.
    service.setPageMap({0});
    QDir(service.previewPath()).mkpath(QStringLiteral("0"));
    QFile(QDir(service.previewPath()).filePath(QStringLiteral("0/index.html"))).open(QIODevice::WriteOnly);

    service.deletePage(0);
    QVERIFY(!service.hasDocument());
    QVERIFY(service.hasEngine());
    QVERIFY(service.pagePreviewIds().empty());
    QVERIFY(QDir(service.previewPath()).exists());
    QVERIFY(QDir(service.previewPath()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    QCOMPARE(service.previewPageUrl(0), QStringLiteral("about:blank"));
}

// Codes 0 and 1 pass. Any failing code is shown as "Error code: 0x" followed by eight zero-padded
// lower-case hex digits, so 2 becomes 0x00000002.
void TestRecognitionService::checkResultCodes_data()
{
    QTest::addColumn<quint32>("code");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<QString>("codeText");

    QTest::newRow("0 succeeds") << quint32(0) << false << QString();
    QTest::newRow("1 succeeds") << quint32(1) << false << QString();
    QTest::newRow("2 fails") << quint32(2) << true << QStringLiteral("\nError code: 0x00000002");
    QTest::newRow("high code") << quint32(result::FileNotFound) << true << QStringLiteral("\nError code: 0x80a10002");
}

// A failing code throws EngineFailure carrying that code, shows one message, and drops both the
// engine and the document. A later ensureDocument must bring both back.
void TestRecognitionService::checkResultCodes()
{
    QFETCH(quint32, code);
    QFETCH(bool, fails);
    QFETCH(QString, codeText);

    ProbeService service;
    service.ensureDocument();
    // Messages left over from creating the document are discarded, so the count below covers
    // checkResult alone.
    m_prompts.take();
    int thrown = 0;
    bool threw = false;
    try {
        service.checkResult(code);
    } catch (const FRBaseService::EngineFailure &failure) {
        threw = true;
        thrown = failure.code;
    }
    QCOMPARE(threw, fails);
    const auto messages = m_prompts.take();
    if (!fails) {
        QVERIFY(messages.isEmpty());
        QVERIFY(service.hasEngine());
        QVERIFY(service.hasDocument());
        return;
    }
    QCOMPARE(quint32(thrown), code);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].title, QStringLiteral("Content Engine Error"));
    QVERIFY2(messages[0].text.endsWith(codeText), qPrintable(messages[0].text));
    // The code line is appended to a message text, so the text never starts with the line break.
    QVERIFY(!messages[0].text.startsWith(QLatin1Char('\n')));
    QVERIFY(!service.hasEngine());
    QVERIFY(!service.hasDocument());

    // The next operation starts the engine anew.
    service.ensureDocument();
    QVERIFY(service.hasEngine());
    QVERIFY(service.hasDocument());
}

// While a recorder is alive it receives the messages. Once it is destroyed, the service keeps
// returning the same results without it.
void TestRecognitionService::messagesWithoutAPrompt()
{
    FRService service;
    {
        PromptRecorder shortLived;
        QCOMPARE(service.exportFile(QStringLiteral("/tmp/out.png"), QStringLiteral("image/png")), 1);
        QCOMPARE(shortLived.take().size(), 1);
    }
    // A prompt that is gone is not called again: the message goes to the
    // log, and the service answers as before.
    QVERIFY(!dynamic_cast<PromptRecorder *>(&FRUserPrompt::current()));
    QCOMPARE(service.exportFile(QStringLiteral("/tmp/out.png"), QStringLiteral("image/png")), 1);
    QVERIFY(!service.createExportParams(5));
    QVERIFY(service.hasEngine());

    // Putting the suite's recorder back keeps later tests' messages visible. It must be empty
    // because nothing was sent to it while it was replaced.
    FRUserPrompt::install(&m_prompts);
    QVERIFY(m_prompts.take().isEmpty());
}

// Each pair names a language and a category index, and the name comes from languageCategories.
// Index 7 names an empty category, so Newspeak sits under the empty key. Within a group the input
// order is kept (Russian before English), and the std::map sorts the groups by name, with the
// empty key first.
void TestRecognitionService::languageGrouping()
{
    ProbeService service;
    const auto grouped = service.groupLanguages(
        {{"Russian", 0}, {"Esperanto", 2}, {"English", 0}, {"Newspeak", 7}, {"Bangla", 4}, {"C++", 3}});
    const std::map<QString, QStringList> expected = {
        {QString(), {"Newspeak"}},
        {"Constructed languages", {"Esperanto"}},
        {"Core languages", {"Russian", "English"}},
        {"Data types", {"Bangla"}},
        {"Formal languages", {"C++"}},
    };
    QCOMPARE(grouped, expected);
    QCOMPARE(service.languageCategories().at(7), QString());
    QCOMPARE(service.languageCategories().at(1), QStringLiteral("Additional languages"));
}

// Checks the engine's real language list rather than a fixed input, so only the presence of two
// core languages is asserted.
void TestRecognitionService::enginesLanguagesByCategory()
{
    FRService service;
    const auto grouped = service.languagesByCategory();
    QVERIFY(grouped.count(QStringLiteral("Core languages")));
    const QStringList core = grouped.at(QStringLiteral("Core languages"));
    QVERIFY(core.contains(QStringLiteral("Russian")));
    QVERIFY(core.contains(QStringLiteral("English")));
    QVERIFY(m_prompts.take().isEmpty());
}

// The callback forwards each percentage to progressChanged unchanged (37 arrives as 37). It also
// clears the cancel flag, so recognition goes on; a warning clears it too.
void TestRecognitionService::progressReachesSignal()
{
    FRService service;
    QSignalSpy progress(&service, &FRService::progressChanged);
    FRService::ProgressCallback callback(&service);
    bool cancel = true;
    callback.onProgress(37, cancel);
    QCOMPARE(cancel, false);
    QCOMPARE(progress.count(), 1);
    QCOMPARE(progress.at(0).at(0).toInt(), 37);

    cancel = true;
    callback.onWarning(0, Warning{PageWarning::Other, QStringLiteral("warning")}, cancel);
    QCOMPARE(cancel, false);
}

// Only NoText reaches the user, with the engine's path replaced by a page number counted from one:
// index 0 becomes page 1, index 2 becomes page 3. Turned pages and unknown warnings send nothing.
void TestRecognitionService::warningsForTheUser_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<PageWarning>("kind");
    QTest::addColumn<QString>("engineText");
    QTest::addColumn<QString>("shown");

    const QString noText = QStringLiteral("No text was found on page %1: check the page image and the "
                                          "recognition languages.");
    QTest::newRow("no text, first page")
        << 0 << PageWarning::NoText << "No text was found on page \"/cache/a/0.png\"" << noText.arg(1);
    QTest::newRow("no text, third page")
        << 2 << PageWarning::NoText << "No text was found on page \"/cache/a/2.png\"" << noText.arg(3);
    // Turned upright by the engine itself: nothing left to do.
    QTest::newRow("turned page")
        << 0 << PageWarning::TurnedUpright << "Page \"/cache/a/0.png\" was turned by 90 degrees to read it upright"
        << "";
    QTest::newRow("unknown warning") << 1 << PageWarning::Other << "Something else" << "";
}

// The cancel flag starts true so the test can show each warning clears it, whether or not a signal
// follows.
void TestRecognitionService::warningsForTheUser()
{
    QFETCH(int, index);
    QFETCH(PageWarning, kind);
    QFETCH(QString, engineText);
    QFETCH(QString, shown);

    FRService service;
    QSignalSpy warnings(&service, &FRService::userWarning);
    FRService::ProgressCallback callback(&service);
    bool cancel = true;
    callback.onWarning(index, Warning{kind, engineText}, cancel);
    QCOMPARE(cancel, false);
    if (shown.isEmpty()) {
        QCOMPARE(warnings.count(), 0);
    } else {
        QCOMPARE(warnings.count(), 1);
        QCOMPARE(warnings.at(0).at(0).toString(), shown);
    }
}

// The engine gets the names joined by commas without spaces, in the order the user chose.
void TestRecognitionService::languagesJoinedForEngine_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("joined");

    QTest::newRow("two in order") << QStringList({"Russian", "English"}) << "Russian,English";
    QTest::newRow("order kept") << QStringList({"English", "Russian"}) << "English,Russian";
    QTest::newRow("one") << QStringList({"German"}) << "German";
}

void TestRecognitionService::languagesJoinedForEngine()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, joined);

    ProbeService service;
    QCOMPARE(service.createProcessingParams(languages).languages(), joined);
}

// Each letter stands for one fixture file, and calls lists file:page-count for each add call.
// Neighbouring pages of the same file share one call. A file that returns after another gets a new
// call, so the page order is kept.
void TestRecognitionService::pageFileGrouping_data()
{
    QTest::addColumn<QString>("pages");
    QTest::addColumn<QString>("calls");

    QTest::newRow("no pages") << "" << "";
    QTest::newRow("one page") << "a" << "a:1";
    QTest::newRow("two pages of one file") << "a a" << "a:2";
    QTest::newRow("two files") << "a a b" << "a:2 b:1";
    QTest::newRow("file again later") << "a b a" << "a:1 b:1 a:1";
}

void TestRecognitionService::pageFileGrouping()
{
    QFETCH(QString, pages);
    QFETCH(QString, calls);

    // "a" maps to the Russian fixture, and anything else to the English one.
    QStringList files;
    for (const QString &name : pages.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        files << (name == QLatin1String("a") ? m_pageA : m_pageB);

    ProbeService service;
    service.ensureDocument();
    service.addPagesToDocument(files);

    QStringList seen;
    // ProbeService records each add call as a path and its frame list. Every requested frame is 0,
    // so repeated pages of one file ask for frame 0 again.
    for (const auto &[path, frames] : service.addCalls) {
        QVERIFY(std::all_of(frames.begin(), frames.end(), [](int f) { return f == 0; }));
        seen << QStringLiteral("%1:%2").arg(path == m_pageA ? "a" : "b").arg(frames.size());
    }
    QCOMPARE(seen.join(QLatin1Char(' ')), calls);
    // Repeats count too, so three listed files give three pages.
    QCOMPARE(service.document()->pageCount(), files.size());
    QVERIFY(m_prompts.take().isEmpty());
}

// QTEST_MAIN creates the application object and runs every private slot. initTestCase relies on
// that object being a core application without widgets.
QTEST_MAIN(TestRecognitionService)
#include "tst_recognitionservice.moc"
