// End to end on the real engine: page files into the container, recognition,
// previews and the page map, settings and document marks, export to every
// type checked with the usual client tools, and a failing engine call.
#include "FRService.h"
#include "ImagesContainer.h"
#include "PageFixtures.h"
#include "PromptRecorder.h"
#include "SettingsMessage.h"

#include "engine/Document.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <thread>

using namespace vorlix::engine;

namespace {

template <typename Predicate>
int countCharacters(const Document *document, Predicate predicate)
{
    // Counts every character position of every paragraph in the text blocks of every page. A null
    // document counts 0.
    int count = 0;
    if (!document)
        return 0;
    for (const Page &page : document->pages())
        for (const Block &block : page.blocks()) {
            // Blocks of any other type hold no paragraphs to check, so they are skipped.
            if (block.type() != BlockType::Text)
                continue;
            for (const Paragraph &paragraph : block.paragraphs())
                for (int i = 0; i < paragraph.length(); ++i)
                    if (predicate(paragraph, i))
                        ++count;
        }
    return count;
}

int highlighted(const Document *document)
{
    // A character counts when its format is highlighted.
    return countCharacters(document, [](const Paragraph &p, int i) { return p.formatAt(i).isHighlighted(); });
}

int suspicious(const Document *document)
{
    // A character counts when its format is marked suspicious.
    return countCharacters(document, [](const Paragraph &p, int i) { return p.formatAt(i).isSuspicious(); });
}

int linked(const Document *document)
{
    // A character counts as linked when it has a non-empty link.
    return countCharacters(document, [](const Paragraph &p, int i) { return !p.linkAt(i).isEmpty(); });
}

QString readText(const QString &path)
{
    QFile file(path);
    // An unreadable file gives an empty string, so callers find no words rather than stopping
    // here.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QStringList allWords()
{
    // The twelve words of all three pages, used to score exports of the whole document.
    return PageFixtures::wordsOfPage(0) + PageFixtures::wordsOfPage(1) + PageFixtures::wordsOfPage(2);
}

int threadCount()
{
    // Each thread of the process has one entry under /proc/self/task, so the entry count is the
    // process's current thread count.
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

} // namespace

// QtTest runs the test slots in the order declared. They share one container, one service and the
// document recognised in initTestCase, and several tests expect the page map 0, 1, 2 and default
// settings left by the test before. A test that moves pages or changes settings therefore puts
// them back before it ends.
class TestRecognitionFlow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void previewsAfterRecognition();
    void progressReachesSignal();
    void onePageOneThread();
    void pageSwapAndInsertedPage();
    void settingsRegenerateOnlyOnChange();
    void previewsWrittenWhenAsked();
    void highlightingOnOffRestoresCopy();
    void linksStrippedAgainAfterRestore();
    void pdfExportSwitchesHighlightingOff();
    void exportToEveryType_data();
    void exportToEveryType();
    void slotsDuringRecognition();
    void pageEditsDuringRecognition();
    void pagesClearedDuringRecognition();
    void cancelledRecognition();
    void clearedPagesStayGone();
    void failingEngineCallAndRestart();
    void pageWithoutTextIsReported();

private:
    int recognise();

    // Lives as long as the test object, so prompts raised in any test are recorded. Each test
    // empties it with take() and checks the count.
    PromptRecorder m_prompts;
    QTemporaryDir m_dir;
    // Owned through its QObject parent. The service has no parent and is deleted in
    // cleanupTestCase.
    ImagesContainer *m_container = nullptr;
    FRService *m_service = nullptr;
    // Every progress value reported by the shared service. progressReachesSignal reads it right
    // after the recognition in initTestCase.
    QList<int> m_progress;
    // Threads of the process before the recognition and the most seen at
    // its progress reports.
    int m_threadsBefore = 0;
    // The highest thread count sampled at any progress report, set in the progress handler
    // connected in initTestCase.
    int m_threadsMost = 0;
};

int TestRecognitionFlow::recognise()
{
    // Recognises every page of the shared container in Russian and English. 0 means success.
    return m_service->recognizeDocument(*m_container, {QStringLiteral("Russian"), QStringLiteral("English")});
}

void TestRecognitionFlow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Writes the three fixture pages as PNG files under a pages subfolder of m_dir.
    const QStringList files = PageFixtures::writeAll(m_dir.filePath(QStringLiteral("pages")));

    m_container = new ImagesContainer(this);
    m_service = new FRService;
    // Wired as the main window wires them.
    connect(m_container, &ImagesContainer::signal_pagesInserted, m_service, &FRService::insertEmptyPages);
    connect(m_container, &ImagesContainer::pageMoved, m_service, &FRService::movePage);
    connect(m_container, &ImagesContainer::pageDeleted, m_service, &FRService::deletePage);
    connect(m_container, &ImagesContainer::pagesCleared, m_service, &FRService::clearPages);
    // Each progress report also samples the thread count, so m_threadsMost ends as the peak seen
    // while recognition runs.
    connect(m_service, &FRService::progressChanged, this, [this](int value) {
        m_progress << value;
        m_threadsMost = std::max(m_threadsMost, threadCount());
    });

    QString error;
    QCOMPARE(m_container->addFiles(files, error), ImagesContainer::NoError);
    QCOMPARE(m_container->size(), 3);
    // Before recognition each of the three pages maps to -1, meaning it has no preview.
    QCOMPARE(m_service->pagePreviewIds(), std::vector<qint32>({-1, -1, -1}));

    QSignalSpy previews(m_service, &FRService::previewCreated);
    // Sampled just before recognising, so that any thread started by it counts against the limit
    // in onePageOneThread.
    m_threadsBefore = threadCount();
    QCOMPARE(recognise(), 0);
    // A single previewCreated signal for the whole document, not one per page.
    QCOMPARE(previews.count(), 1);
    QVERIFY(m_prompts.take().isEmpty());
}

void TestRecognitionFlow::cleanupTestCase()
{
    // The service is deleted here. Any prompt raised during the run's last steps or during its
    // destruction then shows up in the check below.
    delete m_service;
    QVERIFY(m_prompts.take().isEmpty());
}

void TestRecognitionFlow::previewsAfterRecognition()
{
    // After recognition, position i shows preview i.
    QCOMPARE(m_service->pagePreviewIds(), std::vector<qint32>({0, 1, 2}));
    // A page's preview is written when it is first asked for.
    const QDir previewDir(m_service->previewPath());
    // Right after recognition the preview folder is still empty.
    QCOMPARE(previewDir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    for (int i = 0; i < 3; ++i) {
        const QString file = previewDir.absoluteFilePath(QStringLiteral("%1/index.html").arg(i));
        // Asking for a page's URL writes <previewPath>/<id>/index.html and returns it as a file
        // URL.
        QCOMPARE(m_service->previewPageUrl(size_t(i)), QStringLiteral("file://") + file);
        QVERIFY(QFileInfo(file).isFile());
        const double found = PageFixtures::foundFraction(PageFixtures::wordsOfPage(i), readText(file));
        // At least 3 of each page's 4 words must appear in its preview.
        QVERIFY2(found >= 0.75, qPrintable(QStringLiteral("page %1: %2").arg(i).arg(found)));
    }
    QCOMPARE(previewDir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
             QStringList({"0", "1", "2"}));
    // Position 3 lies past the three pages and gives about:blank.
    QCOMPARE(m_service->previewPageUrl(3), QStringLiteral("about:blank"));
}

void TestRecognitionFlow::progressReachesSignal()
{
    QVERIFY(!m_progress.isEmpty());
    // Values must never fall and never exceed 100, and the last one must be above 0.
    int previous = 0;
    for (int value : qAsConst(m_progress)) {
        QVERIFY(value >= previous && value <= 100);
        previous = value;
    }
    QVERIFY(previous > 0);
}

// The page store's image reader brings the OpenMP runtime into the program
// before the engine loads its recogniser; pages must still run one thread
// each, not a team that fights the other pages for the cores. One more
// thread runs the processing itself, off the GUI thread.
void TestRecognitionFlow::onePageOneThread()
{
    // The number of workers is the hardware thread count clamped to 1..3, since there are three
    // pages. With 8 cores that is 3, so with 5 threads before, the peak may be at most 5 + 3 + 1 =
    // 9.
    const int workers = int(std::min(3u, std::max(1u, std::thread::hardware_concurrency())));
    QVERIFY2(m_threadsMost <= m_threadsBefore + workers + 1,
             qPrintable(QStringLiteral("%1 threads before, %2 during the recognition of 3 pages with %3 workers")
                            .arg(m_threadsBefore).arg(m_threadsMost).arg(workers)));
}

void TestRecognitionFlow::pageSwapAndInsertedPage()
{
    QCOMPARE(m_container->setCurrentPage(1), ImagesContainer::NoError);
    QCOMPARE(m_container->moveCurrentPageDown(), ImagesContainer::NoError);
    // The move swaps the first two pages, so position 0 now shows preview 1.
    QCOMPARE(m_service->pagePreviewIds(), std::vector<qint32>({1, 0, 2}));
    const QString url = m_service->previewPageUrl(0);
    QVERIFY2(url.endsWith(QStringLiteral("/1/index.html")), qPrintable(url));
    // Position 0 now points at folder 1, which holds the Russian page's words.
    QVERIFY(PageFixtures::foundFraction(PageFixtures::wordsOfPage(1), readText(QUrl(url).toLocalFile())) >= 0.75);

    // A page added after recognition has no preview yet.
    m_container->addImage(PageFixtures::englishPlain(), QStringLiteral("inserted.png"));
    // The new page sits at position 2 with -1, and the page after it keeps preview 2.
    QCOMPARE(m_service->pagePreviewIds(), std::vector<qint32>({1, 0, -1, 2}));
    QCOMPARE(m_service->previewPageUrl(2), QStringLiteral("about:blank"));
    // Preview 2 now answers for position 3.
    QVERIFY(m_service->previewPageUrl(3).endsWith(QStringLiteral("/2/index.html")));

    // Back to the recognised order.
    QCOMPARE(m_container->deleteCurrentPage(), ImagesContainer::NoError);
    QCOMPARE(m_container->setCurrentPage(2), ImagesContainer::NoError);
    QCOMPARE(m_container->moveCurrentPageUp(), ImagesContainer::NoError);
    // The inserted page is deleted and the swap is undone, so the map reads 0, 1, 2 again for the
    // tests that follow.
    QCOMPARE(m_service->pagePreviewIds(), std::vector<qint32>({0, 1, 2}));
    QVERIFY(m_prompts.take().isEmpty());
}

void TestRecognitionFlow::settingsRegenerateOnlyOnChange()
{
    QSignalSpy previews(m_service, &FRService::previewCreated);
    const QJsonObject defaults = defaultSettingsMessage();
    m_service->slot_setupFRSevice(defaults);
    m_service->setLayoutMode(m_service->layoutMode());
    m_service->setImageMode(m_service->imageMode());
    m_service->setPdfEncryptionInfo(m_service->pdfEncryptionInfo());
    // The default message and setting each mode to its own value must make no preview: only a real
    // change regenerates.
    QCOMPARE(previews.count(), 0);

    QJsonObject twoFlags = defaults;
    twoFlags["m_keepLines"] = true;
    twoFlags["m_writeRunningTitles"] = false;
    m_service->slot_setupFRSevice(twoFlags);
    // A message with two changed flags gives two previewCreated signals.
    QCOMPARE(previews.count(), 2);
    // Regeneration keeps the map and rewrites every page.
    QCOMPARE(m_service->pagePreviewIds(), std::vector<qint32>({0, 1, 2}));
    for (int i = 0; i < 3; ++i)
        QVERIFY(m_service->previewPageUrl(size_t(i)).startsWith(QStringLiteral("file://")));

    m_service->slot_setupFRSevice(defaults);
    // Going back to the defaults also changes two flags, which adds two more signals.
    QCOMPARE(previews.count(), 4);
    QVERIFY(m_prompts.take().isEmpty());
}

// After a settings change only the pages asked for are written again, and a
// page asked for later shows the new settings, never its earlier file.
void TestRecognitionFlow::previewsWrittenWhenAsked()
{
    const QDir previewDir(m_service->previewPath());
    const auto written = [&previewDir] {
        return previewDir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    };
    // html(page) asks for the page URL, which writes the file if needed, and then reads it.
    const auto html = [this](size_t page) { return readText(QUrl(m_service->previewPageUrl(page)).toLocalFile()); };
    const QString plain = html(2);
    QVERIFY(!plain.isEmpty());

    m_service->setKeepLines(!m_service->keepLines());
    // A changed setting writes nothing until a page is asked for.
    QCOMPARE(written(), QStringList());
    QVERIFY(!html(0).isEmpty());
    QCOMPARE(written(), QStringList({"0"}));
    const QString changed = html(2);
    QVERIFY(!changed.isEmpty());
    // Page 2's new file must differ from the one written before the change.
    QVERIFY(changed != plain);
    QCOMPARE(written(), QStringList({"0", "2"}));

    m_service->setKeepLines(!m_service->keepLines());
    // Switching back gives exactly page 2's earlier text.
    QCOMPARE(html(2), plain);
    QVERIFY(m_prompts.take().isEmpty());
}

void TestRecognitionFlow::highlightingOnOffRestoresCopy()
{
    // A copy of the unmarked pages, compared after the marks are taken off again.
    const std::vector<Page> unmarked = m_service->document()->pages();
    const int doubtful = suspicious(m_service->document());
    // The ink blots on page 0 should make some characters suspicious.
    QVERIFY2(doubtful > 0, "the blotted word should give doubtful characters");
    QCOMPARE(highlighted(m_service->document()), 0);

    QSignalSpy previews(m_service, &FRService::previewCreated);
    m_service->setHighlightErrors(true);
    // Turning highlighting on marks exactly the suspicious characters and makes one preview.
    QCOMPARE(highlighted(m_service->document()), doubtful);
    QCOMPARE(previews.count(), 1);

    m_service->setHighlightErrors(false);
    QCOMPARE(highlighted(m_service->document()), 0);
    // After turning it off, the pages equal the saved copy in full, not just in having no
    // highlights.
    QVERIFY(m_service->document()->pages() == unmarked);
    QCOMPARE(previews.count(), 2);
    QVERIFY(m_prompts.take().isEmpty());
}

void TestRecognitionFlow::linksStrippedAgainAfterRestore()
{
    // Counts the linked characters of the web address on page 0. setWriteLinks(true) must bring
    // back this same number at the end.
    const int links = linked(m_service->document());
    QVERIFY2(links > 0, "the web address should be recognised as a link");
    const std::vector<Page> before = m_service->document()->pages();

    m_service->setWriteLinks(false);
    QCOMPARE(linked(m_service->document()), 0);
    // Characters without a link keep their format; the document keeps its text.
    const std::vector<Page> &after = m_service->document()->pages();
    QCOMPARE(after.size(), before.size());
    // Counts the characters compared, so that the check below shows the loop saw at least one.
    int unchanged = 0;
    for (size_t p = 0; p < before.size(); ++p) {
        QCOMPARE(after[p].text(), before[p].text());
        // Walks the earlier copy's blocks and paragraphs by index and looks up the same index in
        // the current pages.
        for (size_t b = 0; b < before[p].blocks().size(); ++b)
            for (size_t k = 0; k < before[p].blocks()[b].paragraphs().size(); ++k) {
                const Paragraph &was = before[p].blocks()[b].paragraphs()[k];
                const Paragraph &is = after[p].blocks()[b].paragraphs()[k];
                for (int i = 0; i < was.length(); ++i)
                    if (was.linkAt(i).isEmpty()) {
                        QVERIFY(is.formatAt(i) == was.formatAt(i));
                        ++unchanged;
                    }
            }
    }
    QVERIFY(unchanged > 0);

    // Turning highlighting on while links are off must keep every link off.
    m_service->setHighlightErrors(true);
    QVERIFY(highlighted(m_service->document()) > 0);
    QCOMPARE(linked(m_service->document()), 0);

    // Restoring the unmarked copy must not bring the links back.
    m_service->setHighlightErrors(false);
    QCOMPARE(highlighted(m_service->document()), 0);
    QCOMPARE(linked(m_service->document()), 0);

    // Turning links back on restores the exact earlier count.
    m_service->setWriteLinks(true);
    QCOMPARE(linked(m_service->document()), links);
    QVERIFY(m_prompts.take().isEmpty());
}

void TestRecognitionFlow::pdfExportSwitchesHighlightingOff()
{
    m_service->setHighlightErrors(true);
    QVERIFY(highlighted(m_service->document()) > 0);

    QList<int> highlightedAtPreview;
    // Records the highlighted count each time a preview is made during the export. The expected
    // list {0} means one preview, made after highlighting was switched off.
    const auto connection = connect(m_service, &FRService::previewCreated, this,
                                    [&] { highlightedAtPreview << highlighted(m_service->document()); });
    const QString path = m_dir.filePath(QStringLiteral("highlight.pdf"));
    const int rc = m_service->exportFile(path, QStringLiteral("application/pdf"));
    disconnect(connection);

    // After a PDF export the highlight setting itself reads false, and the document stays
    // unmarked.
    QCOMPARE(m_service->highlightErrors(), false);
    QCOMPARE(highlightedAtPreview, QList<int>({0}));
    QCOMPARE(rc, 0);
    QVERIFY(QFileInfo(path).size() > 0);
    QCOMPARE(highlighted(m_service->document()), 0);
    QVERIFY(m_prompts.take().isEmpty());
}

void TestRecognitionFlow::exportToEveryType_data()
{
    QTest::addColumn<QString>("mimeType");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QStringList>("client");

    // Each row gives a MIME type, a file suffix and a command that prints the file's text to
    // stdout, with %1 standing for the exported path. Plain text has no command and is read
    // directly.
    QTest::newRow("pdf") << "application/pdf" << "pdf" << QStringList({"pdftotext", "-enc", "UTF-8", "%1", "-"});
    QTest::newRow("rtf") << "application/rtf" << "rtf" << QStringList({"pandoc", "-f", "rtf", "-t", "plain", "%1"});
    QTest::newRow("odt") << "application/vnd.oasis.opendocument.text" << "odt"
                         << QStringList({"pandoc", "-f", "odt", "-t", "plain", "%1"});
    QTest::newRow("docx") << "application/vnd.openxmlformats-officedocument.wordprocessingml.document" << "docx"
                          << QStringList({"pandoc", "-f", "docx", "-t", "plain", "%1"});
    QTest::newRow("html") << "text/html" << "html" << QStringList({"pandoc", "-f", "html", "-t", "plain", "%1"});
    QTest::newRow("text") << "text/plain" << "txt" << QStringList();
}

void TestRecognitionFlow::exportToEveryType()
{
    QFETCH(QString, mimeType);
    QFETCH(QString, suffix);
    QFETCH(QStringList, client);

    // Recognises again only when an earlier step left no document.
    if (!m_service->hasDocument())
        QCOMPARE(recognise(), 0);
    const QString path = m_dir.filePath(QStringLiteral("export.") + suffix);
    const int rc = m_service->exportFile(path, mimeType);
    QCOMPARE(rc, 0);
    QVERIFY(m_prompts.take().isEmpty());
    QVERIFY(QFileInfo(path).size() > 0);

    QString text;
    if (client.isEmpty()) {
        text = readText(path);
    } else {
        // A missing tool fails the row with a hint rather than with a process error.
        QVERIFY2(!QStandardPaths::findExecutable(client[0]).isEmpty(),
                 qPrintable(client[0] + QStringLiteral(" is missing: run scripts/install-deps.sh")));
        QProcess process;
        // The first entry is the program. The rest become its arguments, with %1 replaced by the
        // exported path.
        process.start(client[0], client.mid(1).replaceInStrings(QStringLiteral("%1"), path));
        // Allows the converter up to 60 seconds.
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        text = QString::fromUtf8(process.readAllStandardOutput());
    }
    const double found = PageFixtures::foundFraction(allWords(), text);
    // 0.9 of twelve words is 10.8, so at least 11 of the 12 must appear.
    QVERIFY2(found >= 0.9, qPrintable(QStringLiteral("%1 of the words found in:\n%2").arg(found).arg(text)));
}

void TestRecognitionFlow::slotsDuringRecognition()
{
    // Progress pumps the event loop: a second OCR request and settings
    // changes can arrive while the engine works on the document.
    int nestedResult = -1;
    bool fired = false;
    // The handler acts on the first progress report only. It starts a second recognition, which
    // must answer InvalidArgument while the first runs, and it changes two settings.
    const auto connection = connect(m_service, &FRService::progressChanged, this, [&] {
        if (fired)
            return;
        fired = true;
        nestedResult = recognise();
        m_service->setWriteLinks(false);
        m_service->setHighlightErrors(true);
    });
    QSignalSpy previews(m_service, &FRService::previewCreated);
    QCOMPARE(recognise(), 0);
    disconnect(connection);

    QVERIFY(fired);
    QCOMPARE(nestedResult, int(result::InvalidArgument));
    // One preview from the outer run and none from the nested call.
    QCOMPARE(previews.count(), 1);
    // The settings changed meanwhile are applied to the new result.
    QVERIFY(highlighted(m_service->document()) > 0);
    QCOMPARE(linked(m_service->document()), 0);
    QCOMPARE(m_service->pagePreviewIds(), std::vector<qint32>({0, 1, 2}));

    // Back to the defaults for the tests that follow: highlights off, links on again.
    m_service->setHighlightErrors(false);
    m_service->setWriteLinks(true);
    QCOMPARE(highlighted(m_service->document()), 0);
    QVERIFY(linked(m_service->document()) > 0);
    QVERIFY(m_prompts.take().isEmpty());
}

void TestRecognitionFlow::pageEditsDuringRecognition()
{
    // A page added and moved while the engine works: the new previews must
    // still land on the pages they were made from.
    QCOMPARE(m_container->setCurrentPage(1), ImagesContainer::NoError);
    bool fired = false;
    const auto connection = connect(m_service, &FRService::progressChanged, this, [&] {
        if (fired)
            return;
        fired = true;
        m_container->addImage(PageFixtures::englishPlain(), QStringLiteral("late.png"));
        m_container->moveCurrentPageUp();
    });
    QCOMPARE(recognise(), 0);
    disconnect(connection);
    QVERIFY(fired);

    // The late page stands first without a preview, and the three recognised previews follow the
    // images they were made from.
    QCOMPARE(m_service->pagePreviewIds(), std::vector<qint32>({-1, 0, 1, 2}));
    QCOMPARE(m_service->previewPageUrl(0), QStringLiteral("about:blank"));
    for (int page = 0; page < 3; ++page) {
        const QString url = m_service->previewPageUrl(size_t(page + 1));
        const QString html = readText(QUrl(url).toLocalFile());
        // Position page + 1 must hold the words of fixture page page.
        QVERIFY2(PageFixtures::foundFraction(PageFixtures::wordsOfPage(page), html) >= 0.75, qPrintable(url));
    }

    QCOMPARE(m_container->setCurrentPage(1), ImagesContainer::NoError);
    QCOMPARE(m_container->deleteCurrentPage(), ImagesContainer::NoError);
    // Removing the late page leaves the map as it was before this test.
    QCOMPARE(m_service->pagePreviewIds(), std::vector<qint32>({0, 1, 2}));
    QVERIFY(m_prompts.take().isEmpty());
}

void TestRecognitionFlow::pagesClearedDuringRecognition()
{
    // A separate container and service, so that clearing pages leaves the shared ones untouched.
    ImagesContainer container;
    FRService service;
    connect(&container, &ImagesContainer::signal_pagesInserted, &service, &FRService::insertEmptyPages);
    connect(&container, &ImagesContainer::pagesCleared, &service, &FRService::clearPages);
    container.addImage(PageFixtures::englishPlain(), QStringLiteral("single.png"));

    bool fired = false;
    connect(&service, &FRService::progressChanged, this, [&] {
        if (!fired) {
            fired = true;
            container.clear();
        }
    });
    QSignalSpy previews(&service, &FRService::previewCreated);
    const int rc = service.recognizeDocument(container, {QStringLiteral("English")});
    QVERIFY(fired);
    // The result of a page list that is gone is dropped, not reported as done.
    QCOMPARE(rc, int(result::Cancelled));
    QVERIFY(!service.hasDocument());
    // The engine stays; only the result of the cleared list is dropped.
    QVERIFY(service.hasEngine());
    QVERIFY(service.pagePreviewIds().empty());
    QCOMPARE(previews.count(), 0);
    QCOMPARE(service.previewPageUrl(0), QStringLiteral("about:blank"));
    QVERIFY(m_prompts.take().isEmpty());
}

void TestRecognitionFlow::cancelledRecognition()
{
    ImagesContainer container;
    FRService service;
    connect(&container, &ImagesContainer::signal_pagesInserted, &service, &FRService::insertEmptyPages);
    container.addImage(PageFixtures::englishPlain(), QStringLiteral("single.png"));

    int reportsAfterCancel = -1;
    connect(&service, &FRService::progressChanged, this, [&] {
        if (reportsAfterCancel < 0) {
            reportsAfterCancel = 0;
            // Cancel is requested on the first report. At most one more report may come after it.
            service.requestCancel();
        } else {
            ++reportsAfterCancel;
        }
    });
    QSignalSpy previews(&service, &FRService::previewCreated);
    QCOMPARE(service.recognizeDocument(container, {QStringLiteral("English")}), int(result::Cancelled));
    QVERIFY(reportsAfterCancel <= 1);
    QVERIFY(m_prompts.take().isEmpty());
    QVERIFY(!service.hasDocument());
    QVERIFY(service.hasEngine());
    QCOMPARE(previews.count(), 0);

    // A request made while nothing runs does not cancel the next recognition.
    disconnect(&service, &FRService::progressChanged, this, nullptr);
    service.requestCancel();
    // A cancel requested while idle is forgotten, and the next recognition succeeds with one
    // preview.
    QCOMPARE(service.recognizeDocument(container, {QStringLiteral("English")}), 0);
    QCOMPARE(previews.count(), 1);
}

void TestRecognitionFlow::clearedPagesStayGone()
{
    ImagesContainer container;
    FRService service;
    connect(&container, &ImagesContainer::signal_pagesInserted, &service, &FRService::insertEmptyPages);
    connect(&container, &ImagesContainer::pagesCleared, &service, &FRService::clearPages);
    container.addImage(PageFixtures::englishWithLink(), QStringLiteral("single.png"));
    QCOMPARE(service.recognizeDocument(container, {QStringLiteral("English")}), 0);
    // Highlighting is on when the pages are cleared, so a copy of the unmarked result exists at
    // that moment.
    service.setHighlightErrors(true);

    container.clear();
    QVERIFY(!service.hasDocument());
    // Opening the language list makes an empty document; switching the marks
    // then must not reload the recognised pages of the cleared list.
    QVERIFY(!service.languagesByCategory().empty());
    QSignalSpy previews(&service, &FRService::previewCreated);
    service.setWriteLinks(false);
    service.setHighlightErrors(false);
    service.setWriteLinks(true);
    QVERIFY(service.hasDocument());
    QCOMPARE(service.document()->pageCount(), 0);
    QCOMPARE(previews.count(), 0);
    // Exporting the empty document fails, raises one prompt and leaves no file.
    QVERIFY(service.exportFile(m_dir.filePath(QStringLiteral("gone.txt")), QStringLiteral("text/plain")) != 0);
    QCOMPARE(m_prompts.take().size(), 1);
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("gone.txt"))));
}

void TestRecognitionFlow::failingEngineCallAndRestart()
{
    // A page file that vanished makes adding it fail.
    const QString pageFile = m_container->getTempFilepath(1);
    QFile file(pageFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    QVERIFY(QFile::remove(pageFile));

    QSignalSpy previews(m_service, &FRService::previewCreated);
    const int rc = recognise();
    QCOMPARE(rc, int(result::FileNotFound));
    const auto messages = m_prompts.take();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].title, QStringLiteral("Content Engine Error"));
    // The message text ends with the engine's error code on a line of its own.
    QVERIFY2(messages[0].text.endsWith(QStringLiteral("\nError code: 0x80a10002")), qPrintable(messages[0].text));
    // After the failure, both the engine and the document are gone.
    QVERIFY(!m_service->hasEngine());
    QVERIFY(!m_service->hasDocument());
    QCOMPARE(previews.count(), 0);
    // Without a document there is nothing to export, and nothing crashes.
    QVERIFY(m_service->exportFile(m_dir.filePath(QStringLiteral("none.txt")), QStringLiteral("text/plain")) != 0);
    QCOMPARE(m_prompts.take().size(), 1);
    // The copy of the earlier result went with the engine: a restore on a
    // fresh document finds nothing to reload.
    QVERIFY(!m_service->languagesByCategory().empty());
    m_service->setHighlightErrors(true);
    m_service->setHighlightErrors(false);
    QCOMPARE(m_service->document()->pageCount(), 0);
    QCOMPARE(previews.count(), 0);

    QVERIFY(file.open(QIODevice::WriteOnly));
    // The same bytes are written back to the same path, so the next recognition finds every page.
    file.write(bytes);
    file.close();
    QCOMPARE(recognise(), 0);
    QVERIFY(m_service->hasEngine());
    QVERIFY(m_service->hasDocument());
    // A new engine and document are made, and the map is again 0, 1, 2.
    QCOMPARE(m_service->pagePreviewIds(), std::vector<qint32>({0, 1, 2}));
    QVERIFY(m_prompts.take().isEmpty());
}

// The engine's own warning for an empty page reaches the status bar's
// signal, naming the page by its place in the list.
void TestRecognitionFlow::pageWithoutTextIsReported()
{
    ImagesContainer container;
    FRService service;
    connect(&container, &ImagesContainer::signal_pagesInserted, &service, &FRService::insertEmptyPages);
    container.addImage(PageFixtures::englishPlain(), QStringLiteral("text.png"));
    // An all-white page with no text, added second. The expected warning calls it page 2.
    QImage blank(1200, 1600, QImage::Format_RGB32);
    blank.fill(Qt::white);
    container.addImage(blank, QStringLiteral("blank.png"));

    QSignalSpy warnings(&service, &FRService::userWarning);
    QCOMPARE(service.recognizeDocument(container, {QStringLiteral("English")}), 0);
    QVERIFY(m_prompts.take().isEmpty());
    // Exactly one warning, for the blank page only.
    QCOMPARE(warnings.count(), 1);
    QCOMPARE(warnings.at(0).at(0).toString(),
             QStringLiteral("No text was found on page 2: check the page image and the recognition languages."));
}

QTEST_MAIN(TestRecognitionFlow)
#include "tst_recognitionflow.moc"
