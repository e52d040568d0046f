#include "engine/AlphabetResolver.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>

namespace vorlix::engine {

namespace {

using Alphabet = AlphabetResolver::Alphabet;

// Letters drawn alike in both alphabets: Cyrillic, Latin. Letters of
// Cyrillic alphabets other than Russian ("і", "ѕ") are left out: a Latin
// word in a Russian text must not turn into them.
const char16_t Twins[][2] = {
    {u'А', u'A'}, {u'В', u'B'}, {u'Е', u'E'}, {u'К', u'K'}, {u'М', u'M'}, {u'Н', u'H'}, {u'О', u'O'},
    {u'Р', u'P'}, {u'С', u'C'}, {u'Т', u'T'}, {u'Х', u'X'}, {u'а', u'a'}, {u'е', u'e'}, {u'о', u'o'},
    {u'р', u'p'}, {u'с', u'c'}, {u'у', u'y'}, {u'х', u'x'},
};

// Latin capitals that, drawn only as tall as lower-case letters, are these
// Cyrillic lower-case letters.
const char16_t SmallCapitals[][2] = {
    {u'B', u'в'}, {u'H', u'н'}, {u'M', u'м'}, {u'T', u'т'}, {u'K', u'к'},
    {u'A', u'а'}, {u'E', u'е'}, {u'O', u'о'}, {u'P', u'р'}, {u'C', u'с'}, {u'X', u'х'},
};

// Cyrillic letters the Russian model does not use when it misreads Latin
// print: a word with one of them was Cyrillic on the page.
const QString CyrillicOnlyShapes = QStringLiteral("жлцчщъыэюяёй");

// Characters that betray a misreading when they stick to letters: the
// recogniser's way of reading a glyph of the other alphabet ("{гие" for
// "true", "геуег5е" for "reverse").
const QString MisreadMarks = QStringLiteral("{}|$[]");

// The page reading's alphabet is kept when the evidence differs by less.
constexpr float DictionaryWeight = 6;
constexpr float ContextWeight = 4;
constexpr float PageWeight = 2;
constexpr float SplitPenalty = 5;
constexpr float MisreadPenalty = 6;
// A change with a smaller lead than this is flagged for review.
constexpr float ClearLead = 8;
// Below this the page reading is doubtful whatever else it has for it.
constexpr float LowConfidence = 70;
// A dictionary word this sure and long is no misreading of the other alphabet.
constexpr float SureConfidence = 85;
constexpr int SureLength = 4;

QChar twinOf(QChar c, Alphabet target)
{
    for (const auto& pair : Twins) {
        if (target == Alphabet::Latin && c.unicode() == pair[0])
            return QChar(pair[1]);
        if (target == Alphabet::Cyrillic && c.unicode() == pair[1])
            return QChar(pair[0]);
    }
    return QChar();
}

bool hasTwin(QChar c)
{
    return !twinOf(c, Alphabet::Latin).isNull() || !twinOf(c, Alphabet::Cyrillic).isNull();
}

Alphabet opposite(Alphabet a)
{
    return a == Alphabet::Latin ? Alphabet::Cyrillic : a == Alphabet::Cyrillic ? Alphabet::Latin : Alphabet::None;
}

int letterCount(const QString& word)
{
    return int(std::count_if(word.begin(), word.end(), [](QChar c) { return c.isLetter(); }));
}

// The word without the punctuation around it.
QString core(const QString& word)
{
    int first = 0, last = word.size() - 1;
    while (first <= last && !word.at(first).isLetterOrNumber())
        ++first;
    while (last >= first && !word.at(last).isLetterOrNumber())
        --last;
    return word.mid(first, last - first + 1);
}

// Letters and digits joined by a hyphen: "Т-34", "ВАЗ-2101", "МиГ-29SMT".
bool isModelNumber(const QString& word)
{
    static const QRegularExpression pattern(QStringLiteral("\\w-\\d|\\d-\\w"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    return word.contains(pattern);
}

// An underscore, or a dot, slash, at sign or colon inside the word: an
// identifier, a file name or an address.
bool hasCodeMarks(const QString& word)
{
    const QString w = core(word);
    if (w.contains(QLatin1Char('_')))
        return true;
    static const QString inner = QStringLiteral("./\\@:");
    for (int i = 1; i + 1 < w.size(); ++i)
        if (inner.contains(w.at(i)))
            return true;
    return false;
}

bool looksMisread(const QString& word)
{
    for (int i = 0; i < word.size(); ++i) {
        const QChar c = word.at(i);
        const bool letterBefore = i > 0 && word.at(i - 1).isLetter();
        const bool letterAfter = i + 1 < word.size() && word.at(i + 1).isLetter();
        if (MisreadMarks.contains(c) && (letterBefore || letterAfter))
            return true;
        if (c.isDigit() && letterBefore && letterAfter)
            return true;
    }
    return false;
}

bool hasDigitByLetter(const QString& word)
{
    for (int i = 1; i < word.size(); ++i)
        if (word.at(i).isDigit() != word.at(i - 1).isDigit() && (word.at(i).isLetter() || word.at(i - 1).isLetter()))
            return true;
    return false;
}

// Lower case followed by a capital more than once: "NpOBepKy" is a Russian
// word read with Latin letters, "ConfigParser" is a name.
bool capitalsInside(const QString& word)
{
    int humps = 0;
    for (int i = 1; i < word.size(); ++i)
        humps += word.at(i - 1).isLower() && word.at(i).isUpper();
    return humps >= 2;
}

// Which of the shapes that digits and letters share a character has.
QChar ambiguousShape(QChar c)
{
    static const QString ones = QStringLiteral("1lI|іІ");
    static const QString zeros = QStringLiteral("0OoОо");
    if (ones.contains(c))
        return QLatin1Char('1');
    if (zeros.contains(c))
        return QLatin1Char('0');
    return QChar();
}

QChar comparable(QChar c)
{
    const QChar shape = ambiguousShape(c);
    if (!shape.isNull())
        return shape;
    const QChar twin = twinOf(c, Alphabet::Latin);
    return (twin.isNull() ? c : twin).toLower();
}

} // namespace

AlphabetResolver::AlphabetResolver(Dictionary dictionary, Reader reader, int suspiciousThreshold)
    : m_dictionary(std::move(dictionary)), m_reader(std::move(reader)), m_threshold(suspiciousThreshold)
{
}

AlphabetResolver::Alphabet AlphabetResolver::alphabetOf(QChar c)
{
    if (!c.isLetter())
        return Alphabet::None;
    switch (c.script()) {
    case QChar::Script_Latin:
        return Alphabet::Latin;
    case QChar::Script_Cyrillic:
        return Alphabet::Cyrillic;
    default:
        return Alphabet::None;
    }
}

AlphabetResolver::Alphabet AlphabetResolver::alphabetOf(const QString& word)
{
    bool latin = false, cyrillic = false;
    for (const QChar c : word) {
        const Alphabet a = alphabetOf(c);
        latin = latin || a == Alphabet::Latin;
        cyrillic = cyrillic || a == Alphabet::Cyrillic;
    }
    if (latin == cyrillic)
        return Alphabet::None;
    return latin ? Alphabet::Latin : Alphabet::Cyrillic;
}

AlphabetResolver::Alphabet AlphabetResolver::alphabetOfLanguage(const QString& dataCode)
{
    static const QStringList cyrillic =
        QStringLiteral("rus ukr bel bul srp mkd kaz kir tat tgk mon uzb_cyrl aze_cyrl").split(QLatin1Char(' '));
    static const QStringList latin =
        QStringLiteral("eng deu fra spa ita pol ces slk slv hrv srp_latn hun ron nld dan swe nor fin est lav lit "
                       "isl gle tur uzb aze por lat afr sqi ind vie enm frm ita_old spa_old eus cat glg mlt msa "
                       "cym bre cos fao fry oci que swa tgl gla sun mri ton epo")
            .split(QLatin1Char(' '));
    if (cyrillic.contains(dataCode))
        return Alphabet::Cyrillic;
    if (latin.contains(dataCode))
        return Alphabet::Latin;
    return Alphabet::None;
}

QString AlphabetResolver::toAlphabet(const QString& word, Alphabet target, const std::vector<bool>& smallCapitals)
{
    QString out = word;
    for (int i = 0; i < out.size(); ++i) {
        const QChar c = out.at(i);
        if (target == Alphabet::Cyrillic && size_t(i) < smallCapitals.size() && smallCapitals[size_t(i)]) {
            const auto it = std::find_if(std::begin(SmallCapitals), std::end(SmallCapitals),
                                         [c](const auto& pair) { return c.unicode() == pair[0]; });
            if (it != std::end(SmallCapitals)) {
                out[i] = QChar((*it)[1]);
                continue;
            }
        }
        const QChar twin = twinOf(c, target);
        if (!twin.isNull())
            out[i] = twin;
    }
    return out;
}

bool AlphabetResolver::isLookAlikeOnly(const QString& word)
{
    bool letters = false;
    for (const QChar c : word) {
        if (!c.isLetter())
            continue;
        if (!hasTwin(c))
            return false;
        letters = true;
    }
    return letters;
}

bool AlphabetResolver::isCodeLike(const QString& word)
{
    if (hasCodeMarks(word))
        return true;
    const QString w = core(word);
    if (isModelNumber(w))
        return false;
    // Digits that follow letters and end the word or a part of it: "x509",
    // "ext4". Digits between letters are a misreading ("геуег5е").
    for (int i = 1; i < w.size(); ++i)
        if (w.at(i).isDigit() && w.at(i - 1).isLetter()) {
            int j = i;
            while (j < w.size() && w.at(j).isDigit())
                ++j;
            if (j == w.size() || !w.at(j).isLetter())
                return true;
        }
    return false;
}

QString AlphabetResolver::unify(const QString& word, Alphabet preferred)
{
    // A model number's parts may each have their own alphabet.
    const bool parts = isModelNumber(word);
    QString out;
    int start = 0;
    while (start <= word.size()) {
        int end = parts ? word.indexOf(QLatin1Char('-'), start) : -1;
        if (end < 0)
            end = word.size();
        const QString part = word.mid(start, end - start);
        int latin = 0, cyrillic = 0, latinTwins = 0, cyrillicTwins = 0;
        for (const QChar c : part) {
            const Alphabet a = alphabetOf(c);
            const bool twin = hasTwin(c);
            if (a == Alphabet::Latin)
                ++(twin ? latinTwins : latin);
            else if (a == Alphabet::Cyrillic)
                ++(twin ? cyrillicTwins : cyrillic);
        }
        Alphabet target = Alphabet::None;
        if (latin != cyrillic)
            target = latin > cyrillic ? Alphabet::Latin : Alphabet::Cyrillic;
        else if (latin + latinTwins > 0 && cyrillic + cyrillicTwins > 0)
            target = preferred != Alphabet::None ? preferred
                                                 : (latin + latinTwins >= cyrillic + cyrillicTwins ? Alphabet::Latin
                                                                                                   : Alphabet::Cyrillic);
        out += target == Alphabet::None ? part : toAlphabet(part, target);
        if (end < word.size())
            out += word.at(end);
        start = end + 1;
    }
    return out;
}

std::vector<int> AlphabetResolver::pairCharacters(const QString& a, const QString& b,
                                                  const std::function<bool(QChar, QChar)>& same)
{
    // Edit distances of all beginnings, then back from the ends along a
    // cheapest path; a character paired with one of the other text sits on a
    // diagonal step.
    const int n = a.size(), m = b.size();
    std::vector<std::vector<int>> cost(size_t(n) + 1, std::vector<int>(size_t(m) + 1, 0));
    auto step = [&](int i, int j) { return same(a.at(i - 1), b.at(j - 1)) ? 0 : 1; };
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= m; ++j)
            cost[size_t(i)][size_t(j)] =
                i == 0 || j == 0 ? i + j
                                 : std::min({cost[size_t(i) - 1][size_t(j)] + 1, cost[size_t(i)][size_t(j) - 1] + 1,
                                             cost[size_t(i) - 1][size_t(j) - 1] + step(i, j)});
    std::vector<int> pairs(size_t(n), -1);
    for (int i = n, j = m; i > 0 && j > 0;) {
        if (cost[size_t(i)][size_t(j)] == cost[size_t(i) - 1][size_t(j) - 1] + step(i, j)) {
            pairs[size_t(i) - 1] = j - 1;
            --i;
            --j;
        } else if (cost[size_t(i)][size_t(j)] == cost[size_t(i) - 1][size_t(j)] + 1) {
            --i;
        } else {
            --j;
        }
    }
    return pairs;
}

QString AlphabetResolver::keepAmbiguousShapes(const QString& chosen, const QString& page)
{
    Alphabet alphabet = alphabetOf(chosen);
    if (alphabet == Alphabet::None)
        alphabet = Alphabet::Latin;
    const std::vector<int> pairs =
        pairCharacters(chosen, page, [](QChar x, QChar y) { return comparable(x) == comparable(y); });
    QString out = chosen;
    for (int i = 0; i < chosen.size(); ++i) {
        const int j = pairs[size_t(i)];
        const QChar shape = ambiguousShape(chosen.at(i));
        if (j < 0 || shape.isNull() || shape != ambiguousShape(page.at(j)))
            continue;
        const QChar twin = twinOf(page.at(j), alphabet);
        out[i] = twin.isNull() ? page.at(j) : twin;
    }
    return out;
}

AlphabetResolver::Alphabet AlphabetResolver::expectedAlphabet(const Word& word, const Context& context)
{
    // Identifiers, file names and addresses are written in Latin letters.
    return word.monospace || isCodeLike(word.page.text) ? Alphabet::Latin : context.alphabet;
}

bool AlphabetResolver::inDictionary(const QString& text, Alphabet alphabet) const
{
    const QString w = core(text);
    return !w.isEmpty() && alphabetOf(w) == alphabet && m_dictionary && m_dictionary(w, alphabet);
}

std::vector<AlphabetResolver::Context> AlphabetResolver::contexts(const std::vector<Word>& words) const
{
    // What each word says of its neighbours: the alphabet of a word with
    // letters that tell it, weighed more when it is a word of its language.
    // Code says nothing of the text around it.
    std::vector<float> says(words.size(), 0.0f);
    for (size_t i = 0; i < words.size(); ++i) {
        const QString& text = words[i].page.text;
        const Alphabet a = alphabetOf(text);
        if (a == Alphabet::None || letterCount(text) < 2 || isLookAlikeOnly(text) || words[i].monospace
            || isCodeLike(text))
            continue;
        says[i] = (inDictionary(text, a) ? 2.0f : 1.0f) * (a == Alphabet::Latin ? 1.0f : -1.0f);
    }
    // The paragraph as a whole, for words whose neighbours do not agree.
    std::map<int, std::pair<float, float>> paragraphs; // lean, total
    for (size_t i = 0; i < words.size(); ++i) {
        paragraphs[words[i].paragraph].first += says[i];
        paragraphs[words[i].paragraph].second += std::abs(says[i]);
    }
    constexpr int Reach = 4;
    static const QString sentenceEnds = QStringLiteral(".!?…");
    std::vector<Context> out(words.size());
    for (size_t i = 0; i < words.size(); ++i) {
        float lean = 0, total = 0;
        for (int d = 1; d <= Reach; ++d)
            for (const long j : {long(i) - d, long(i) + d}) {
                if (j < 0 || size_t(j) >= words.size() || words[size_t(j)].paragraph != words[i].paragraph)
                    continue;
                lean += says[size_t(j)] / float(d);
                total += std::abs(says[size_t(j)]) / float(d);
            }
        const bool first = i == 0 || words[i - 1].paragraph != words[i].paragraph;
        out[i].midSentence = !first && !words[i - 1].page.text.isEmpty()
                             && !sentenceEnds.contains(words[i - 1].page.text.back());
        if (total > 0 && std::abs(lean) >= 0.25f * total) {
            out[i].alphabet = lean > 0 ? Alphabet::Latin : Alphabet::Cyrillic;
            out[i].clear = std::abs(lean) >= 0.6f * total && total >= 1.0f;
        } else {
            const auto& [paragraphLean, paragraphTotal] = paragraphs[words[i].paragraph];
            if (paragraphTotal > 0 && std::abs(paragraphLean) >= 0.5f * paragraphTotal)
                out[i].alphabet = paragraphLean > 0 ? Alphabet::Latin : Alphabet::Cyrillic;
        }
    }
    return out;
}

bool AlphabetResolver::needsRereading(const Word& word, const Context& context) const
{
    const QString& text = word.page.text;
    const Alphabet own = alphabetOf(text);
    if (own == Alphabet::None)
        return false;
    const bool code = word.monospace || isCodeLike(text);
    if (!code && looksMisread(text))
        return true;
    const Alphabet expected = expectedAlphabet(word, context);
    // The shapes of such a word say nothing a second reading could add,
    // unless the reading itself is poor or has digits that may be letters
    // of the other alphabet ("BA3-2101" for "ВАЗ-2101").
    if (isLookAlikeOnly(text))
        return word.page.confidence < LowConfidence
               || (!code && expected != Alphabet::None && expected != own && hasDigitByLetter(text));
    const bool dictionary = !code && inDictionary(text, own);
    if (expected != Alphabet::None && expected != own)
        return !(dictionary && letterCount(text) >= SureLength && word.page.confidence >= SureConfidence);
    // A Latin lower-case "f", "r" or "t" has no Cyrillic twin: the Russian
    // model reads it as a capital ("Гог" for "for"). A short capitalised
    // word inside a sentence may be such a word even if it is Russian too.
    if (dictionary && own == Alphabet::Cyrillic && context.midSentence && letterCount(text) <= 3
        && core(text).front().isUpper() && core(text) != core(text).toUpper())
        return true;
    if (dictionary)
        return false;
    if (word.page.confidence < LowConfidence)
        return true;
    if (code)
        return false;
    // Not a word of its language where its alphabet is expected: a name,
    // a rare word, or a word of the other alphabet misread.
    if (own == Alphabet::Cyrillic)
        return std::none_of(text.begin(), text.end(), [](QChar c) { return CyrillicOnlyShapes.contains(c); });
    return word.page.confidence < SureConfidence || capitalsInside(text);
}

AlphabetResolver::Choice AlphabetResolver::withoutRereading(const Word& word, const Context& context) const
{
    const QString& text = word.page.text;
    const Alphabet own = alphabetOf(text);
    Choice choice;
    choice.text = text;
    if (own == Alphabet::None) {
        choice.text = unify(text, word.page.alphabet);
    } else if (isLookAlikeOnly(text)) {
        // Only the word's size, the dictionaries and the neighbours can tell.
        const bool code = word.monospace || isCodeLike(text);
        const Alphabet other = opposite(own);
        Alphabet target = own;
        bool sure = false;
        if (own == Alphabet::Latin
            && std::any_of(word.smallCapitals.begin(), word.smallCapitals.end(), [](bool b) { return b; })) {
            target = Alphabet::Cyrillic;
            sure = true;
        } else if (!code && letterCount(text) >= 2) {
            const bool ownWord = inDictionary(text, own);
            const bool otherWord = inDictionary(toAlphabet(text, other), other);
            if (ownWord != otherWord) {
                target = ownWord ? own : other;
                sure = true;
            }
        }
        if (!sure) {
            const Alphabet expected = expectedAlphabet(word, context);
            if (expected != Alphabet::None) {
                target = expected;
                sure = code || context.clear;
            }
        }
        choice.text = toAlphabet(text, target, word.smallCapitals);
        choice.suspicious = !sure || (m_threshold > 0 && word.page.confidence < m_threshold);
    }
    choice.text = unify(choice.text, alphabetOf(choice.text) == Alphabet::None ? own : alphabetOf(choice.text));
    choice.changed = choice.text != text;
    choice.suspicious = choice.changed && choice.suspicious && m_threshold > 0;
    return choice;
}

AlphabetResolver::Choice AlphabetResolver::fromReadings(const Word& word, const Context& context,
                                                        const std::optional<Reading>& latin,
                                                        const std::optional<Reading>& cyrillic) const
{
    const QString& text = word.page.text;
    const Alphabet own = alphabetOf(text);
    const bool code = word.monospace || isCodeLike(text);
    const Alphabet expected = expectedAlphabet(word, context);
    auto score = [&](const std::optional<Reading>& r, Alphabet a) {
        if (!r || alphabetOf(r->text) != a)
            return -1000.0f;
        float s = r->confidence;
        if (!code && inDictionary(r->text, a))
            s += DictionaryWeight;
        if (expected == a)
            s += ContextWeight;
        if (own == a)
            s += PageWeight;
        if (r->text.contains(QLatin1Char(' ')) && !text.contains(QLatin1Char(' ')))
            s -= SplitPenalty;
        if (!code && looksMisread(r->text))
            s -= MisreadPenalty;
        return s;
    };
    const float latinScore = score(latin, Alphabet::Latin), cyrillicScore = score(cyrillic, Alphabet::Cyrillic);
    const Alphabet chosen = latinScore == cyrillicScore ? own
                            : latinScore > cyrillicScore ? Alphabet::Latin
                                                         : Alphabet::Cyrillic;
    if (chosen == own || std::max(latinScore, cyrillicScore) <= -1000.0f)
        return withoutRereading(word, context);
    const Reading& reading = chosen == Alphabet::Latin ? *latin : *cyrillic;
    Choice choice;
    // The page reading saw the whole line: where it has the same letters,
    // its case and punctuation are the better ones.
    const QString mapped = toAlphabet(text, chosen, word.smallCapitals);
    choice.text = alphabetOf(mapped) == chosen && mapped.toLower() == reading.text.toLower() ? mapped : reading.text;
    if (code)
        choice.text = keepAmbiguousShapes(choice.text, text);
    choice.text = unify(choice.text, chosen);
    choice.changed = choice.text != text;
    choice.suspicious = choice.changed && m_threshold > 0
                        && (reading.confidence < m_threshold || std::abs(latinScore - cyrillicScore) < ClearLead);
    return choice;
}

std::vector<AlphabetResolver::Choice> AlphabetResolver::resolve(const std::vector<Word>& words) const
{
    // Words whose shapes tell their alphabet first; then the look-alikes,
    // by neighbours as they have been decided.
    std::vector<Context> context = contexts(words);
    std::vector<std::optional<Choice>> choices(words.size());
    for (size_t i = 0; i < words.size(); ++i) {
        const Word& word = words[i];
        if (needsRereading(word, context[i]) && m_reader) {
            choices[i] = fromReadings(word, context[i], m_reader(i, Alphabet::Latin), m_reader(i, Alphabet::Cyrillic));
        } else if (!isLookAlikeOnly(word.page.text)) {
            choices[i] = withoutRereading(word, context[i]);
        }
    }
    std::vector<Word> decided = words;
    for (size_t i = 0; i < words.size(); ++i)
        if (choices[i])
            decided[i].page.text = choices[i]->text;
    context = contexts(decided);
    std::vector<Choice> out;
    out.reserve(words.size());
    for (size_t i = 0; i < words.size(); ++i) {
        out.push_back(choices[i] ? *choices[i] : withoutRereading(words[i], context[i]));
    }
    return out;
}

} // namespace vorlix::engine
