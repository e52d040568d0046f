// The same scanned page recognised the way the window does it (file into the
// page store, page file to the engine through the service) and by the engine
// alone: page sizes of the exports and the text read must not depend on the
// route.
#include "FRService.h"
#include "ImagesContainer.h"
#include "PromptRecorder.h"
#include "ScanFixtures.h"

#include "engine/Document.h"
#include "engine/Engine.h"
#include "engine/ProcessingParams.h"
#include "engine/TextExportParams.h"

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace vorlix::engine;

namespace {

// Both routes read with this one language list: the service takes it as a list, and the engine
// gets it joined by commas, so a single entry gives "English" on both.
const QStringList Languages = {QStringLiteral("English")};

QString readText(const QString &path)
{
    QFile file(path);
    // An unreadable file gives an empty string, which later checks treat as a failed read.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Standard output of a client tool; empty when it fails.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Waits up to 60 seconds; a timeout, a failed start or a nonzero exit all give an empty
    // string, so pageSize finds no match.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The first page size, in points, that an exported file gives.
QSizeF pageSize(const QString &format, const QString &path)
{
    // A regular expression whose two captures are width and height, and the factor that turns the
    // captured units into points.
    struct Probe
    {
        QString pattern;
        double toPoints;
    };
    // docx and rtf give twips, a twentieth of a point: an A4 width of 11906 twips times 1/20 is
    // 595.3 pt. pdfinfo and the odt styles already give points.
    static const QMap<QString, Probe> probes = {
        {QStringLiteral("pdf"), {QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"), 1.0}},
        {QStringLiteral("docx"), {QStringLiteral("<w:pgSz w:w=\"(\\d+)\" w:h=\"(\\d+)\""), 1.0 / 20}},
        {QStringLiteral("odt"), {QStringLiteral("fo:page-width=\"([\\d.]+)pt\" fo:page-height=\"([\\d.]+)pt\""), 1.0}},
        {QStringLiteral("rtf"), {QStringLiteral("\\\\pgwsxn(\\d+)\\\\pghsxn(\\d+)"), 1.0 / 20}},
    };
    QString text;
    if (format == QLatin1String("pdf"))
        text = run(QStringLiteral("pdfinfo"), {path});
    else if (format == QLatin1String("rtf"))
        text = readText(path);
    else
        text = run(QStringLiteral("unzip"), {QStringLiteral("-p"), path});
    const Probe probe = probes.value(format);
    const QRegularExpressionMatch match = QRegularExpression(probe.pattern).match(text);
    // Without a match the size is invalid (-1 x -1), which the near() check then rejects.
    if (!match.hasMatch())
        return QSizeF();
    return QSizeF(match.captured(1).toDouble() * probe.toPoints, match.captured(2).toDouble() * probe.toPoints);
}

bool near(double value, double expected)
{
    // Allows 2% of the expected value either way: for 595 pt, anything from 583.1 to 606.9 passes.
    return qAbs(value - expected) <= expected * 0.02;
}

} // namespace

class TestRecognitionRoutes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs after every test row; it fails that row if anything was recorded while the row ran.
    void cleanup();

    void exportedPageSize_data();
    void exportedPageSize();
    void skewedScanReadsAlikeOnBothRoutes_data();
    void skewedScanReadsAlikeOnBothRoutes();

private:
    // The window's route: the file through the page store into the service.
    FRService *recogniseThroughService(const QString &file);
    QString engineText(const QString &file);

    PromptRecorder m_prompts;
    // Holds the fixtures and exports for the whole run, so later rows can reuse files written by
    // earlier ones.
    QTemporaryDir m_dir;
    // Services already holding a recognised page, by page file.
    QMap<QString, FRService *> m_services;
};

void TestRecognitionRoutes::initTestCase()
{
    QVERIFY(m_dir.isValid());
    for (const QString &tool : {QStringLiteral("pdfinfo"), QStringLiteral("unzip")})
        QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(),
                 qPrintable(tool + QStringLiteral(" is missing: run scripts/install-deps.sh")));
}

void TestRecognitionRoutes::cleanup()
{
    QVERIFY(m_prompts.take().isEmpty());
}

FRService *TestRecognitionRoutes::recogniseThroughService(const QString &file)
{
    // Each page file is recognised once; the four format rows that share a resolution then export
    // from the same service.
    if (FRService *service = m_services.value(file))
        return service;
    // Both objects are parented to the test object, so the pointers kept in m_services stay valid
    // until the test object is destroyed.
    auto *container = new ImagesContainer(this);
    auto *service = new FRService(this);
    // Wired as the main window wires them.
    connect(container, &ImagesContainer::signal_pagesInserted, service, &FRService::insertEmptyPages);
    connect(container, &ImagesContainer::pageMoved, service, &FRService::movePage);
    connect(container, &ImagesContainer::pageDeleted, service, &FRService::deletePage);
    connect(container, &ImagesContainer::pagesCleared, service, &FRService::clearPages);
    QString error;
    // Requires exactly one page. A failure is not cached, so the next call for the same file
    // builds a new pair.
    if (container->addFiles({file}, error) != ImagesContainer::NoError || container->size() != 1) {
        qWarning() << "cannot add" << file << error;
        return nullptr;
    }
    // Any nonzero result counts as a failed recognition.
    if (service->recognizeDocument(*container, Languages) != 0)
        return nullptr;
    m_services.insert(file, service);
    return service;
}

QString TestRecognitionRoutes::engineText(const QString &file)
{
    Engine engine;
    std::unique_ptr<Document> document;
    // The || chain stops at the first failure, so document is dereferenced only after
    // createDocument has succeeded.
    if (failed(engine.initialize()) || failed(engine.createDocument(document)) || failed(document->addImageFile(file)))
        return QString();
    ProcessingParams params;
    params.setLanguages(Languages.join(QLatin1Char(',')));
    if (failed(document->process(params, nullptr)))
        return QString();
    // Written next to the page file with its own suffix, so it cannot overwrite the window route's
    // .window.txt export.
    const QString out = file + QStringLiteral(".engine.txt");
    if (failed(document->exportToFile(out, format::Text, TextExportParams())))
        return QString();
    return readText(out);
}

void TestRecognitionRoutes::exportedPageSize_data()
{
    QTest::addColumn<bool>("statesResolution");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("mimeType");

    const QList<QPair<QString, QString>> formats = {
        {QStringLiteral("pdf"), QStringLiteral("application/pdf")},
        {QStringLiteral("docx"), QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document")},
        {QStringLiteral("odt"), QStringLiteral("application/vnd.oasis.opendocument.text")},
        {QStringLiteral("rtf"), QStringLiteral("application/rtf")},
    };
    // Two resolution states times four formats give eight rows, named like "300 dpi stated, docx".
    for (bool states : {false, true})
        for (const auto &format : formats)
            QTest::addRow("%s, %s", states ? "300 dpi stated" : "no resolution", qPrintable(format.first))
                << states << format.first << format.second;
}

// An A4 scan at 300 dpi is an A4 page, whether or not its file says 300 dpi.
void TestRecognitionRoutes::exportedPageSize()
{
    QFETCH(bool, statesResolution);
    QFETCH(QString, format);
    QFETCH(QString, mimeType);

    const QString file = m_dir.filePath(statesResolution ? QStringLiteral("a4-300.png") : QStringLiteral("a4-none.png"));
    // The fixture is written only once per name and reused by the remaining format rows of that
    // resolution.
    if (!QFile::exists(file))
        QVERIFY(ScanFixtures::writePng(ScanFixtures::page(12), file, statesResolution));
    FRService *service = recogniseThroughService(file);
    QVERIFY(service);
    // The resolution the preview and every export are laid out by.
    QCOMPARE(service->document()->pages().at(0).resolution(), 300);

    // For example a4-none.png gives a4-none.pdf for the pdf row.
    const QString out = m_dir.filePath(QFileInfo(file).completeBaseName() + QLatin1Char('.') + format);
    QCOMPARE(service->exportFile(out, mimeType), 0);
    const QSizeF size = pageSize(format, out);
    // An A4 page is 595 x 842 points, and both sides must fall within the 2% tolerance.
    QVERIFY2(near(size.width(), 595) && near(size.height(), 842),
             qPrintable(QStringLiteral("%1 x %2 pt").arg(size.width()).arg(size.height())));
}

void TestRecognitionRoutes::skewedScanReadsAlikeOnBothRoutes_data()
{
    QTest::addColumn<bool>("statesResolution");
    QTest::newRow("no resolution") << false;
    QTest::newRow("300 dpi stated") << true;
}

// A page laid askew on a dusty scanner: the page store must hand the engine
// what the engine reads from the file itself.
void TestRecognitionRoutes::skewedScanReadsAlikeOnBothRoutes()
{
    QFETCH(bool, statesResolution);
    const QString file = m_dir.filePath(statesResolution ? QStringLiteral("skewed-300.png") : QStringLiteral("skewed-none.png"));
    // Each row has its own file name, so the file is written fresh on every run of the row.
    QVERIFY(ScanFixtures::writePng(ScanFixtures::page(14, 1.5, 20), file, statesResolution));

    // The engine-only route runs first; an empty result fails the row before the service is used.
    const QString alone = engineText(file);
    QVERIFY(!alone.isEmpty());
    FRService *service = recogniseThroughService(file);
    QVERIFY(service);
    const QString out = file + QStringLiteral(".window.txt");
    QCOMPARE(service->exportFile(out, QStringLiteral("text/plain")), 0);
    const QString windowText = readText(out);

    // The layouts may order blocks differently; the words must be the same.
    QStringList aloneWords = ScanFixtures::words(alone);
    QStringList windowWords = ScanFixtures::words(windowText);
    // These checks come before the full comparison, so a missing leading word is reported with the
    // text that lacks it.
    for (const QString &first : ScanFixtures::firstWords()) {
        QVERIFY2(aloneWords.contains(first), qPrintable(first + QStringLiteral(" not read by the engine:\n") + alone));
        QVERIFY2(windowWords.contains(first), qPrintable(first + QStringLiteral(" not read through the window:\n") + windowText));
    }
    aloneWords.sort();
    windowWords.sort();
    // Sorting removes differences in block order, but repeated words must still occur equally
    // often on both routes.
    QVERIFY2(windowWords == aloneWords,
             qPrintable(QStringLiteral("through the window:\n%1\nby the engine:\n%2").arg(windowText, alone)));
}

QTEST_MAIN(TestRecognitionRoutes)
#include "tst_recognitionroutes.moc"
