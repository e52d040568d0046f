// Russian and English on one page, recognised in both languages: every word
// comes out in its own alphabet. Pages drawn at 300 dpi (AlphabetPages).
#include "AlphabetPages.h"
#include "FixturePages.h"

#include "engine/Engine.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <map>

using namespace vorlix::engine;

class TestEngineAlphabets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pages_data();
    void pages();

private:
    // The text recognised on each page of `paths` in `languages`.
    QStringList recognise(const QStringList& paths, const QString& languages);

    QTemporaryDir m_dir;
    Engine m_engine;
    std::vector<AlphabetPages::Fixture> m_fixtures;
    QStringList m_bothLanguages;
    std::map<AlphabetPages::Kind, QString> m_oneLanguage;
};

QStringList TestEngineAlphabets::recognise(const QStringList& paths, const QString& languages)
{
    std::unique_ptr<Document> doc;
    if (m_engine.createDocument(doc) != result::Ok)
        return {};
    for (const QString& p : paths)
        if (doc->addImageFile(p) != result::Ok)
            return {};
    ProcessingParams params;
    params.setLanguages(languages);
    // The recogniser carries the language it used last from one page to the
    // next, so the pages go through one recogniser in a fixed order.
    params.setJobs(1);
    if (doc->process(params, nullptr) != result::Ok)
        return {};
    QStringList texts;
    for (const Page& page : doc->pages())
        texts << page.text();
    return texts;
}

void TestEngineAlphabets::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QCOMPARE(m_engine.initialize(), result::Ok);
    m_fixtures = AlphabetPages::all();
    QStringList paths;
    for (const AlphabetPages::Fixture& f : m_fixtures) {
        paths << m_dir.filePath(f.name + QStringLiteral(".png"));
        QVERIFY(f.image.save(paths.last(), "PNG"));
    }
    m_bothLanguages = recognise(paths, QStringLiteral("Russian,English"));
    QCOMPARE(m_bothLanguages.size(), paths.size());
    for (size_t i = 0; i < m_fixtures.size(); ++i) {
        const AlphabetPages::Kind kind = m_fixtures[i].kind;
        if (kind == AlphabetPages::RussianWithEnglish)
            continue;
        const QStringList alone =
            recognise({paths[int(i)]}, kind == AlphabetPages::EnglishOnly ? QStringLiteral("English") : QStringLiteral("Russian"));
        QCOMPARE(alone.size(), 1);
        m_oneLanguage[kind] = alone.front();
    }
}

void TestEngineAlphabets::pages_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("maxWrongShare");
    QTest::addColumn<double>("minF1");
    // Recognised without keeping words in their alphabet, the pages had 8 of
    // 179, 1 of 121 and 0 of 61 words with letters of the wrong alphabet and
    // a word F1 of 0.9418, 0.9917 and 1. A fifth of those shares at most, and
    // no word lost for it.
    QTest::newRow("russian-with-english") << 0 << 8.0 / 179 / 5 << 0.9418;
    QTest::newRow("english-only") << 1 << 1.0 / 121 / 5 << 0.9917;
    QTest::newRow("russian-only") << 2 << 0.0 << 1.0;
}

void TestEngineAlphabets::pages()
{
    QFETCH(int, index);
    QFETCH(double, maxWrongShare);
    QFETCH(double, minF1);
    const AlphabetPages::Fixture& fixture = m_fixtures[size_t(index)];
    const QString& recognised = m_bothLanguages[index];
    const AlphabetPages::AlphabetScore score = AlphabetPages::alphabetScore(fixture.text, recognised);
    const double f1 = FixturePages::wordF1(fixture.text, recognised);
    const auto alone = m_oneLanguage.find(fixture.kind);
    const double aloneF1 = alone == m_oneLanguage.end() ? 0.0 : FixturePages::wordF1(fixture.text, alone->second);
    qInfo("%s: %d of %d words in the wrong alphabet (%.2f %%), word F1 %.4f, in its language alone %s",
          qPrintable(fixture.name), score.wrong, score.paired, 100 * score.share(), f1,
          alone == m_oneLanguage.end() ? "-" : qPrintable(QString::number(aloneF1, 'f', 4)));
    QVERIFY2(score.paired * 10 >= fixture.text.split(QLatin1Char(' ')).size() * 9, qPrintable(recognised));
    QVERIFY2(score.share() <= maxWrongShare, qPrintable(score.wrongPairs.join(QStringLiteral(", "))));
    QVERIFY2(f1 >= minF1, qPrintable(QStringLiteral("F1 %1 for:\n%2").arg(f1).arg(recognised)));
    QVERIFY2(f1 >= aloneF1, qPrintable(QStringLiteral("F1 %1, alone %2, for:\n%3").arg(f1).arg(aloneF1).arg(recognised)));
}

QTEST_MAIN(TestEngineAlphabets)
#include "tst_engine_alphabets.moc"
