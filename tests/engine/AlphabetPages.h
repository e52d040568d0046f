#pragma once

#include <QImage>
#include <QString>

#include <vector>

// Pages that mix the Latin and the Cyrillic alphabet, drawn with Qt at
// 300 dpi: Russian text with English commands, options and names set in
// plain, italic, monospace and underlined type, and a page of each language
// alone. The text printed on each is known word for word.
class AlphabetPages
{
public:
    enum Kind { RussianWithEnglish, EnglishOnly, RussianOnly };

    struct Fixture
    {
        Kind kind;
        QString name;
        QImage image;
        QString text;
    };

    static Fixture make(Kind kind);
    static std::vector<Fixture> all();

    // Alphabet of a word's letters: Latin, Cyrillic, or None for a word
    // without letters of either (and for one that holds both).
    enum class Alphabet { None, Latin, Cyrillic };
    static Alphabet alphabetOf(const QString& word);

    // Share of the printed words with letters that were read, but with a
    // letter of the other alphabet ("пате" for "name", "сопЕ" for "conf").
    // Recognised words are paired with the printed ones in reading order by
    // their look, so a word read in the wrong alphabet still finds its pair.
    struct AlphabetScore
    {
        int paired = 0;
        int wrong = 0;
        QStringList wrongPairs; // "printed -> read", for messages
        double share() const { return paired > 0 ? double(wrong) / paired : 0.0; }
    };
    static AlphabetScore alphabetScore(const QString& expected, const QString& recognised);
};
