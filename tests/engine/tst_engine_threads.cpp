// Threads of a recognition in a program that has started the OpenMP runtime
// before the engine (as the workstation does through its image reader): the
// pages must still run one thread each, not a team of threads per page.
#include "FixturePages.h"

#include "engine/Engine.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <omp.h>

#include <algorithm>

using namespace vorlix::engine;

namespace {

int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Samples the process's thread count at every report, while the pages are
// being recognised.
class ThreadSampler : public DocumentEvents
{
public:
    void onProgress(int, bool&) override { most = std::max(most, threadCount()); }
    void onPageProcessed(int) override { most = std::max(most, threadCount()); }

    int most = 0;
};

} // namespace

class TestEngineThreads : public QObject
{
    Q_OBJECT

private slots:
    void onePerPage_data()
    {
        QTest::addColumn<int>("jobs");
        QTest::newRow("one page at a time") << 1;
        QTest::newRow("two pages at a time") << 2;
    }

    void onePerPage()
    {
        QFETCH(int, jobs);
        // Started with OMP_NUM_THREADS=4 (see CMakeLists.txt): the runtime
        // runs already and would give every page a team of four.
        QCOMPARE(omp_get_max_threads(), 4);

        QTemporaryDir folder;
        const auto pages = std::vector<FixturePages::Fixture>{FixturePages::make(FixturePages::English),
                                                              FixturePages::make(FixturePages::Russian)};
        const QStringList files = FixturePages::write(pages, folder.path());
        Engine engine;
        QCOMPARE(engine.initialize(), result::Ok);
        std::unique_ptr<Document> document;
        QCOMPARE(engine.createDocument(document), result::Ok);
        for (const QString& file : files)
            QCOMPARE(document->addImageFile(file), result::Ok);
        ProcessingParams params;
        params.setLanguages(QStringLiteral("English,Russian"));
        params.setJobs(jobs);

        ThreadSampler sampler;
        const int before = threadCount();
        const int levels = omp_get_max_active_levels();
        QCOMPARE(document->process(params, &sampler), result::Ok);
        // The program's own parallel regions keep their settings.
        QCOMPARE(omp_get_max_active_levels(), levels);
        QCOMPARE(omp_get_max_threads(), 4);
        QVERIFY2(sampler.most <= before + jobs,
                 qPrintable(QStringLiteral("%1 threads before, %2 during the recognition with %3 jobs")
                                .arg(before).arg(sampler.most).arg(jobs)));
        QVERIFY(FixturePages::wordF1(pages[0].text, document->pages()[0].text()) > 0.9);
    }
};

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    TestEngineThreads test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_engine_threads.moc"
