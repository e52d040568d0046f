// The rules that keep each word of a Russian and English page in one
// alphabet, without a recogniser: dictionaries and second readings are
// given by each row.
#include "engine/AlphabetResolver.h"

#include <QtTest>

#include <map>
#include <set>

using vorlix::engine::AlphabetResolver;
using Alphabet = AlphabetResolver::Alphabet;

namespace {

// A page word in the rows' notation: "пате@89" is read with confidence 89
// (95 without), a "^" after a capital marks it as only as tall as the
// lower-case letters ("H^a").
AlphabetResolver::Word pageWord(QString notation, int paragraph)
{
    AlphabetResolver::Word word;
    word.paragraph = paragraph;
    // A word without "@" gets 95.
    word.page.confidence = 95;
    // Because at must be greater than 0, an "@" at the start stays as text. A trailing part such
    // as "пате@89" sets confidence 89 and leaves the text "пате", and toFloat also accepts "96.7".
    const int at = notation.lastIndexOf(QLatin1Char('@'));
    if (at > 0) {
        word.page.confidence = notation.mid(at + 1).toFloat();
        notation.truncate(at);
    }
    for (const QChar c : notation) {
        // "^" marks the character before it and is not kept, so smallCapitals keeps one flag per
        // kept character.
        if (c == QLatin1Char('^')) {
            word.smallCapitals.back() = true;
            continue;
        }
        word.page.text += c;
        word.smallCapitals.push_back(false);
    }
    // The alphabet is taken from the text after the markers are removed.
    word.page.alphabet = AlphabetResolver::alphabetOf(word.page.text);
    return word;
}

} // namespace

class TestEngineAlphabetRules : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs each test slot once for every row its _data slot adds.
    void toAlphabet_data();
    void toAlphabet();
    void codeLike_data();
    void codeLike();
    void unify_data();
    void unify();
    void ambiguousShapes_data();
    void ambiguousShapes();
    void resolve_data();
    void resolve();
};

void TestEngineAlphabetRules::toAlphabet_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("toLatin");
    QTest::addColumn<QString>("small"); // "1" marks a small capital
    QTest::addColumn<QString>("expected");
    // Cyrillic "сор" has a Latin twin for every letter, so it becomes "cop".
    QTest::newRow("twins to Latin") << QStringLiteral("сор") << true << QString() << QStringLiteral("cop");
    QTest::newRow("capital twins to Cyrillic") << QStringLiteral("HOP") << false << QString() << QStringLiteral("НОР");
    // "10" flags only the H: the small capital H becomes lower-case н, while the Latin a becomes
    // Cyrillic а.
    QTest::newRow("small capital is lower case") << QStringLiteral("Ha") << false << QStringLiteral("10")
                                                 << QStringLiteral("на");
    QTest::newRow("small B, T, M") << QStringLiteral("BTM") << false << QStringLiteral("111") << QStringLiteral("втм");
    // Only the Latin x changes, to Cyrillic х; digits and the hyphen are copied.
    QTest::newRow("digits and signs stay") << QStringLiteral("x509-1") << false << QString() << QStringLiteral("х509-1");
    // g and r have no Cyrillic twins and stay; e and p become е and р.
    QTest::newRow("letters without a twin stay") << QStringLiteral("grep") << false << QString() << QStringLiteral("grер");
    // Converting to Cyrillic is expected to keep S, i and s Latin.
    QTest::newRow("no Ukrainian letters for Latin ones") << QStringLiteral("Sis") << false << QString()
                                                         << QStringLiteral("Sis");
}

void TestEngineAlphabetRules::toAlphabet()
{
    QFETCH(QString, word);
    QFETCH(bool, toLatin);
    QFETCH(QString, small);
    QFETCH(QString, expected);
    std::vector<bool> smallCapitals;
    // An empty column gives an empty vector, which these rows expect to mean no small capitals.
    for (const QChar c : small)
        smallCapitals.push_back(c == QLatin1Char('1'));
    QCOMPARE(AlphabetResolver::toAlphabet(word, toLatin ? Alphabet::Latin : Alphabet::Cyrillic, smallCapitals),
             expected);
}

void TestEngineAlphabetRules::codeLike_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("code");
    // Underscores, dotted file or host names, an @ address and letters followed by digits are
    // expected to count as code.
    QTest::newRow("underscore") << QStringLiteral("asn1_node") << true;
    QTest::newRow("file name") << QStringLiteral("libtasn1.h,") << true;
    QTest::newRow("address") << QStringLiteral("www.vorlix.org/docs") << true;
    QTest::newRow("mail") << QStringLiteral("help@vorlix.org") << true;
    QTest::newRow("digits after letters") << QStringLiteral("x509") << true;
    // A hyphenated model number, a digit inside a Cyrillic word, a trailing full stop and a
    // command-line option are all expected not to count as code.
    QTest::newRow("model number") << QStringLiteral("Т-34") << false;
    QTest::newRow("model number with letters") << QStringLiteral("ВАЗ-2101") << false;
    QTest::newRow("digit inside a word is a misreading") << QStringLiteral("геуег5е") << false;
    QTest::newRow("full stop after a word") << QStringLiteral("раз.") << false;
    QTest::newRow("option") << QStringLiteral("--verbose") << false;
}

void TestEngineAlphabetRules::codeLike()
{
    QFETCH(QString, word);
    QFETCH(bool, code);
    QCOMPARE(AlphabetResolver::isCodeLike(word), code);
}

void TestEngineAlphabetRules::unify_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("preferLatin");
    QTest::addColumn<QString>("expected");
    // Kept in Cyrillic even though Latin is preferred.
    QTest::newRow("Т-34 kept") << QStringLiteral("Т-34") << true << QStringLiteral("Т-34");
    QTest::newRow("mixed model number kept") << QStringLiteral("МиГ-29SMT") << false << QStringLiteral("МиГ-29SMT");
    // The lone Cyrillic о turns Latin even though Cyrillic is preferred, so the word's other
    // letters decide over the preference.
    QTest::newRow("Cyrillic о in a Latin word") << QString::fromUtf8("c\u043Enfig") << false << QStringLiteral("config");
    QTest::newRow("Latin a in a Cyrillic word") << QString::fromUtf8("п\u0061те") << true << QStringLiteral("пате");
    // Cyrillic Ес before the hyphen follows the Latin part after it, so the whole hyphenated word
    // takes one alphabet.
    QTest::newRow("hyphenated word is one word")
        << QString::fromUtf8("\u0415\u0441-ConfigParser") << false << QStringLiteral("Ec-ConfigParser");
    // Cyrillic с and Latin o both have twins, so the preference alone decides, and both become
    // Latin.
    QTest::newRow("twins only take the preferred alphabet") << QString::fromUtf8("\u0441o") << true
                                                            << QStringLiteral("co");
    // A word already in one alphabet stays as it is, whatever the preference.
    QTest::newRow("one alphabet stays") << QStringLiteral("сор") << true << QStringLiteral("сор");
}

void TestEngineAlphabetRules::unify()
{
    QFETCH(QString, word);
    QFETCH(bool, preferLatin);
    QFETCH(QString, expected);
    QCOMPARE(AlphabetResolver::unify(word, preferLatin ? Alphabet::Latin : Alphabet::Cyrillic), expected);
}

void TestEngineAlphabetRules::ambiguousShapes_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("expected");
    // Where the chosen and page readings differ between 1 and l, or between 0 and O, the page's
    // character wins.
    QTest::newRow("one stays one") << QStringLiteral("asnl_node") << QStringLiteral("asn1_node")
                                   << QStringLiteral("asn1_node");
    QTest::newRow("ell stays ell") << QStringLiteral("asn1_node") << QStringLiteral("asnl_node")
                                   << QStringLiteral("asnl_node");
    QTest::newRow("zero stays zero") << QStringLiteral("x5O9") << QStringLiteral("x509") << QStringLiteral("x509");
    // The page's 1 is kept, and the page's Cyrillic о gives Latin o rather than the chosen
    // reading's 0. The other letters, such as $, come from the chosen reading.
    QTest::newRow("Cyrillic page letters give Latin ones")
        << QStringLiteral("asn1_n0de") << QStringLiteral("а$п1_поде") << QStringLiteral("asn1_node");
    QTest::newRow("other letters follow the chosen reading")
        << QStringLiteral("asn1_node") << QStringLiteral("а$п1_поде") << QStringLiteral("asn1_node");
}

void TestEngineAlphabetRules::ambiguousShapes()
{
    QFETCH(QString, chosen);
    QFETCH(QString, page);
    QFETCH(QString, expected);
    QCOMPARE(AlphabetResolver::keepAmbiguousShapes(chosen, page), expected);
}

void TestEngineAlphabetRules::resolve_data()
{
    QTest::addColumn<QStringList>("page");       // words of one paragraph (see pageWord)
    QTest::addColumn<QStringList>("dictionary"); // words of either language
    QTest::addColumn<QStringList>("readings");   // "index:text@confidence" from one language alone
    QTest::addColumn<int>("threshold");
    QTest::addColumn<int>("index");              // the word looked at
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("suspicious");
    QTest::addColumn<bool>("readAgain");

    // Rows without second readings, where any callback call returns nullopt.
    const QStringList none;
    // Cyrillic а among English words becomes Latin a without any second reading being asked for.
    QTest::newRow("look-alike takes its neighbours' alphabet")
        << QStringList{"The", "name", "of", "а", "section"} << QStringList{"The", "name", "of", "section", "a", "а"}
        << none << 75 << 3 << "a" << false << false;
    QTest::newRow("small capitals are Cyrillic lower case")
        << QStringList{"лежит", "H^a", "сервере"} << QStringList{"лежит", "сервере", "на", "На", "Ha"} << none << 75
        << 1 << "на" << false << false;
    // The English reading at 96 beats the Russian one at 86, so the word is replaced by "name".
    QTest::newRow("English word in look-alikes is read again")
        << QStringList{"Поле", "пате@89", "задаёт", "имя"} << QStringList{"Поле", "задаёт", "имя", "name"}
        << QStringList{"1:name@96", "1:пате@86"} << 75 << 1 << "name" << false << true;
    // Both readings are dictionary words; the neighbours' alphabet picks "его" over the
    // higher-scored "ero", and the change is flagged suspicious.
    QTest::newRow("change on weak evidence stays suspicious")
        << QStringList{"журнал,", "ero", "отключает"} << QStringList{"журнал", "ero", "его", "отключает"}
        << QStringList{"1:ero@96.7", "1:его@95.2"} << 75 << 1 << "его" << true << true;
    // The same row with threshold 0 expects no flag, so the threshold alone decides whether the
    // change is suspicious.
    QTest::newRow("threshold 0 flags nothing")
        << QStringList{"журнал,", "ero", "отключает"} << QStringList{"журнал", "ero", "его", "отключает"}
        << QStringList{"1:ero@96.7", "1:его@95.2"} << 0 << 1 << "его" << false << true;
    // The winning reading's 70 is below the threshold of 75, so it is flagged.
    QTest::newRow("uncertain new reading is suspicious")
        << QStringList{"Поле", "пате@60", "задаёт", "имя"} << QStringList{"Поле", "задаёт", "имя", "name"}
        << QStringList{"1:name@70", "1:пате@40"} << 75 << 1 << "name" << true << true;
    // Both are dictionary words, and the Russian reading stays despite the slightly higher English
    // score.
    QTest::newRow("Russian word that is English too stays")
        << QStringList{"значение", "попе", "отключает"} << QStringList{"значение", "попе", "отключает", "none"}
        << QStringList{"1:none@96.7", "1:попе@95.7"} << 75 << 1 << "попе" << false << false;
    QTest::newRow("name without a dictionary entry keeps its alphabet")
        << QStringList{"сказал", "Рахов", "вчера"} << QStringList{"сказал", "вчера"}
        << QStringList{"1:Paxob@40", "1:Рахов@95"} << 75 << 1 << "Рахов" << false << true;
    // Code-like words are expected not to be read again, and the recogniser's l is kept.
    QTest::newRow("code keeps the recogniser's 1 and l")
        << QStringList{"Структура", "asnl_node@93", "объявлена"} << QStringList{"Структура", "объявлена", "asn"}
        << QStringList{"1:asn1_node@97"} << 75 << 1 << "asnl_node" << false << false;
    // The Cyrillic reading of a code word is read again, and the page's 1 is kept in the Latin
    // result.
    QTest::newRow("code read in Cyrillic keeps the page's 1")
        << QStringList{"Структура", "а$п1_поде@67", "объявлена"} << QStringList{"Структура", "объявлена", "node"}
        << QStringList{"1:asnl_node@85", "1:а5п1_поде@74"} << 75 << 1 << "asn1_node" << false << true;
    QTest::newRow("identifier of look-alikes is Latin")
        << QStringList{"функция", "х509", "вызывается"} << QStringList{"функция", "вызывается"} << none << 75 << 1
        << "x509" << false << false;
    // Latin T in a Russian sentence becomes Cyrillic Т.
    QTest::newRow("Т-34 follows the text") << QStringList{"Танк", "T-34", "стоит", "в", "музее"}
                                           << QStringList{"Танк", "стоит", "в", "музее"} << none << 75 << 1 << "Т-34"
                                           << false << false;
    QTest::newRow("model number may mix alphabets")
        << QStringList{"самолёт", "МиГ-29SMT", "взлетел"} << QStringList{"самолёт", "взлетел"} << none << 75 << 1
        << "МиГ-29SMT" << false << false;
    // The Cyrillic reading wins, but it turns a 3 into З, so the change is flagged suspicious.
    QTest::newRow("digits that may be letters are read again")
        << QStringList{"модель", "BA3-2101", "выставлена"} << QStringList{"модель", "выставлена"}
        << QStringList{"1:BA3-2101@86.6", "1:ВАЗ-2101@90.7"} << 75 << 1 << "ВАЗ-2101" << true << true;
    QTest::newRow("mixed word takes the alphabet of its other letters")
        << QStringList{"read", "the", QString::fromUtf8("c\u043Enfig"), "file"}
        << QStringList{"read", "the", "config", "file"} << none << 75 << 2 << "config" << false << false;
    // A short capitalised word inside a Russian sentence is asked for again, and the English
    // reading wins.
    QTest::newRow("short capitalised word inside a sentence is read again")
        << QStringList{"цикл", "Гог", "обходит"} << QStringList{"цикл", "Гог", "обходит", "for"}
        << QStringList{"1:for@96.9", "1:Гог@75.8"} << 75 << 1 << "for" << false << true;
    // A brace joined to letters sends the word to be read again, and the chosen "true" is flagged
    // suspicious.
    QTest::newRow("brace stuck to letters betrays a misreading")
        << QStringList{"флаг", "{гие", "или"} << QStringList{"флаг", "гие", "или", "true"}
        << QStringList{"1:true@96.7", "1:{гие@93.4"} << 75 << 1 << "true" << true << true;
    // A dictionary word among Russian dictionary words is settled without being read again.
    QTest::newRow("dictionary word among its own is settled")
        << QStringList{"Сорок", "лет", "назад"} << QStringList{"Сорок", "лет", "назад"} << none << 75 << 0 << "Сорок"
        << false << false;
}

void TestEngineAlphabetRules::resolve()
{
    QFETCH(QStringList, page);
    QFETCH(QStringList, dictionary);
    QFETCH(QStringList, readings);
    QFETCH(int, threshold);
    QFETCH(int, index);
    QFETCH(QString, expected);
    QFETCH(bool, suspicious);
    QFETCH(bool, readAgain);

    std::vector<AlphabetResolver::Word> words;
    for (const QString& w : page)
        words.push_back(pageWord(w, 0));
    const std::set<QString> known(dictionary.begin(), dictionary.end());
    // Keyed by word index and the reading's own alphabet, so a row gives at most one reading per
    // alphabet.
    std::map<std::pair<size_t, Alphabet>, AlphabetResolver::Reading> second;
    for (const QString& r : readings) {
        // Everything after the first colon is parsed with pageWord, which reads any "@confidence"
        // part.
        const AlphabetResolver::Word w = pageWord(r.section(QLatin1Char(':'), 1), 0);
        second[{r.section(QLatin1Char(':'), 0, 0).toULong(), w.page.alphabet}] = w.page;
    }
    std::set<size_t> asked;
    AlphabetResolver resolver(
        [&](const QString& w, Alphabet a) {
            // A word counts as known only if it is in the dictionary and its own alphabet is the
            // one asked about: "ero" counts only for Latin.
            return known.count(w) > 0 && AlphabetResolver::alphabetOf(w) == a;
        },
        [&](size_t i, Alphabet a) -> std::optional<AlphabetResolver::Reading> {
            // Every index the resolver asks about is recorded, whether or not a reading exists for
            // it.
            asked.insert(i);
            const auto it = second.find({i, a});
            return it == second.end() ? std::nullopt : std::optional<AlphabetResolver::Reading>(it->second);
        },
        threshold);
    const std::vector<AlphabetResolver::Choice> choices = resolver.resolve(words);
    // One choice is expected per input word, in the same order.
    QCOMPARE(choices.size(), words.size());
    const AlphabetResolver::Choice& choice = choices[size_t(index)];
    QCOMPARE(choice.text, expected);
    // changed must be true exactly when the chosen text differs from the page text.
    QCOMPARE(choice.changed, expected != words[size_t(index)].page.text);
    QCOMPARE(choice.suspicious, suspicious);
    // readAgain checks whether the resolver asked for a second reading of the word under test.
    QCOMPARE(asked.count(size_t(index)) > 0, readAgain);
}

// Runs the slots under a QCoreApplication, since nothing in this test paints.
QTEST_GUILESS_MAIN(TestEngineAlphabetRules)
#include "tst_engine_alphabet_rules.moc"
