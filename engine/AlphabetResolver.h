#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace vorlix::engine {

// Decides, word by word, whether a page recognised in a Cyrillic and a Latin
// language at once was read in the right alphabet.
//
// Recognising with several languages reads each line with one language's
// model first and tries the others only where that reading is poor, so an
// English name inside Russian text can come out in Cyrillic look-alikes
// ("пате" for "name") and a Russian preposition on an English page in Latin
// ones ("Ha" for "на"). Each model knows only its own alphabet. The resolver
// weighs what the page reading, the dictionaries, the neighbouring words and
// single-language readings of the word's own box say, and keeps each word in
// one alphabet. It knows nothing of the recogniser: dictionaries and
// re-reading come in as functions.
class AlphabetResolver
{
public:
    enum class Alphabet { None, Latin, Cyrillic };

    struct Reading
    {
        QString text;
        Alphabet alphabet = Alphabet::None; // of the model that read it
        float confidence = 0;               // 0-100
    };

    struct Word
    {
        Reading page; // from recognising the page in all languages
        // Per UTF-16 unit of page.text: a capital letter only as tall as the
        // line's lower-case letters. Latin has no such letters; Cyrillic
        // lower-case "в", "н", "м", "т", "к" look like them.
        std::vector<bool> smallCapitals;
        bool monospace = false; // as the recogniser reports the word's font
        int paragraph = 0; // neighbours in other paragraphs are no context
    };

    struct Choice
    {
        QString text;
        bool changed = false;
        // Meaningful for a changed word: its new reading is uncertain, or the
        // change rests on weak evidence.
        bool suspicious = false;
    };

    // Whether `word` is a word of the languages of `alphabet` (letters only,
    // punctuation around it removed).
    using Dictionary = std::function<bool(const QString& word, Alphabet alphabet)>;
    // Reads word `index` of the page again with the languages of `alphabet`
    // alone, on the word's own box; nothing when that is impossible.
    using Reader = std::function<std::optional<Reading>(size_t index, Alphabet alphabet)>;

    AlphabetResolver(Dictionary dictionary, Reader reader, int suspiciousThreshold);

    // One choice per word, in order.
    std::vector<Choice> resolve(const std::vector<Word>& words) const;

    // Letters and words.
    static Alphabet alphabetOf(QChar c);
    // The alphabet of a word's letters; None without letters or with both.
    static Alphabet alphabetOf(const QString& word);
    // The alphabet of a recognition data code ("rus", "eng"); None for
    // scripts the resolver does not handle.
    static Alphabet alphabetOfLanguage(const QString& dataCode);
    // `word` with every letter that has a twin of the same shape in
    // `target` replaced by that twin; a small capital (see Word) becomes
    // the Cyrillic lower-case letter of its shape.
    static QString toAlphabet(const QString& word, Alphabet target, const std::vector<bool>& smallCapitals = {});
    // Every letter has a twin of the same shape in the other alphabet
    // ("а", "Ha", "СОР"): the glyphs cannot tell the alphabet.
    static bool isLookAlikeOnly(const QString& word);
    // Identifiers, file names, addresses: an underscore, an inner dot,
    // slash, at sign or colon, or digits right after letters ("x509").
    // Model numbers ("Т-34", "ВАЗ-2101") are no code.
    static bool isCodeLike(const QString& word);
    // The word mixes the alphabets only where the page really does: within
    // each part of a model number ("МиГ-29SMT") and within any other word,
    // look-alike letters take the alphabet of the part's other letters
    // (`preferred` when they do not tell).
    static QString unify(const QString& word, Alphabet preferred);
    // Where a code-like reading replaces another, "1", "l", "I", "0", "O"
    // stay as the page reading had them: which of these shapes a glyph is
    // is the recogniser's call, never a dictionary's.
    static QString keepAmbiguousShapes(const QString& chosen, const QString& page);
    // For each character of `a`, the index of the character of `b` it pairs
    // with in a cheapest edit of `a` into `b` (-1 for none); `same` says
    // which characters match.
    static std::vector<int> pairCharacters(const QString& a, const QString& b,
                                           const std::function<bool(QChar, QChar)>& same);

private:
    struct Context
    {
        Alphabet alphabet = Alphabet::None;
        bool clear = false; // the neighbours agree, not just lean
        bool midSentence = false;
    };
    static Alphabet expectedAlphabet(const Word& word, const Context& context);
    std::vector<Context> contexts(const std::vector<Word>& words) const;
    bool needsRereading(const Word& word, const Context& context) const;
    Choice withoutRereading(const Word& word, const Context& context) const;
    Choice fromReadings(const Word& word, const Context& context, const std::optional<Reading>& latin,
                        const std::optional<Reading>& cyrillic) const;
    bool inDictionary(const QString& text, Alphabet alphabet) const;

    Dictionary m_dictionary;
    Reader m_reader;
    int m_threshold;
};

} // namespace vorlix::engine
