/*
 * Draws test pages of Russian, English or mixed paragraphs onto an A4 image at 300 dpi, and scores
 * how often recognised text puts letters of the wrong alphabet into a word. make picks a paragraph
 * set. parse splits each paragraph's small markup into words made of styled pieces. drawParagraph
 * lays those pieces out with wrapping and keeps the plain text it printed, which becomes the
 * fixture's expected text. alphabetScore later aligns that text with a recogniser's output
 * character by character through shapeOf, so that Cyrillic and Latin look-alikes pair up.
 */
#include "AlphabetPages.h"

#include "engine/AlphabetResolver.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Used both as the page resolution and for the image's dots per meter: 300 / 0.0254 rounds to
// 11811.
constexpr int Dpi = 300;
constexpr int Width = 2480; // A4 at 300 dpi
constexpr int Height = 3508;
constexpr int Left = 200;
constexpr int Right = Width - 200;

// Paragraphs in a small markup: {i:...} italic, {m:...} monospace,
// {u:...} underlined, {s:...} sans-serif, the rest plain serif type.
const char* const RussianWithEnglishText[] = {
    "Поле name задаёт имя пакета, поле maintainer называет сопровождающего, а значение none "
    "отключает проверку подписи. Пакеты собираются для Debian и Ubuntu, исходный код лежит на GitHub.",
    "Если ключ root не задан, программа берёт каталог home пользователя; режим open разрешает "
    "чтение, режим close его запрещает, а флаг true или false включает журнал.",
    "Функция {i:reverse} переворачивает список, {i:regexp} ищет совпадения по шаблону, а цикл "
    "{i:for} обходит все элементы. Правила оформления описал {i:Richard Stallman} в своём руководстве.",
    "Выполните {m:git commit --amend}, затем {m:make install}. Структура {m:asn1_node} объявлена в "
    "файле {m:libtasn1.h}, класс {m:ConfigParser} читает {m:settings.ini}, а функция "
    "{m:x509_crl_init} вызывается один раз.",
    "Команда {m:grep} ищет строки, {m:sed} их заменяет, а {m:top} показывает процессы; "
    "для копирования по сети служат {m:scp} и {m:rsync}, а задания по расписанию запускает {m:cron}.",
    "{s:Флаг true включает журнал, а false его отключает; цикл for повторяет шаг, пока ключ "
    "reverse не задан, а шаблон regexp не пуст.}",
    "Подробности есть на странице {u:www.vorlix.org/docs} и в книге {u:Linux Kernel Development}; "
    "вопросы присылайте по адресу {u:help@vorlix.org} или в канал {u:Release Notes}.",
    "Танк Т-34 стоит в музее с 1975 года, рядом выставлена модель ВАЗ-2101 и полевая кухня.",
};

const char* const EnglishText[] = {
    "The configuration parser reads every section of the file and turns it into a dictionary. "
    "Use the {m:--verbose} option to print each step; the {m:ConfigParser} class also accepts a "
    "custom delimiter and a default section.",
    "None of the options are required, and the name of a section may contain spaces. Contact the "
    "maintainer before you reverse a change, and keep the {i:regular expression} in the comment "
    "next to the rule.",
    "The scanner opens the cover, moves the carriage across the glass and sends every row to the "
    "computer as soon as it is ready.",
    "Set {m:conf} to the path of the EC-ConfigParser file; a copy of each page goes to the {i:cache}, "
    "and the {i:scope} option names the pages to keep.",
};

const char* const RussianText[] = {
    "Сорок лет назад в этом городе открыли первую школу. Рукописи хранятся в архиве, а копии "
    "переданы в местный музей вместе с картой района.",
    "Сахар, мука и соль поступали по реке, а зимой их везли на санях. Каждую весну купцы "
    "собирались на ярмарку у старого моста.",
    "Отчёт о работе составлен в марте и проверен тремя сотрудниками, которые сверили все "
    "расходы с накладными.",
};

// parse maps the markup letters i, m, s and u to Italic, Mono, Sans and Underlined, and maps text
// outside tags to Plain.
enum class Style { Plain, Sans, Italic, Mono, Underlined };

QFont fontFor(Style style)
{
    QFont f(style == Style::Mono ? QStringLiteral("DejaVu Sans Mono")
            : style == Style::Sans ? QStringLiteral("DejaVu Sans")
                                   : QStringLiteral("DejaVu Serif"));
    // At 300 dpi, 50 pixels is 50 × 72 / 300 = 12 points, and the 46-pixel code type is about 11
    // points.
    f.setPixelSize(style == Style::Mono ? 46 : 50); // 12 pt, code a size smaller
    f.setItalic(style == Style::Italic);
    f.setUnderline(style == Style::Underlined);
    return f;
}

// A piece of a printed word in one type; a word set partly in code type
// ("{m:asn1_node}," with its comma) is several pieces.
struct Piece
{
    QString text;
    Style style;
};

// The paragraph's words, each a list of pieces, from the markup.
std::vector<std::vector<Piece>> parse(const QString& markup)
{
    std::vector<std::vector<Piece>> words;
    // A tag body can hold no '}', so tags cannot nest. A brace pair with a letter outside i, m, u
    // and s stays in the text as plain characters.
    static const QRegularExpression tag(QStringLiteral("\\{([imus]):([^}]*)\\}"));
    // Set at the start and after each space, so the next non-space character opens a new word. It
    // carries across calls of add, so a tag that follows a word with no space between continues
    // that word.
    bool blank = true;
    auto add = [&](const QString& text, Style style) {
        for (const QChar c : text) {
            if (c == QLatin1Char(' ')) {
                blank = true;
                continue;
            }
            if (blank)
                words.emplace_back();
            // When blank is false, an earlier character has already opened a word and a piece for
            // back() to refer to. For "{m:libtasn1.h}, класс", the comma continues the Mono word
            // as a Plain piece, and "класс" opens a new word.
            if (blank || words.back().back().style != style)
                words.back().push_back({QString(), style});
            words.back().back().text += c;
            blank = false;
        }
    };
    int pos = 0;
    for (auto it = tag.globalMatch(markup); it.hasNext();) {
        const auto m = it.next();
        // The plain text between the end of the previous tag and the start of this one.
        add(markup.mid(pos, m.capturedStart() - pos), Style::Plain);
        const QChar kind = m.captured(1).at(0);
        // Spaces inside a tag also split words, so "{u:Release Notes}" yields two underlined
        // words.
        add(m.captured(2), kind == QLatin1Char('i')   ? Style::Italic
                           : kind == QLatin1Char('m') ? Style::Mono
                           : kind == QLatin1Char('s') ? Style::Sans
                                                      : Style::Underlined);
        pos = m.capturedEnd();
    }
    // The text after the last tag, or the whole paragraph when it has no tag.
    add(markup.mid(pos), Style::Plain);
    return words;
}

// Lays the paragraph out word by word, each piece in its own type, wrapping
// at the right margin; returns the text printed and moves `y` below it.
QString drawParagraph(QPainter& p, const QString& markup, int& y)
{
    // Line height, blank width and baseline all come from the plain serif type, so Mono, Sans and
    // italic pieces share one baseline at y + ascent.
    const QFontMetrics plain(fontFor(Style::Plain));
    // Adds 12 pixels of leading between lines; paragraphs get a further 40 below their last line.
    const int lineHeight = plain.lineSpacing() + 12;
    const int blank = plain.horizontalAdvance(QLatin1Char(' '));
    int x = Left;
    QStringList printed;
    Style last = Style::Plain;
    for (const auto& word : parse(markup)) {
        int width = 0;
        QString text;
        for (const Piece& piece : word) {
            width += QFontMetrics(fontFor(piece.style)).horizontalAdvance(piece.text);
            text += piece.text;
        }
        // A word wraps only when its line already holds a word, so a word wider than the line
        // starts at the left margin and runs past the right one. For example, at x = 2100 with a
        // 20-pixel blank, a 170-pixel word would end at 2290, past 2280, and moves down.
        if (x > Left && x + blank + width > Right) {
            x = Left;
            y += lineHeight;
        } else if (x > Left) {
            // Underlined phrases are underlined across their blanks too.
            if (last == Style::Underlined && word.front().style == Style::Underlined) {
                // The blank is drawn as a space in the underlined type, so the underline runs on
                // between two underlined words. x still advances by the plain blank width.
                p.setFont(fontFor(Style::Underlined));
                p.drawText(x, y + plain.ascent(), QStringLiteral(" "));
            }
            x += blank;
        }
        for (const Piece& piece : word) {
            const QFont font = fontFor(piece.style);
            p.setFont(font);
            p.drawText(x, y + plain.ascent(), piece.text);
            x += QFontMetrics(font).horizontalAdvance(piece.text);
        }
        // The style of the word's last piece decides whether the next blank is underlined.
        last = word.back().style;
        printed << text;
    }
    // Leaves y below the paragraph: one line height for its last line plus a 40-pixel gap.
    y += lineHeight + 40;
    // Joins the words with single spaces and leaves out the markup; make keeps this as the
    // expected text.
    return printed.join(QLatin1Char(' '));
}

// A character as the eye sees it: letters of either alphabet that look
// alike, or that a recogniser of the other alphabet reads for them, and
// the digits standing in for letters, become one character.
QChar shapeOf(QChar c)
{
    // Lower-case pairs, looked up after lowering. Several Cyrillic letters share a Latin target,
    // such as п and л both becoming n.
    static const char16_t pairs[][2] = {
        {u'а', u'a'}, {u'е', u'e'}, {u'о', u'o'}, {u'р', u'p'}, {u'с', u'c'}, {u'у', u'y'}, {u'х', u'x'},
        {u'к', u'k'}, {u'м', u'm'}, {u'т', u'm'}, {u'п', u'n'}, {u'л', u'n'}, {u'г', u'r'}, {u'и', u'u'},
        {u'з', u's'}, {u'д', u'g'}, {u'ь', u'b'}, {u'в', u'b'}, {u'н', u'h'}, {u'5', u's'}, {u'0', u'o'},
        {u'1', u'l'}, {u'6', u'b'},
    };
    static const char16_t capitals[][2] = {
        {u'А', u'a'}, {u'В', u'b'}, {u'Е', u'e'}, {u'К', u'k'}, {u'М', u'm'}, {u'Н', u'h'}, {u'О', u'o'},
        {u'Р', u'p'}, {u'С', u'c'}, {u'Т', u't'}, {u'Х', u'x'}, {u'У', u'y'},
    };
    // Capitals are matched before lowering because some map apart from their lower case: Т becomes
    // t, while т becomes m.
    for (const auto& pair : capitals)
        if (c.unicode() == pair[0])
            return QChar(pair[1]);
    const QChar lower = c.toLower();
    for (const auto& pair : pairs)
        if (lower.unicode() == pair[0])
            return QChar(pair[1]);
    // Any other character is only lowered, so N and n compare equal.
    return lower;
}

} // namespace

AlphabetPages::Fixture AlphabetPages::make(Kind kind)
{
    Fixture fx;
    fx.kind = kind;
    QImage img(Width, Height, QImage::Format_RGB32);
    img.fill(Qt::white);
    img.setDotsPerMeterX(qRound(Dpi / 0.0254));
    img.setDotsPerMeterY(qRound(Dpi / 0.0254));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    const char* const* paragraphs = nullptr;
    int count = 0;
    switch (kind) {
    case RussianWithEnglish:
        fx.name = QStringLiteral("russian-with-english");
        paragraphs = RussianWithEnglishText;
        count = int(std::size(RussianWithEnglishText));
        break;
    case EnglishOnly:
        fx.name = QStringLiteral("english-only");
        paragraphs = EnglishText;
        count = int(std::size(EnglishText));
        break;
    case RussianOnly:
        fx.name = QStringLiteral("russian-only");
        paragraphs = RussianText;
        count = int(std::size(RussianText));
        break;
    }
    // The first line starts 250 pixels from the top, and each drawParagraph call moves y past its
    // paragraph.
    int y = 250;
    QStringList printed;
    for (int i = 0; i < count; ++i)
        printed << drawParagraph(p, QString::fromUtf8(paragraphs[i]), y);
    p.end();
    // Only the printed part of the page: recognition time goes to the text.
    fx.image = img.copy(0, 0, Width, std::min(Height, y + 200));
    // The cropped image gets the same 11811 dots per meter as the page it was cut from.
    fx.image.setDotsPerMeterX(qRound(Dpi / 0.0254));
    fx.image.setDotsPerMeterY(qRound(Dpi / 0.0254));
    // One line per paragraph, each holding the paragraph's words separated by single spaces.
    fx.text = printed.join(QLatin1Char('\n'));
    return fx;
}

std::vector<AlphabetPages::Fixture> AlphabetPages::all()
{
    return {make(RussianWithEnglish), make(EnglishOnly), make(RussianOnly)};
}

AlphabetPages::Alphabet AlphabetPages::alphabetOf(const QString& word)
{
    bool latin = false, cyrillic = false;
    for (const QChar c : word) {
        // Digits, hyphens and punctuation are skipped, so "Т-34" is Cyrillic and "1975" is None.
        if (!c.isLetter())
            continue;
        if (c.script() == QChar::Script_Latin)
            latin = true;
        else if (c.script() == QChar::Script_Cyrillic)
            cyrillic = true;
    }
    // Holds both when a word mixes the alphabets and when it has letters of neither.
    if (latin == cyrillic)
        return Alphabet::None;
    return latin ? Alphabet::Latin : Alphabet::Cyrillic;
}

AlphabetPages::AlphabetScore AlphabetPages::alphabetScore(const QString& expected, const QString& recognised)
{
    // Pair the characters of the two texts by their shapes (an edit-distance
    // alignment), so that a word split, joined or read in look-alikes still
    // finds what was read for it.
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // After this, both texts use single spaces, and the spaces in a are the word boundaries used
    // below.
    const QString a = expected.simplified(), b = QString(recognised).replace(blanks, QStringLiteral(" ")).trimmed();
    const int n = a.size();
    // For each printed character, the one read for it.
    const std::vector<int> pairs = vorlix::engine::AlphabetResolver::pairCharacters(
        a, b, [](QChar x, QChar y) { return shapeOf(x) == shapeOf(y); });
    // read[i] is the character read for a[i], or a null QChar where pairCharacters gives a
    // negative index.
    std::vector<QChar> read(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        if (pairs[size_t(i)] >= 0)
            read[size_t(i)] = b.at(pairs[size_t(i)]);
    AlphabetScore score;
    // Walks a word by word from space to space; the last word ends at n.
    for (int start = 0; start < n;) {
        int end = a.indexOf(QLatin1Char(' '), start);
        if (end < 0)
            end = n;
        const QString word = a.mid(start, end - start);
        const Alphabet printed = alphabetOf(word);
        // Words without letters, or with letters of both alphabets, count toward neither paired
        // nor wrong.
        if (printed != Alphabet::None) {
            // A word counts when at least half of its letters were read.
            int letters = 0, found = 0;
            bool wrong = false;
            QString got;
            for (int i = start; i < end; ++i) {
                const QChar r = read[size_t(i)];
                // got collects every character read for the word, punctuation included, for the
                // message.
                if (!r.isNull())
                    got += r;
                if (!a.at(i).isLetter())
                    continue;
                ++letters;
                // Shapes are compared, so a look-alike from the other alphabet counts as read. For
                // "name" read as "пате", п, а, т and е map to n, a, m and e, giving 4 of 4.
                if (!r.isNull() && shapeOf(r) == shapeOf(a.at(i)))
                    ++found;
                // Only letter positions can mark a word wrong. A digit has no alphabet, so a 0
                // read for о counts as found but not as wrong.
                wrong = wrong || (!r.isNull() && alphabetOf(QString(r)) != Alphabet::None && alphabetOf(QString(r)) != printed);
            }
            // A 5-letter word needs 3 letters found, since 2 × 2 = 4 < 5.
            if (found * 2 >= letters) {
                ++score.paired;
                if (wrong) {
                    // In the example above, "name" is paired and wrong, and "name -> пате" is
                    // added to wrongPairs.
                    ++score.wrong;
                    score.wrongPairs << word + QStringLiteral(" -> ") + got;
                }
            }
        }
        // Steps over the space; after the last word, start becomes n + 1 and the loop ends.
        start = end + 1;
    }
    return score;
}
