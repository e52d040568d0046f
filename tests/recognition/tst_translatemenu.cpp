// Display names of the language catalogue in English and Russian (the
// Russian ones from the application's catalogue).
#include "TranslateMenu.h"
#include "VorlixResources.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

// Each private slot is a Qt Test function; initTestCase runs once before the others, and
// displayNames runs once per row that displayNames_data adds.
class TestTranslateMenu : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before every other test, ahead of the translator loads from the ":/" resource
    // path.
    void initTestCase() { vorlix::initResources(); }
    void mapsHoldEveryEngineName();
    void displayNames_data();
    void displayNames();
    void russianTranslationsComplete();
};

void TestTranslateMenu::mapsHoldEveryEngineName()
{
    // Each map's size is pinned, so adding or removing an engine name in TranslateMenu fails here
    // until the matching count is updated.
    const TranslateMenu menu;
    QCOMPARE(menu.core().size(), 72);
    QCOMPARE(menu.additional().size(), 133);
    QCOMPARE(menu.constructed().size(), 4);
    QCOMPARE(menu.formal().size(), 14);
    QCOMPARE(menu.dataTypes().size(), 262);
    // The expected list is alphabetical, so this comparison depends on keys() returning the
    // category names sorted.
    QCOMPARE(menu.categories().keys(),
             QStringList({"Additional languages", "Constructed languages", "Core languages", "Formal languages"}));
}

void TestTranslateMenu::displayNames_data()
{
    // The engine's own name, then the display name expected with no translator and with the
    // Russian catalogue installed.
    QTest::addColumn<QString>("engineName");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("russian");

    QTest::newRow("AzeriLatin") << "AzeriLatin" << "Azeri (Latin)" << "Азербайджанский (Латиница)";
    QTest::newRow("Russian") << "Russian" << "Russian" << "Русский";
    QTest::newRow("English") << "English" << "English" << "Английский";
    // The English display name equals the engine name, yet the Russian catalogue still has an
    // entry of its own for it.
    QTest::newRow("RussianOldSpelling") << "RussianOldSpelling" << "RussianOldSpelling" << "Старославянский";
    QTest::newRow("RussianWithAccent") << "RussianWithAccent" << "RussianWithAccent" << "Русский (с акцентом)";
    QTest::newRow("Arabic") << "Arabic" << "Arabic (Saudi Arabia)" << "Арабский (Саудовская Аравия)";
    QTest::newRow("KoreanHangul") << "KoreanHangul" << "Korean (Hangul)" << "Корейский (хангыль)";
    QTest::newRow("Turkmen") << "Turkmen" << "Turkmen (Cyrillic)" << "Туркменский (Кириллица)";
    QTest::newRow("PortugueseStandard") << "PortugueseStandard" << "Portuguese" << "Португальский";
    QTest::newRow("Lappish, Latin C") << "Lappish" << "Lappish" << QString::fromUtf8("C\xD0\xB0\xD0\xB0\xD0\xBC\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9");
    QTest::newRow("Sami") << "Sami" << "Sami" << "Саамский";
    QTest::newRow("GaelicScottish") << "GaelicScottish" << "Scottish Gaelic" << "Шотландский гэльский";
    // Formal-language names stay the same in both languages.
    QTest::newRow("C++") << "C++" << "C/C++" << "C/C++";
    QTest::newRow("Digits") << "Digits" << "Numbers" << "Цифры";
    QTest::newRow("Chemistry") << "Chemistry" << "Simple chemical formulas" << "Простые химические формулы";
    QTest::newRow("Mathematical") << "Mathematical" << "Simple math formulas" << "Простые математические формулы";
    QTest::newRow("Esperanto") << "Esperanto" << "Esperanto" << "Эсперанто";
    // A data type is shown with its underscores turned into spaces, and the Russian catalogue
    // leaves it as it is.
    QTest::newRow("data type, no translation") << "Russian_Address_City" << "Russian Address City"
                                               << "Russian Address City";
    // A name the menu does not know is passed through unchanged in both languages.
    QTest::newRow("unknown name") << "Klingon" << "Klingon" << "Klingon";
}

void TestTranslateMenu::displayNames()
{
    QFETCH(QString, engineName);
    QFETCH(QString, english);
    QFETCH(QString, russian);

    QCOMPARE(TranslateMenu().displayName(engineName), english);

    QTranslator translator;
    // A missing or unbuilt .qm file fails here, not as a wrong display name further down.
    QVERIFY(translator.load(QStringLiteral(":/translations/build/vorlixocr_ru.qm")));
    QCoreApplication::installTranslator(&translator);
    const QString translated = TranslateMenu().displayName(engineName);
    // Removed right after the lookup, so only this construction sees the Russian catalogue and the
    // next row starts untranslated.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(translated, russian);
}

void TestTranslateMenu::russianTranslationsComplete()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/translations/build/vorlixocr_ru.qm")));
    QCoreApplication::installTranslator(&translator);
    // The translator is removed before any comparison, so the test relies on this menu keeping the
    // Russian names it took when it was built.
    const TranslateMenu russian;
    QCoreApplication::removeTranslator(&translator);
    const TranslateMenu english;

    // Every language and category has a Russian name of its own (written in
    // Cyrillic, or a deliberate Latin form such as C/C++ or OCR-A); the data
    // types stay untranslated.
    for (auto maps : {std::make_pair(&english.categories(), &russian.categories()),
                      std::make_pair(&english.core(), &russian.core()),
                      std::make_pair(&english.additional(), &russian.additional()),
                      std::make_pair(&english.constructed(), &russian.constructed())}) {
        // The English map supplies the keys. value() on the Russian map gives an empty string for
        // a key it lacks, so a missing key also fails the Cyrillic check. formal() is left out of
        // the list because its entries may keep Latin forms.
        for (auto it = maps.first->begin(); it != maps.first->end(); ++it) {
            const QString ru = maps.second->value(it.key());
            // Ё and ё lie outside the А–я code range, so they are listed separately. The failure
            // message is the key, so the report names the untranslated entry.
            QVERIFY2(ru.contains(QRegularExpression(QStringLiteral("[А-Яа-яЁё]"))), qPrintable(it.key()));
        }
    }
    QCOMPARE(russian.categories().value(QStringLiteral("Constructed languages")), QStringLiteral("Искусственные языки"));
    // The data-type names are compared whole, so any Russian text reaching them fails.
    QCOMPARE(russian.dataTypes(), english.dataTypes());
}

// Supplies the application object that installTranslator acts on, and runs the slots.
QTEST_MAIN(TestTranslateMenu)
#include "tst_translatemenu.moc"
