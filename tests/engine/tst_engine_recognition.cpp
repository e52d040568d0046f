// Recognition of pages drawn at 300 dpi: text, structure, quality features,
// events, exports and saved copies. The fixture set is recognised once.
#include "FixturePages.h"

#include "engine/Engine.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QRandomGenerator>
#include <QThread>
#include <QTransform>
#include <QtTest>

#include <array>

using namespace vorlix::engine;

namespace {

// Records every progress percentage, warning and processed page index, and the thread each
// callback ran on, so tests can check order, completeness and threading afterwards. Its public
// flags make the first progress report cancel, throw, or call back into a document.
class Recorder : public DocumentEvents
{
public:
    // Records the percentage before it sets cancel or throws, so even a run stopped at this report
    // keeps that report in progress.
    void onProgress(int percentage, bool& cancel) override
    {
        progress.push_back(percentage);
        threads.insert(QThread::currentThread());
        // Written on every call, so with cancelAtFirst the first report already asks to stop; left
        // false, every report explicitly lets the run go on.
        cancel = cancelAtFirst;
        if (throwAtFirst)
            throw std::runtime_error("handler failure");
        // A window pumping its events may try to change the document
        // being processed; the document must refuse, not pull the pages away.
        if (reenter && progress.size() == 1) {
            // Both results are kept for cancellation(), which expects InvalidArgument from each
            // because the document is in the middle of processing. Only the first report tries
            // this, so each call is made once.
            reenterClose = reenter->close();
            reenterAdd = reenter->addImageFile(QStringLiteral("/nonexistent.png"));
        }
    }
    // The bool out-parameter is never set, so a warning never stops the run. Each warning is
    // stored as "index: text", the prefix events() filters on.
    void onWarning(int index, const Warning& warning, bool&) override
    {
        warnings << QStringLiteral("%1: %2").arg(index).arg(warning.text);
        threads.insert(QThread::currentThread());
    }
    // Indices are appended in arrival order; events() sorts them before comparing, so no order
    // between pages is required.
    void onPageProcessed(int index) override
    {
        processed.push_back(index);
        threads.insert(QThread::currentThread());
    }

    // All flags default to off, which gives a plain recorder like m_events.
    bool cancelAtFirst = false;
    bool throwAtFirst = false;
    // Document to call back into during the first progress report; nullptr skips the re-entry
    // entirely.
    Document* reenter = nullptr;
    Result reenterClose = result::Ok;
    Result reenterAdd = result::Ok;
    // Every reported percentage in arrival order; events() requires it non-decreasing and ending
    // at 100.
    std::vector<int> progress;
    std::vector<int> processed;
    QStringList warnings;
    // A set, so it only says which threads ran callbacks, not how often each did.
    QSet<QThread*> threads;
};

// Searches blocks, then their paragraphs, in order, and returns the first paragraph whose text
// contains needle ignoring case. Returns nullptr when none matches, which every caller checks with
// QVERIFY before use. The pointer points into the page's blocks.
const Paragraph* findParagraph(const Page& page, const QString& needle)
{
    for (const Block& b : page.blocks())
        for (const Paragraph& p : b.paragraphs())
            if (p.text().contains(needle, Qt::CaseInsensitive))
                return &p;
    return nullptr;
}

} // namespace

// The fixture pages are recognised once in initTestCase and most slots only read the resulting
// pages. saveLoadKeepsMarks edits a reloaded copy, and cancellation and the last two slots build
// documents of their own.
class TestEngineRecognition : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void text_data();
    void text();
    void events();
    void structure();
    void hyperlinks();
    void coloursAndBold();
    void suspiciousCharacters();
    void orientationAndSkew();
    void estimatedResolution();
    void runningTitles();
    void htmlExport_data();
    void htmlExport();
    void textExport();
    void saveLoadKeepsMarks();
    void cancellation();
    void transparentBackground();
    void upsideDownAndPhotoPages();

private:
    // Relies on m_doc holding one page per fixture, in m_fixtures order.
    const Page& page(FixturePages::Kind kind) const;

    // Holds the fixture images and every export written by the slots; removed with the test
    // object.
    QTemporaryDir m_dir;
    Engine m_engine;
    std::unique_ptr<Document> m_doc;
    // Entry i belongs to m_doc->pages()[i] and m_paths[i].
    std::vector<FixturePages::Fixture> m_fixtures;
    QStringList m_paths;
    Recorder m_events;
    // Result of the one shared processing run.
    Result m_processResult = result::Ok;
};

// Linear search, so when two fixtures share a kind the first one's page is returned.
const Page& TestEngineRecognition::page(FixturePages::Kind kind) const
{
    for (size_t i = 0; i < m_fixtures.size(); ++i)
        if (m_fixtures[i].kind == kind)
            return m_doc->pages()[i];
    // Aborts the whole test run instead of returning a reference to nothing.
    qFatal("no such fixture");
}

// Every read-only slot indexes m_doc->pages() by fixture position, so this run must finish with
// one recognised page per fixture.
void TestEngineRecognition::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QCOMPARE(m_engine.initialize(), result::Ok);
    // The extra fixture is appended last so estimatedResolution can reach its page with
    // pages().back().
    m_fixtures = FixturePages::all();
    // The last page once more, with its resolution left out of the file.
    FixturePages::Fixture noDpi = FixturePages::make(FixturePages::Skewed);
    noDpi.name = QStringLiteral("nodpi");
    m_fixtures.push_back(noDpi);
    // One path per fixture in the same order; the last one is swapped for the PPM below.
    m_paths = FixturePages::write(m_fixtures, m_dir.path());
    {
        // Qt always writes a resolution; rewrite the file through Leptonica-
        // neutral PPM, which has none.
        QImage img(m_paths.last());
        const QString ppm = m_dir.filePath(QStringLiteral("nodpi.ppm"));
        QVERIFY(img.convertToFormat(QImage::Format_RGB888).save(ppm, "PPM"));
        // The document now loads the PPM copy; the PNG stays in the folder unused.
        m_paths.last() = ppm;
    }
    QCOMPARE(m_engine.createDocument(m_doc), result::Ok);
    for (const QString& p : m_paths)
        QCOMPARE(m_doc->addImageFile(p), result::Ok);
    ProcessingParams params;
    // Both languages, since the fixture set mixes Russian and English pages.
    params.setLanguages(QStringLiteral("Russian,English"));
    QElapsedTimer timer;
    timer.start();
    // m_events receives this run's callbacks for events() to inspect later.
    m_processResult = m_doc->process(params, &m_events);
    // Timing is only printed; no limit on it is checked.
    qInfo("recognised %d pages in %lld ms", m_doc->pageCount(), timer.elapsed());
    QCOMPARE(m_processResult, result::Ok);
}

// One row per fixture, named after it. The smudged page needs an F1 of 0.85, every other page
// 0.97.
void TestEngineRecognition::text_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("minimum");
    for (int i = 0; i < int(m_fixtures.size()); ++i)
        QTest::newRow(qPrintable(m_fixtures[size_t(i)].name)) << i
                                                             << (m_fixtures[size_t(i)].kind == FixturePages::Smudged ? 0.85 : 0.97);
}

void TestEngineRecognition::text()
{
    QFETCH(int, index);
    QFETCH(double, minimum);
    const QString recognised = m_doc->pages()[size_t(index)].text();
    const double f1 = FixturePages::wordF1(m_fixtures[size_t(index)].text, recognised);
    // On failure the whole recognised text is printed, so the row shows what was read.
    QVERIFY2(f1 >= minimum, qPrintable(QStringLiteral("F1 %1 for:\n%2").arg(f1).arg(recognised)));
}

void TestEngineRecognition::events()
{
    const auto& p = m_events.progress;
    QVERIFY(!p.empty());
    // is_sorted accepts repeated values; only a drop between reports fails.
    QVERIFY(std::is_sorted(p.begin(), p.end()));
    QCOMPARE(p.back(), 100);
    QVERIFY(p.front() >= 0);
    // The set must equal exactly the test thread, so no callback ran on any other thread.
    QCOMPARE(m_events.threads, QSet<QThread*>{QThread::currentThread()});
    std::vector<int> processed = m_events.processed;
    std::sort(processed.begin(), processed.end());
    std::vector<int> all(m_fixtures.size());
    // Expected indices 0 to n-1; after sorting, each page must have been reported exactly once,
    // since a repeat or a gap changes the vector.
    std::iota(all.begin(), all.end(), 0);
    QCOMPARE(processed, all);
    // The turned page is reported.
    const int rotated = int(std::find_if(m_fixtures.begin(), m_fixtures.end(),
                                         [](const auto& f) { return f.kind == FixturePages::Rotated; })
                            - m_fixtures.begin());
    // Exactly one warning carries the rotated page's "index: " prefix.
    QVERIFY2(m_events.warnings.filter(QStringLiteral("%1: ").arg(rotated)).size() == 1,
             qPrintable(m_events.warnings.join('\n')));
}

void TestEngineRecognition::structure()
{
    const Page& english = page(FixturePages::English);
    int pictures = 0, texts = 0, paragraphs = 0;
    for (const Block& b : english.blocks()) {
        if (b.type() == BlockType::Picture) {
            ++pictures;
            QImage img;
            QVERIFY(img.loadFromData(b.picturePng(), "PNG"));
            // The cropped picture must be about 700 by 500 pixels, within 40 either way.
            QVERIFY(std::abs(img.width() - 700) < 40);
            QVERIFY(std::abs(img.height() - 500) < 40);
        } else if (b.type() == BlockType::Text) {
            ++texts;
            paragraphs += b.paragraphCount();
        }
    }
    QCOMPARE(pictures, 1);
    QVERIFY(texts >= 1);
    QCOMPARE(paragraphs, 4); // header, two body paragraphs, the red line
    QCOMPARE(english.resolution(), 300);
    // The 300 dpi comes from the image file, so it is not flagged as estimated.
    QVERIFY(!english.isResolutionEstimated());
    // The picture comes after the text it follows on the page.
    QCOMPARE(english.blocks().back().type(), BlockType::Picture);
    // No other fixture, the resolution-less copy included, may produce a picture block.
    for (const FixturePages::Fixture& f : m_fixtures)
        if (f.kind != FixturePages::English)
            for (const Block& b : page(f.kind).blocks())
                QVERIFY2(b.type() != BlockType::Picture, qPrintable(f.name));
}

void TestEngineRecognition::hyperlinks()
{
    const Paragraph* p = findParagraph(page(FixturePages::English), QStringLiteral("reports are published"));
    QVERIFY(p);
    QSet<QString> links;
    // Asks every character for its link; characters without one leave link empty. Collecting into
    // a set makes a link spanning many characters count once.
    for (int i = 0; i < p->length(); ++i) {
        std::optional<Hyperlink> link;
        const Result r = p->hyperlink(i, link);
        QVERIFY(r == result::Ok || r == result::OkFalse);
        if (link)
            links.insert(link->address());
    }
    // Exactly these two addresses: a missing or extra link fails.
    QCOMPARE(links, (QSet<QString>{QStringLiteral("https://www.vorlix.org/reports"),
                                   QStringLiteral("mailto:survey@vorlix.org")}));
}

void TestEngineRecognition::coloursAndBold()
{
    // Splits a Color with the first channel in the low byte: bits 0-7, 8-15, 16-23. The check
    // below treats the first channel as red.
    auto channels = [](Color c) { return std::array<int, 3>{c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF}; };
    const Paragraph* red = findParagraph(page(FixturePages::English), QStringLiteral("urgent"));
    QVERIFY(red);
    const Color ink = red->formatAt(0).textColor();
    QVERIFY(ink != NoColor);
    const auto rgb = channels(ink);
    // Clearly red: first channel above 150, the other two below 80.
    QVERIFY2(rgb[0] > 150 && rgb[1] < 80 && rgb[2] < 80, qPrintable(QString::number(ink, 16)));
    QCOMPARE(red->formatAt(0).backgroundColor(), NoColor);
    // The red line is also the only bold one.
    for (const Block& b : page(FixturePages::English).blocks())
        for (const Paragraph& p : b.paragraphs()) {
            int bold = 0;
            for (int i = 0; i < p.length(); ++i)
                bold += p.formatAt(i).isBold();
            // The red paragraph must be at least 70% bold: bold * 10 >= length * 7, so 21 bold
            // characters of 30 pass (210 >= 210) and 20 do not.
            if (&p == red)
                QVERIFY2(bold * 10 >= p.length() * 7, qPrintable(p.text()));
            else
                QVERIFY2(bold == 0, qPrintable(p.text()));
        }

    // Black on white is "automatic"; the shaded panel keeps its grey.
    const Paragraph* plain = findParagraph(page(FixturePages::English), QStringLiteral("survey team"));
    QVERIFY(plain);
    // Black text on white is reported as NoColor, not as an explicit black.
    QCOMPARE(plain->formatAt(0).textColor(), NoColor);
    QCOMPARE(plain->formatAt(0).backgroundColor(), NoColor);
    const Paragraph* shaded = findParagraph(page(FixturePages::Russian), QStringLiteral("архиве"));
    QVERIFY(shaded);
    const auto grey = channels(shaded->formatAt(0).backgroundColor());
    // Each of the three background channels must lie within 20 of 185.
    for (int c : grey)
        QVERIFY2(std::abs(c - 185) < 20, qPrintable(QString::number(shaded->formatAt(0).backgroundColor(), 16)));
}

void TestEngineRecognition::suspiciousCharacters()
{
    const Paragraph* p = findParagraph(page(FixturePages::Smudged), QStringLiteral("boats"));
    QVERIFY(p);
    // Locate the smudged word by its neighbours, which are printed clean.
    const QString text = p->text();
    // from lands just past the first "the " after "returned", to on the space before "before"; the
    // smudged word lies between them.
    const int from = text.indexOf(QStringLiteral("the "), text.indexOf(QStringLiteral("returned"))) + 4;
    const int to = text.indexOf(QStringLiteral(" before"));
    // from > 4 rejects a missing "the ": indexOf gives -1, and -1 + 4 = 3.
    QVERIFY2(from > 4 && to > from, qPrintable(text));
    int inside = 0, outside = 0;
    for (int i = 0; i < p->length(); ++i) {
        CharFormat f;
        QCOMPARE(p->charFormat(i, f), result::Ok);
        if (f.isSuspicious())
            (i >= from && i < to ? inside : outside)++;
    }
    QVERIFY2(inside > 0, qPrintable(text));
    // Up to two wrongly flagged characters outside the smudged word are tolerated.
    QVERIFY2(outside <= 2, qPrintable(QStringLiteral("%1 clean characters flagged in: %2").arg(outside).arg(text)));
    // Clean pages carry next to no flags.
    int flagged = 0, total = 0;
    for (const Block& b : page(FixturePages::English).blocks())
        for (const Paragraph& para : b.paragraphs())
            for (int i = 0; i < para.length(); ++i, ++total)
                flagged += para.formatAt(i).isSuspicious();
    // At most 2% flagged: flagged * 50 <= total, so 10 flags in 500 characters pass and 11 do not.
    QVERIFY2(flagged * 50 <= total, qPrintable(QStringLiteral("%1 of %2").arg(flagged).arg(total)));
}

void TestEngineRecognition::orientationAndSkew()
{
    const Page& rotated = page(FixturePages::Rotated);
    // Three quarter turns to straighten the rotated page, after which it is wider than tall.
    QCOMPARE(rotated.quarterTurns(), 3);
    QVERIFY(rotated.size().width() > rotated.size().height());
    const Page& skewed = page(FixturePages::Skewed);
    QCOMPARE(skewed.quarterTurns(), 0);
    // The skew magnitude must be 2.0 degrees within 0.3; either sign passes.
    QVERIFY2(std::abs(std::abs(skewed.skewAngle()) - 2.0) < 0.3, qPrintable(QString::number(skewed.skewAngle())));
    // Straightened lines are level: their boxes are about one line high.
    const Paragraph* p = findParagraph(skewed, QStringLiteral("measurement"));
    QVERIFY(p);
    // Each line box must be under 90 pixels high, which a line left slanted across the page would
    // exceed.
    for (const TextLine& l : p->lines())
        QVERIFY2(l.rect.height() < 90, qPrintable(QString::number(l.rect.height())));
}

void TestEngineRecognition::estimatedResolution()
{
    // The last page is the PPM copy, whose file carries no resolution.
    const Page& p = m_doc->pages().back();
    QVERIFY(p.isResolutionEstimated());
    QCOMPARE(p.resolution(), 300);
}

// On every fixture the "FIELD NOTES" paragraph is found and marked as a running title, and no
// other paragraph is.
void TestEngineRecognition::runningTitles()
{
    for (const FixturePages::Fixture& f : m_fixtures) {
        const Paragraph* header = findParagraph(page(f.kind), QStringLiteral("FIELD NOTES"));
        QVERIFY2(header, qPrintable(f.name));
        QVERIFY2(header->isRunningTitle(), qPrintable(f.name));
        for (const Block& b : page(f.kind).blocks())
            for (const Paragraph& p : b.paragraphs())
                if (&p != header)
                    QVERIFY2(!p.isRunningTitle(), qPrintable(p.text()));
    }
}

void TestEngineRecognition::htmlExport_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("titles");
    QTest::addColumn<bool>("pictures");
    // Each row gives a layout value for setLayout and whether running titles and pictures are
    // written.
    QTest::newRow("paragraphs") << 0 << true << true;
    QTest::newRow("fonts, no titles") << 1 << false << true;
    QTest::newRow("flexible, no pictures") << 2 << true << false;
    QTest::newRow("exact copy") << 3 << true << true;
}

void TestEngineRecognition::htmlExport()
{
    QFETCH(int, layout);
    QFETCH(bool, titles);
    QFETCH(bool, pictures);
    HtmlExportParams params;
    // Starts from the engine's defaults before the row's three settings override them.
    QCOMPARE(m_engine.createHtmlExportParams(params), result::Ok);
    params.setLayout(layout);
    params.setWriteRunningTitles(titles);
    params.setWritePictures(pictures);
    const QString folder = m_dir.filePath(QStringLiteral("html%1").arg(layout));
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("index.html"));
    // Only the first two pages are exported.
    IntCollection pages{0, 1};
    QCOMPARE(m_doc->exportPages(path, format::Html, params, pages), result::Ok);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    QVERIFY(html.contains(QStringLiteral("survey team visited")));
    QVERIFY(html.contains(QStringLiteral("Экспедиция")));
    QVERIFY(html.contains(QStringLiteral("<a href=\"mailto:survey@vorlix.org\">")));
    QCOMPARE(html.contains(QStringLiteral("FIELD NOTES")), titles);
    // The img tag and the file under index_files must both appear only when pictures are written.
    QCOMPARE(html.contains(QStringLiteral("<img src=\"index_files/page1_picture1.png\"")), pictures);
    QCOMPARE(QFile::exists(QDir(folder).filePath(QStringLiteral("index_files/page1_picture1.png"))), pictures);
    QVERIFY(!html.contains(QStringLiteral("Winter storms"))); // only the chosen pages
}

void TestEngineRecognition::textExport()
{
    TextExportParams params;
    params.setWriteRunningTitles(false);
    const QString path = m_dir.filePath(QStringLiteral("all.txt"));
    QCOMPARE(m_doc->exportToFile(path, format::Text, params), result::Ok);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    QVERIFY(!text.contains(QStringLiteral("FIELD NOTES")));
    QString expected;
    for (const FixturePages::Fixture& fx : m_fixtures)
        expected += fx.text.section(QLatin1Char('\n'), 1) + QLatin1Char('\n');
    const double f1 = FixturePages::wordF1(expected, text);
    QVERIFY2(f1 >= 0.97, qPrintable(QString::number(f1)));
}

void TestEngineRecognition::saveLoadKeepsMarks()
{
    // Marks as the application makes them: links stripped from one
    // paragraph, suspicious characters highlighted everywhere.
    QTemporaryDir copyDir;
    QCOMPARE(m_doc->saveToFolder(copyDir.path()), result::Ok);
    std::unique_ptr<Document> doc;
    QCOMPARE(m_engine.createDocument(doc), result::Ok);
    QCOMPARE(doc->loadFromFolder(copyDir.path()), result::Ok);
    // The freshly loaded copy must equal the original in full.
    QVERIFY(*doc == *m_doc);
    // The words' boxes are part of what the comparison covers.
    bool boxes = false;
    // At least one paragraph must carry word boxes, otherwise the equality above would not
    // exercise them.
    for (const Page& p : doc->pages())
        for (const Block& b : p.blocks())
            for (const Paragraph& para : b.paragraphs())
                boxes = boxes || !para.words().empty();
    QVERIFY(boxes);

    CharFormat plain, highlight;
    highlight.setHighlightColor(255);
    highlight.setBold(true);
    highlight.setUnderline(true);
    highlight.setHighlighted(true);
    int marked = 0;
    for (int pi = 0; pi < doc->pageCount(); ++pi) {
        Page* page = nullptr;
        QCOMPARE(doc->page(pi, page), result::Ok);
        for (int bi = 0; bi < page->blockCount(); ++bi) {
            Block* block = nullptr;
            QCOMPARE(page->block(bi, block), result::Ok);
            if (block->type() != BlockType::Text)
                continue;
            for (int k = 0; k < block->paragraphCount(); ++k) {
                Paragraph* p = nullptr;
                QCOMPARE(block->paragraph(k, p), result::Ok);
                for (int i = 0; i < p->length(); ++i) {
                    std::optional<Hyperlink> link;
                    // Only Ok means the character has a link; the link is cleared over that one
                    // character and its format reset to plain.
                    if (p->hyperlink(i, link) == result::Ok) {
                        QCOMPARE(p->setHyperlink(i, 1, Hyperlink()), result::Ok);
                        QCOMPARE(p->setCharFormat(i, 1, plain, 0, 0x100004), result::Ok);
                    }
                    CharFormat f;
                    QCOMPARE(p->charFormat(i, f), result::Ok);
                    // Re-read after the reset above, so it reflects what this loop has already
                    // changed.
                    if (f.isSuspicious()) {
                        QCOMPARE(p->setCharFormat(i, 1, highlight, 0x100, 0x100005), result::Ok);
                        // Set on the paragraph's format once for each suspicious character in it.
                        p->format().setReviewMarks(0xFFFF);
                        ++marked;
                    }
                }
            }
        }
    }
    QVERIFY(marked > 0);
    // The edits must make the copy differ from the original.
    QVERIFY(*doc != *m_doc);

    QTemporaryDir markedDir;
    QCOMPARE(doc->saveToFolder(markedDir.path()), result::Ok);
    std::unique_ptr<Document> reloaded;
    QCOMPARE(m_engine.createDocument(reloaded), result::Ok);
    QCOMPARE(reloaded->loadFromFolder(markedDir.path()), result::Ok);
    // The edited marks must survive a save and load unchanged.
    QVERIFY(*reloaded == *doc);
    // Loading replaces what was there.
    QCOMPARE(reloaded->loadFromFolder(copyDir.path()), result::Ok);
    // Loading the unedited copy into the same object must give back the original, with none of the
    // marks left over.
    QVERIFY(*reloaded == *m_doc);
}

void TestEngineRecognition::cancellation()
{
    // A fresh two-page document, so the shared m_doc is never cancelled.
    std::unique_ptr<Document> doc;
    QCOMPARE(m_engine.createDocument(doc), result::Ok);
    QCOMPARE(doc->addImageFile(m_paths[0]), result::Ok);
    QCOMPARE(doc->addImageFile(m_paths[1]), result::Ok);
    Recorder events;
    events.cancelAtFirst = true;
    events.reenter = doc.get();
    ProcessingParams params;
    params.setLanguages(QStringLiteral("English"));
    // One job, so the run does its pages one after another.
    params.setJobs(1);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(doc->process(params, &events), result::Cancelled);
    // The cancelled run still leaves an error text behind.
    QVERIFY(!Engine::lastErrorText().isEmpty());
    // Cancelled at the first report, the run ends inside the first page.
    QVERIFY(!events.progress.empty());
    QVERIFY(events.progress.back() < 100);
    QVERIFY(events.processed.size() < 2);
    // Both calls made from inside the first progress report were refused, and the page count below
    // stays 2, so the extra file was not added.
    QCOMPARE(events.reenterClose, result::InvalidArgument);
    QCOMPARE(events.reenterAdd, result::InvalidArgument);
    QCOMPARE(doc->pageCount(), 2);
    for (const Page& p : doc->pages())
        QVERIFY(!p.isRecognized()); // a cancelled run changes nothing
    qInfo("cancelled after %lld ms", timer.elapsed());

    // An event handler that throws stops processing with a code; the
    // workers are stopped, not left running.
    Recorder throwing;
    throwing.throwAtFirst = true;
    // The same document is processed again after the cancel; a throwing handler ends it with
    // RecognitionFailed, and close() then succeeds.
    QCOMPARE(doc->process(params, &throwing), result::RecognitionFailed);
    QVERIFY(!doc->pages()[0].isRecognized());
    QCOMPARE(doc->close(), result::Ok);
}

void TestEngineRecognition::transparentBackground()
{
    // Black text on a transparent page: the transparent pixels are black
    // underneath and must count as paper.
    QImage img(1600, 300, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    // 11811 dots per metre is 300 dpi (300 / 0.0254 ≈ 11811).
    img.setDotsPerMeterX(11811);
    img.setDotsPerMeterY(11811);
    QPainter p(&img);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(50);
    p.setFont(font);
    p.setPen(Qt::black);
    const QString line = QStringLiteral("Seven quiet lanterns glow above the harbour");
    p.drawText(QRect(80, 100, 1500, 100), Qt::AlignLeft | Qt::AlignVCenter, line);
    // Painting is finished before the image is saved.
    p.end();
    const QString path = m_dir.filePath(QStringLiteral("transparent.png"));
    QVERIFY(img.save(path, "PNG"));

    std::unique_ptr<Document> doc;
    QCOMPARE(m_engine.createDocument(doc), result::Ok);
    QCOMPARE(doc->addImageFile(path), result::Ok);
    ProcessingParams params;
    // Default parameters: no language is set here.
    QCOMPARE(doc->process(params), result::Ok);
    const QString text = doc->pages()[0].text();
    QVERIFY2(FixturePages::wordF1(line, text) >= 0.97, qPrintable(text));
}

void TestEngineRecognition::upsideDownAndPhotoPages()
{
    // A page fed upside down is turned; a photo, whose noise can look like
    // turned text to the orientation detector, is not.
    FixturePages::Fixture english = FixturePages::make(FixturePages::English);
    // A 180-degree turn; its resolution is set again on the turned image so only the orientation
    // differs.
    QImage upsideDown = english.image.transformed(QTransform().rotate(180));
    upsideDown.setDotsPerMeterX(11811);
    upsideDown.setDotsPerMeterY(11811);
    // Written without a resolution (PPM has none), like a photo from a
    // camera, so the engine estimates one from the noise.
    QImage photo(1500, 1500, QImage::Format_RGB32);
    // A fixed seed gives the same noise on every run.
    QRandomGenerator rng(11);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, rng.generate());
    const QString upsidePath = m_dir.filePath(QStringLiteral("upside.png"));
    const QString photoPath = m_dir.filePath(QStringLiteral("photo.ppm"));
    QVERIFY(upsideDown.save(upsidePath, "PNG"));
    QVERIFY(photo.convertToFormat(QImage::Format_RGB888).save(photoPath, "PPM"));

    std::unique_ptr<Document> doc;
    QCOMPARE(m_engine.createDocument(doc), result::Ok);
    QCOMPARE(doc->addImageFile(upsidePath), result::Ok);
    QCOMPARE(doc->addImageFile(photoPath), result::Ok);
    ProcessingParams params;
    params.setLanguages(QStringLiteral("English"));
    QCOMPARE(doc->process(params), result::Ok);
    const Page& turned = doc->pages()[0];
    // Two quarter turns undo the upside-down feed; the photo needs none and must yield at least
    // one picture block.
    QCOMPARE(turned.quarterTurns(), 2);
    QVERIFY2(FixturePages::wordF1(english.text, turned.text()) >= 0.97, qPrintable(turned.text()));
    const Page& picture = doc->pages()[1];
    QCOMPARE(picture.quarterTurns(), 0);
    QVERIFY(std::any_of(picture.blocks().begin(), picture.blocks().end(),
                        [](const Block& b) { return b.type() == BlockType::Picture; }));
}

QTEST_MAIN(TestEngineRecognition)
#include "tst_engine_recognition.moc"
