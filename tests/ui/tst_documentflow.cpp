// One document from a file to an exported file, as a user goes through it:
// a three-page PDF named on the command line, recognition, export to DOCX,
// and the result read back by an independent reader (pandoc) when present.
#include "FRService.h"
#include "GlobalSettings.h"
#include "ImagesContainer.h"
#include "ModalAnswerer.h"
#include "VorlixOCRMainWindow.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>

namespace {

// Each page carries one marker word that appears on no other page ("quick", "liquor", "quartz").
// The test later looks for these markers in order.
const char *const kPageTexts[] = {
    "Chapter one. The quick brown fox jumps over the lazy dog.",
    "Chapter two. Pack my box with five dozen liquor jugs.",
    "Chapter three. Sphinx of black quartz, judge my vow.",
};

// Coordinates are in device pixels at 300 dpi. An A5 page is about 1748x2480 there, so the
// 1400x1800 text box at (150, 200) fits on each page. Success means the painter both began and
// ended on the writer.
bool writeThreePagePdf(const QString &path)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A5));
    writer.setResolution(300);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPointSize(16);
    painter.setFont(font);
    for (int page = 0; page < 3; ++page) {
        // A new page is started only between pages, which gives exactly three.
        if (page > 0)
            writer.newPage();
        painter.drawText(QRect(150, 200, 1400, 1800), Qt::TextWordWrap,
                         QString::fromLatin1(kPageTexts[page]));
    }
    return painter.end();
}

} // namespace

class TestDocumentFlow : public QObject
{
    Q_OBJECT

private slots:
    void pdfToDocx()
    {
        // Settings are cleared and the English interface is chosen so that labels and earlier
        // choices do not depend on previous runs.
        QSettings().clear();
        ocr::GlobalSettings::instance()->setUiLanguage(QStringLiteral("en"));
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("three.pdf"));
        QVERIFY(writeThreePagePdf(pdf));

        // The answerer exists before the window, so any window raised while opening or recognising
        // is answered and recorded.
        ModalAnswerer answerer;
        VorlixOCRMainWindow window;
        window.resize(1400, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.openFile(pdf);
        auto *thumbs = window.findChild<QListWidget *>(QStringLiteral("thumbsListWidget"));
        // One thumbnail for each PDF page.
        QCOMPARE(thumbs->count(), 3);
        QVERIFY(thumbs->isVisible());
        thumbs->setCurrentRow(0);

        auto *browser = window.findChild<QWebEngineView *>(QStringLiteral("documentBrowser"));
        // Spying starts before recognition so that the first load of the result is caught.
        QSignalSpy loaded(browser, &QWebEngineView::loadFinished);
        window.findChild<QAction *>(QStringLiteral("action_OCR"))->trigger();
        // Recognition must raise no modal window. take() also empties the record, so the later
        // counts cover export only.
        QVERIFY(answerer.take().isEmpty());
        QVERIFY(window.findChild<QAction *>(QStringLiteral("action_Export"))->isEnabled());
        QTRY_VERIFY(browser->url().toString().endsWith(QStringLiteral("0/index.html")));
        QTRY_VERIFY(!loaded.isEmpty());

        // Under a real display a picture of the window is taken for the
        // documentation.
        const QString shot = qEnvironmentVariable("VORLIX_SCREENSHOT");
        // With the variable set, the maximized window is reloaded and painted, and then the whole
        // display is captured. The command's exit code is not checked.
        if (!shot.isEmpty()) {
            window.showMaximized();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            loaded.clear();
            browser->reload();
            QTRY_VERIFY(!loaded.isEmpty());
            QCoreApplication::processEvents();
            QProcess::execute(QStringLiteral("import"),
                              {QStringLiteral("-window"), QStringLiteral("root"), shot});
        }

        // Plain text first: every page's words arrive in page order.
        const QString txt = folder.filePath(QStringLiteral("three.txt"));
        // Two answers are queued, in the order the windows appear: the file dialog, then the
        // message box that follows, answered with No.
        answerer.enqueue(ModalAnswerer::chooseFile(txt, QStringLiteral("text/plain")));
        answerer.enqueue(ModalAnswerer::pressMessageBoxButton(QMessageBox::No));
        QMetaObject::invokeMethod(&window, "on_action_Export_triggered");
        QCOMPARE(answerer.take().size(), 2);
        QFile txtFile(txt);
        QVERIFY(txtFile.open(QIODevice::ReadOnly));
        // simplified() joins all whitespace runs into single spaces. Any missing word gives -1 and
        // fails the ordered comparison, for example a missing "quartz" makes liquor < -1 false.
        const QString plain = QString::fromUtf8(txtFile.readAll()).simplified();
        const int quick = plain.indexOf(QLatin1String("quick"), 0, Qt::CaseInsensitive);
        const int liquor = plain.indexOf(QLatin1String("liquor"), 0, Qt::CaseInsensitive);
        const int quartz = plain.indexOf(QLatin1String("quartz"), 0, Qt::CaseInsensitive);
        QVERIFY2(quick >= 0 && quick < liquor && liquor < quartz, qPrintable(plain));

        const QString docx = folder.filePath(QStringLiteral("three.docx"));
        answerer.enqueue(ModalAnswerer::chooseFile(
            docx,
            QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document")));
        answerer.enqueue(ModalAnswerer::pressMessageBoxButton(QMessageBox::No));
        QMetaObject::invokeMethod(&window, "on_action_Export_triggered");
        // Each message text is checked before the count, so a rejection of the format shows its
        // own text in the failure.
        const QVector<ModalAnswerer::Seen> seen = answerer.take();
        for (const ModalAnswerer::Seen &box : seen)
            QVERIFY2(!box.text.contains(QLatin1String("not supported")), qPrintable(box.text));
        QCOMPARE(seen.size(), 2);
        QVERIFY(QFileInfo(docx).size() > 0);

        // The external reader is required here. Without it the test fails instead of being
        // skipped.
        const QString pandoc = QStandardPaths::findExecutable(QStringLiteral("pandoc"));
        QVERIFY2(!pandoc.isEmpty(), "pandoc is missing: run scripts/install-deps.sh");
        QProcess reader;
        reader.start(pandoc, {QStringLiteral("-t"), QStringLiteral("plain"), docx});
        QVERIFY(reader.waitForFinished(60000));
        QCOMPARE(reader.exitCode(), 0);
        const QString text = QString::fromUtf8(reader.readAllStandardOutput()).simplified();
        // Only the presence of each word is checked here. Their order was already checked on the
        // plain-text export.
        for (const char *word : {"quick", "liquor", "quartz"})
            QVERIFY2(text.contains(QLatin1String(word), Qt::CaseInsensitive), qPrintable(text));
    }
};

int main(int argc, char *argv[])
{
    // The preview's web view shares OpenGL contexts with the widgets.
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // QSettings() in the test resolves its storage through this application name.
    QCoreApplication::setApplicationName(QStringLiteral("vorlix-ocr"));
    TestDocumentFlow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_documentflow.moc"
