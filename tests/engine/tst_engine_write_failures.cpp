// Every file the engine writes, on a full and on a read-only disk: the write
// fails with WriteFailed and the system's reason, and the file that was there
// before stays as it was, with nothing left beside it.
#include "FixturePages.h"
#include "ScratchMount.h"

#include "engine/Engine.h"
#include "engine/HtmlExportParams.h"
#include "engine/PdfExportParams.h"
#include "engine/RtfExportParams.h"
#include "engine/TextExportParams.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace vorlix::engine;

namespace {

constexpr int SavedDocument = -1; // Document::saveToFolder, not an export

std::unique_ptr<ExportParams> paramsFor(int format)
{
    switch (format) {
    case format::Html: return std::make_unique<HtmlExportParams>();
    case format::Pdf: return std::make_unique<PdfExportParams>();
    case format::Text: return std::make_unique<TextExportParams>();
    default: {
        // Without the page's picture these files stay small, the case where
        // a failed write used to go unseen.
        auto params = std::make_unique<RtfExportParams>();
        params->setWritePictures(false);
        return params;
    }
    }
}

} // namespace

class TestEngineWriteFailures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void failedWrite_data();
    void failedWrite();

private:
    QTemporaryDir m_dir;
    Engine m_engine;
    std::unique_ptr<Document> m_doc;
};

void TestEngineWriteFailures::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QCOMPARE(m_engine.initialize(), result::Ok);
    // A recognised page with a picture, so that HTML writes a side file too.
    const QStringList paths = FixturePages::write({FixturePages::make(FixturePages::English)}, m_dir.path());
    QCOMPARE(m_engine.createDocument(m_doc), result::Ok);
    QCOMPARE(m_doc->addImageFile(paths.first()), result::Ok);
    ProcessingParams params;
    params.setLanguages(QStringLiteral("English"));
    QCOMPARE(m_doc->process(params), result::Ok);
}

void TestEngineWriteFailures::failedWrite_data()
{
    QTest::addColumn<int>("condition");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("target"); // below the mount point
    QTest::addColumn<QStringList>("oldFiles");
    const struct
    {
        const char* name;
        int format;
        const char* target;
        QStringList oldFiles;
    } writers[] = {
        {"txt", format::Text, "old.txt", {"old.txt"}},
        {"rtf", format::Rtf, "old.rtf", {"old.rtf"}},
        {"html", format::Html, "old.html", {"old.html"}},
        {"html over earlier pictures", format::Html, "old.html", {"old.html", "old_files/page1_picture1.png"}},
        {"docx", format::Docx, "old.docx", {"old.docx"}},
        {"odt", format::Odt, "old.odt", {"old.odt"}},
        {"pdf", format::Pdf, "old.pdf", {"old.pdf"}},
        {"saved document", SavedDocument, "saved", {"saved/DocumentData"}},
    };
    for (const auto& [condition, conditionName] : ScratchMount::conditions())
        for (const auto& w : writers)
            QTest::addRow("%s, %s", w.name, qPrintable(conditionName))
                << int(condition) << w.format << QString::fromLatin1(w.target) << w.oldFiles;
}

void TestEngineWriteFailures::failedWrite()
{
    QFETCH(int, condition);
    QFETCH(int, format);
    QFETCH(QString, target);
    QFETCH(QStringList, oldFiles);
    ScratchMount::checkFailedWrite(ScratchMount::Condition(condition), oldFiles, [&](ScratchMount& mount, QString& report) {
        const QString path = mount.filePath(target);
        const Result r = format == SavedDocument ? m_doc->saveToFolder(path)
                                                 : m_doc->exportToFile(path, format, *paramsFor(format));
        report = resultName(r) + QStringLiteral(": ") + Engine::lastErrorText();
        // The text names the file (or the side folder) that failed.
        return r == result::WriteFailed && Engine::lastErrorText().contains(QFileInfo(path).absolutePath());
    });
}

QTEST_MAIN(TestEngineWriteFailures)
#include "tst_engine_write_failures.moc"
