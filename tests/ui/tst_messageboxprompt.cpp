// What the recognition service reports, as the window shows it: one critical
// message box per message, with the service's title and text, OK as its only
// button, no parent window, and the service waiting until it is answered.
#include "FRMessageBoxPrompt.h"
#include "ModalAnswerer.h"
#include "ProbeService.h"

#include "engine/Result.h"

#include <QMessageBox>
#include <QtTest>

#include <functional>

using ServiceCall = std::function<int(ProbeService &)>;
// Registers the std::function type with Qt's meta-type system, so that QTest::addColumn and QFETCH
// can store a callable in each data row and read it back.
Q_DECLARE_METATYPE(ServiceCall)

class TestMessageBoxPrompt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oneBoxPerMessage_data();
    void oneBoxPerMessage();

private:
    // The prompt is a member, so the pointer given to FRUserPrompt::install stays valid through
    // every row of every test function of this object.
    FRMessageBoxPrompt m_prompt;
};

void TestMessageBoxPrompt::initTestCase()
{
    // Installed once before any row runs, so each row's service call can reach this prompt when it
    // reports a message.
    FRUserPrompt::install(&m_prompt);
}

void TestMessageBoxPrompt::oneBoxPerMessage_data()
{
    QTest::addColumn<ServiceCall>("call");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    using namespace vorlix::engine;
    QTest::newRow("export refused")
        << ServiceCall([](ProbeService &s) {
               // The row expects exportFile to return 1 and to show exactly one box with the given
               // title and text.
               return s.exportFile(QStringLiteral("/tmp/out.png"), QStringLiteral("image/png"));
           })
        << 1 << "Content Engine Error" << "Cannot export to file /tmp/out.png with MIME type image/png";
    QTest::newRow("nothing to export")
        << ServiceCall([](ProbeService &s) {
               return s.exportFile(QStringLiteral("/tmp/out.txt"), QStringLiteral("text/plain"));
           })
        << int(result::NoDocument) << "Content Engine Error" << "There is no recognised document to export.";
    QTest::newRow("unknown format code")
        << ServiceCall([](ProbeService &s) { return s.createExportParams(5) ? 0 : -1; })
        << -1 << "Content Engine Export Settings Error" << "Unknown FileExportFormat: 5";
    QTest::newRow("engine failure")
        << ServiceCall([](ProbeService &s) {
               // checkResult has to throw EngineFailure carrying the code; if it returns normally,
               // the lambda gives 0 and the comparison with FileNotFound fails.
               try {
                   s.checkResult(result::FileNotFound);
               } catch (const FRBaseService::EngineFailure &failure) {
                   return failure.code;
               }
               return 0;
           })
        << int(result::FileNotFound) << "Content Engine Error" << "\nError code: 0x80a10002";
}

void TestMessageBoxPrompt::oneBoxPerMessage()
{
    QFETCH(ServiceCall, call);
    QFETCH(int, result);
    QFETCH(QString, title);
    QFETCH(QString, text);

    ModalAnswerer answerer;
    ProbeService service;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool parentless = false;
    bool answered = false;
    // The handler captures by reference, so what it reads from the box is still available after
    // the box is gone. A modal that is not a QMessageBox leaves answered false, which makes the
    // later check fail.
    answerer.enqueue([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return;
        icon = box->icon();
        buttons = box->standardButtons();
        parentless = !box->parentWidget();
        answered = true;
        // Pressing OK ends the box's modal loop, which lets the blocked service call return.
        ModalAnswerer::pressMessageBoxButton(QMessageBox::Ok)(box);
    });

    // The call does not return until the handler has answered the box.
    QCOMPARE(call(service), result);
    // The call returned only after the box had been answered.
    QVERIFY(answered);
    // The answerer keeps a record of every modal it saw; each row must produce exactly one entry
    // of kind "message".
    const QVector<ModalAnswerer::Seen> seen = answerer.take();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].kind, QStringLiteral("message"));
    QCOMPARE(seen[0].title, title);
    // An engine failure starts with the engine's own description.
    if (text.startsWith(QLatin1Char('\n')))
        QVERIFY2(seen[0].text.endsWith(text) && seen[0].text.size() > text.size(), qPrintable(seen[0].text));
    else
        QCOMPARE(seen[0].text, text);
    // Icon, buttons and parent were read inside the handler, while the box still existed.
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(parentless);
}

// QTEST_MAIN creates the application object that the widgets need, then runs the private slots.
QTEST_MAIN(TestMessageBoxPrompt)
#include "tst_messageboxprompt.moc"
