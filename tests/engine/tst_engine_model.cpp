// The page content model and the exporters, on pages built by hand.
#include "SyntheticPages.h"

#include "engine/Engine.h"
#include "engine/ErrorInfo.h"
#include "engine/HtmlExporter.h"
#include "engine/LanguageCatalog.h"
#include "engine/LinkFinder.h"
#include "engine/RunningTitles.h"
#include "engine/TextExporter.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>

using namespace vorlix::engine;

// Qt Test case class: QTest runs each private slot as a test function, and a slot ending in _data
// supplies the rows for the test of the same name, which reads them with QFETCH.
class TestEngineModel : public QObject
{
    Q_OBJECT

private slots:
    void charFormatMasks_data();
    void charFormatMasks();
    void paragraphRanges_data();
    void paragraphRanges();
    void hyperlinkSetAndRemove();
    void hyphenation_data();
    void hyphenation();
    void linkFinder_data();
    void linkFinder();
    void languages_data();
    void languages();
    void predefinedLanguages();
    void runningTitles();
    void textExport_data();
    void textExport();
    void textExportExactKeepsColumns();
    void htmlExport_data();
    void htmlExport();
    void savedWithoutWordBoxes();

private:
    // Builds the source format that the mask and range tests copy from.
    static CharFormat fullFormat();
};

// The tests assume each value set here differs from what a default CharFormat holds. Otherwise a
// copied field could not be told apart from one that was not copied.
CharFormat TestEngineModel::fullFormat()
{
    CharFormat f;
    f.setFontSize(20);
    f.setTextColor(0x112233);
    f.setBackgroundColor(0x445566);
    f.setHighlightColor(255);
    f.setBold(true);
    f.setItalic(true);
    f.setUnderline(true);
    f.setSuspicious(true);
    f.setHighlighted(true);
    return f;
}

// Each row gives the two masks passed to CharFormat::assign and the names of the fields expected
// to differ from a default format afterwards. Some rows, such as link stripping, set only the
// second mask.
void TestEngineModel::charFormatMasks_data()
{
    QTest::addColumn<uint>("mask1");
    QTest::addColumn<uint>("mask2");
    QTest::addColumn<QStringList>("changed");
    // With both masks zero nothing is copied, so every checked field must still match a default
    // format.
    QTest::newRow("nothing") << 0u << 0u << QStringList();
    QTest::newRow("highlight marks") << 0x100u << 0x100005u
                                     << QStringList{"highlightColor", "bold", "underline", "highlighted"};
    QTest::newRow("link stripping") << 0u << 0x100004u << QStringList{"underline", "bold"};
    QTest::newRow("colours and size") << 0x7u << 0u << QStringList{"textColor", "backgroundColor", "fontSize"};
    QTest::newRow("italic and suspicious") << 0u << 0xAu << QStringList{"italic", "suspicious"};
}

// Copies the fully set format into a default one under the row's masks, then checks field by field
// that exactly the listed fields changed. An unlisted change fails just as a listed field that
// stayed at its default does.
void TestEngineModel::charFormatMasks()
{
    QFETCH(uint, mask1);
    QFETCH(uint, mask2);
    QFETCH(QStringList, changed);
    const CharFormat source = fullFormat();
    CharFormat f;
    f.assign(source, mask1, mask2);
    const CharFormat plain;
    // Compares whether the field differs with whether the row names it, so the check catches both
    // a missing change and an unexpected one.
    auto check = [&](const char* name, bool differs) {
        QCOMPARE(differs, changed.contains(QLatin1String(name)));
    };
    check("fontSize", f.fontSize() != plain.fontSize());
    check("textColor", f.textColor() != plain.textColor());
    check("backgroundColor", f.backgroundColor() != plain.backgroundColor());
    check("highlightColor", f.highlightColor() != plain.highlightColor());
    // Flags are tested for true rather than against the default, which assumes a default
    // CharFormat has every flag cleared.
    check("bold", f.isBold());
    check("italic", f.isItalic());
    check("underline", f.isUnderline());
    check("suspicious", f.isSuspicious());
    check("highlighted", f.isHighlighted());
}

// These ranges are applied to the eleven-character paragraph 'Hello world'. A range is accepted
// when position >= 0, count >= 0 and position + count <= 11, so an empty range at 11 passes while
// one character at 11 does not.
void TestEngineModel::paragraphRanges_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("valid");
    QTest::newRow("whole") << 0 << 11 << true;
    QTest::newRow("last character") << 10 << 1 << true;
    QTest::newRow("empty range at end") << 11 << 0 << true;
    QTest::newRow("past end") << 11 << 1 << false;
    QTest::newRow("negative position") << -1 << 1 << false;
    QTest::newRow("negative count") << 3 << -1 << false;
    // 5 + 7 = 12 runs one character past the end.
    QTest::newRow("overlapping end") << 5 << 7 << false;
    // 1 + INT_MAX does not fit in an int; the row expects it to be rejected like any other
    // out-of-range count.
    QTest::newRow("overflowing count") << 1 << INT_MAX << false;
}

// Applies a full format and a link over the same range. On a valid range only the characters in
// [position, position + count) change. On an invalid range both calls report InvalidArgument, the
// last error text names the position, and the paragraph is left exactly as it was.
void TestEngineModel::paragraphRanges()
{
    QFETCH(int, position);
    QFETCH(int, count);
    QFETCH(bool, valid);
    Paragraph p = SyntheticPages::paragraph({QStringLiteral("Hello world")}, 0);
    // Kept to show that a rejected call changes nothing.
    const Paragraph before = p;
    // All-ones masks copy every field, so formatAt inside the range must compare equal to
    // fullFormat.
    const Result formatResult = p.setCharFormat(position, count, fullFormat(), 0xFFFFFFFF, 0xFFFFFFFF);
    const Result linkResult = p.setHyperlink(position, count, Hyperlink(QStringLiteral("http://x.org")));
    if (valid) {
        QCOMPARE(formatResult, result::Ok);
        QCOMPARE(linkResult, result::Ok);
        for (int i = 0; i < p.length(); ++i) {
            // For example, position 10 with count 1 marks only index 10, the final 'd'.
            const bool inside = i >= position && i < position + count;
            QCOMPARE(p.formatAt(i) == fullFormat(), inside);
            QCOMPARE(p.linkAt(i).isEmpty(), !inside);
        }
    } else {
        QCOMPARE(formatResult, result::InvalidArgument);
        QCOMPARE(linkResult, result::InvalidArgument);
        // The error text must include the offending position, for example '-1' for the
        // negative-position row.
        QVERIFY(Engine::lastErrorText().contains(QString::number(position)));
        QVERIFY(p == before);
    }
}

// In 'go to site now', indices 6 to 9 spell 'site'. A link set there must be readable inside that
// span, and setting an empty Hyperlink over the same range must remove it everywhere.
void TestEngineModel::hyperlinkSetAndRemove()
{
    Paragraph p = SyntheticPages::paragraph({QStringLiteral("go to site now")}, 0);
    QCOMPARE(p.setHyperlink(6, 4, Hyperlink(QStringLiteral("http://site.org"))), result::Ok);
    std::optional<Hyperlink> link;
    // hyperlink() reports Ok with a value inside a link, OkFalse with the optional cleared outside
    // one, and InvalidArgument for index 14, which equals the length.
    QCOMPARE(p.hyperlink(7, link), result::Ok);
    QVERIFY(link.has_value());
    QCOMPARE(link->address(), QStringLiteral("http://site.org"));
    QCOMPARE(p.hyperlink(5, link), result::OkFalse);
    QVERIFY(!link.has_value());
    QCOMPARE(p.hyperlink(14, link), result::InvalidArgument);

    // A default Hyperlink acts as removal, not as a link with an empty address.
    QCOMPARE(p.setHyperlink(6, 4, Hyperlink()), result::Ok);
    for (int i = 0; i < p.length(); ++i)
        QCOMPARE(p.hyperlink(i, link), result::OkFalse);
    CharFormat f;
    // charFormat at the length is also out of range; valid indices run from 0 to length - 1.
    QCOMPARE(p.charFormat(p.length(), f), result::InvalidArgument);
}

// Each row gives two source lines, the expected plain text with the lines joined, and the text
// export with lines kept. In the first two rows the word is rejoined without its hyphen. After a
// capital the hyphen stays and a space is added, and a dash after a blank stays as a word of its
// own.
void TestEngineModel::hyphenation_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("kept"); // lines kept, text export
    QTest::newRow("split word") << QStringList{"an inter-", "national trade"} << "an international trade"
                                << "an inter-\nnational trade";
    QTest::newRow("cyrillic") << QStringList{"перено-", "сится"} << "переносится" << "перено-\nсится";
    QTest::newRow("capital after hyphen") << QStringList{"North-", "West"} << "North- West" << "North-\nWest";
    QTest::newRow("dash after a blank") << QStringList{"wait -", "then go"} << "wait - then go" << "wait -\nthen go";
}

// Builds a page with a running-title block and one body paragraph made from the row's lines. It
// checks the joined text and each line's own text, then the text and HTML exports.
void TestEngineModel::hyphenation()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, plain);
    QFETCH(QString, kept);
    Page page = SyntheticPages::page(QStringLiteral("HEAD"), {lines});
    // The header is marked as a running title so the text export can leave it out through
    // setWriteRunningTitles(false).
    page.blocks()[0].paragraphs()[0].setRunningTitle(true);
    const Paragraph& p = page.blocks()[1].paragraphs()[0];
    QCOMPARE(p.plainText(), plain);
    // Character positions are bounded by length(), which must equal the size of text() and not of
    // plainText().
    QCOMPARE(p.length(), p.text().size());
    QCOMPARE(int(p.lines().size()), lines.size());
    QCOMPARE(p.lineText(0), lines[0]);
    QCOMPARE(p.lineText(1), lines[1]);

    TextExportParams text;
    text.setLayout(TextExportParams::Paragraphs);
    text.setWriteRunningTitles(false);
    // With lines joined, the exporter writes the plain text plus a final newline, for example 'an
    // international trade\n'.
    QCOMPARE(TextExporter::render({&page}, text), plain + "\n");
    // With lines kept, each source line ends with its own newline and any line-end hyphen stays.
    text.setJoinLines(false);
    QCOMPARE(TextExporter::render({&page}, text), kept + "\n");

    // HTML keeps the hyphen where lines are kept and hides it in flowing text.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("h.html"));
    HtmlExportParams html;
    html.setKeepLines(true);
    QCOMPARE(HtmlExporter::write({&page}, html, path), result::Ok);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString out = QString::fromUtf8(f.readAll());
    // The expected fragment is built from kept: newlines become '<br>\n', the text is
    // HTML-escaped, and the escaped '<br>' is turned back into a tag. For the first row, 'an
    // inter-<br>\nnational trade' must appear.
    QVERIFY2(out.contains(QString(kept).replace("\n", "<br>\n").toHtmlEscaped().replace("&lt;br&gt;", "<br>")),
             qPrintable(out));
}

// Expected links are written as 'start+length address', with start and length counted in
// characters of the paragraph text.
void TestEngineModel::linkFinder_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("links"); // "start+length address"
    QTest::newRow("none") << "no links here at all." << QStringList();
    // The match starts at index 4 and spans 20 characters, stopping before the final full stop.
    QTest::newRow("url before full stop") << "see https://vorlix.org/a." << QStringList{"4+20 https://vorlix.org/a"};
    QTest::newRow("www gets a scheme") << "visit www.vorlix.org, then" << QStringList{"6+14 http://www.vorlix.org"};
    // An e-mail address is stored with a mailto: prefix, and its range covers the address alone.
    QTest::newRow("e-mail") << "write ivan.petrov@mail.example.ru today"
                            << QStringList{"6+27 mailto:ivan.petrov@mail.example.ru"};
    QTest::newRow("both") << "a@b.co or http://x.org" << QStringList{"0+6 mailto:a@b.co", "10+12 http://x.org"};
}

// Runs LinkFinder::apply, whose return value must equal the number of links added. It then
// rebuilds the link ranges by scanning character by character and compares them with the row.
void TestEngineModel::linkFinder()
{
    QFETCH(QString, text);
    QFETCH(QStringList, links);
    Paragraph p = SyntheticPages::paragraph({text}, 0);
    QCOMPARE(LinkFinder::apply(p), links.size());
    QStringList found;
    int start = -1;
    // The loop runs up to i == length so that a link reaching the end of the text is still closed
    // and recorded; at that index link is empty.
    for (int i = 0; i <= p.length(); ++i) {
        const QString link = i < p.length() ? p.linkAt(i) : QString();
        const QString prev = i > 0 ? p.linkAt(i - 1) : QString();
        if (link != prev || (i == p.length() && !prev.isEmpty())) {
            if (!prev.isEmpty())
                found << QStringLiteral("%1+%2 %3").arg(start).arg(i - start).arg(prev);
            start = i;
        }
        if (i < p.length())
            QCOMPARE(p.formatAt(i).isUnderline(), !link.isEmpty());
    }
    QCOMPARE(found, links);
}

// Names form a comma-separated list. On success the data codes are joined with '+' in input order,
// with blanks trimmed and repeats dropped. On failure the last column is text the error message
// must contain.
void TestEngineModel::languages_data()
{
    QTest::addColumn<QString>("names");
    QTest::addColumn<uint>("code");
    QTest::addColumn<QString>("dataCodes");
    QTest::newRow("russian and english") << "Russian,English" << result::Ok << "rus+eng";
    QTest::newRow("blanks and duplicates") << " English , English,Russian" << result::Ok << "eng+rus";
    QTest::newRow("unknown name") << "English,Klingon" << result::UnknownLanguage << "Klingon";
    // Esperanto is known as a name but is reported as UnknownLanguage while its data is not
    // installed.
    QTest::newRow("known but not installed") << "Russian,Esperanto" << result::UnknownLanguage << "Esperanto";
    // Empty input gives InvalidArgument, not UnknownLanguage. The empty expected text matches any
    // error message, since every QString contains the empty string.
    QTest::newRow("empty") << "" << result::InvalidArgument << "";
}

// Resolves the names against the catalog in the data path of an initialized engine.
void TestEngineModel::languages()
{
    QFETCH(QString, names);
    QFETCH(uint, code);
    QFETCH(QString, dataCodes);
    Engine engine;
    QCOMPARE(engine.initialize(), result::Ok);
    const LanguageCatalog catalog(engine.dataPath());
    // Skips where Esperanto data exists, because the 'known but not installed' row would then
    // succeed.
    if (catalog.isInstalled(QStringLiteral("epo")))
        QSKIP("Esperanto data is installed here");
    QString out;
    // Result is built from the row's uint, so one column carries both success and failure codes.
    QCOMPARE(catalog.resolve(names, out), Result(code));
    if (code == result::Ok)
        QCOMPARE(out, dataCodes);
    else
        QVERIFY(Engine::lastErrorText().contains(dataCodes));
}

// Checks call order: asking for languages before initialize gives NotInitialized, and a second
// initialize gives OkFalse. After initialization the list holds Russian and English, each with a
// category between Core and Formal.
void TestEngineModel::predefinedLanguages()
{
    Engine engine;
    std::vector<Language> list;
    QCOMPARE(engine.predefinedLanguages(list), result::NotInitialized);
    QCOMPARE(engine.initialize(), result::Ok);
    QCOMPARE(engine.initialize(), result::OkFalse);
    QCOMPARE(engine.predefinedLanguages(list), result::Ok);
    QStringList names;
    for (const Language& l : list) {
        names << l.name;
        QVERIFY(l.category >= category::Core && l.category <= category::Formal);
    }
    QVERIFY(names.contains(QStringLiteral("Russian")));
    QVERIFY(names.contains(QStringLiteral("English")));
    // Only installed data is offered.
    for (const Language& l : list)
        QVERIFY(QFile::exists(QDir(engine.dataPath()).filePath(l.dataCode + ".traineddata")));
}

// The header on the second page differs by one letter ('reporl'), yet it still counts as a repeat.
// mark() must return 3 and flag only the header paragraphs of the first three pages, never a body
// paragraph.
void TestEngineModel::runningTitles()
{
    std::vector<Page> pages;
    pages.push_back(SyntheticPages::page(QStringLiteral("Annual report of the survey"), {{"first page body"}}));
    pages.push_back(SyntheticPages::page(QStringLiteral("Annual reporl of the survey"), {{"second page body"}}));
    pages.push_back(SyntheticPages::page(QStringLiteral("Annual report of the survey"), {{"third page body"}}));
    pages.push_back(SyntheticPages::page(QStringLiteral("Something else entirely"), {{"fourth page body"}}));
    QCOMPARE(RunningTitles::mark(pages), 3);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(pages[size_t(i)].blocks()[0].paragraphs()[0].isRunningTitle(), i < 3);
        QVERIFY(!pages[size_t(i)].blocks()[1].paragraphs()[0].isRunningTitle());
    }
    // One page alone has nothing to repeat.
    std::vector<Page> single{SyntheticPages::page(QStringLiteral("Annual report"), {{"body"}})};
    QCOMPARE(RunningTitles::mark(single), 0);
}

// Layout is passed as a plain int, with 0 named paragraphs and 2 named flexible in the rows. In
// the expected output, flexible puts a blank line between paragraphs while paragraphs does not,
// and a blank line follows the running title in both.
void TestEngineModel::textExport_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("joinLines");
    QTest::addColumn<bool>("titles");
    QTest::addColumn<QString>("expected");
    // Joined lines turn 'one two' and 'three' into 'one two three'.
    QTest::newRow("paragraphs") << 0 << true << true << "HEAD\n\none two three\nfour\n";
    QTest::newRow("paragraphs, lines kept") << 0 << false << true << "HEAD\n\none two\nthree\nfour\n";
    QTest::newRow("flexible") << 2 << true << true << "HEAD\n\none two three\n\nfour\n";
    // Without running titles the output starts straight with the body, with no leading blank line.
    QTest::newRow("without running titles") << 2 << true << false << "one two three\n\nfour\n";
}

// The body block has a two-line paragraph and a one-line paragraph. Unlike hyphenation, this test
// goes through write() to a file and reads it back as UTF-8.
void TestEngineModel::textExport()
{
    QFETCH(int, layout);
    QFETCH(bool, joinLines);
    QFETCH(bool, titles);
    QFETCH(QString, expected);
    Page page = SyntheticPages::page(QStringLiteral("HEAD"), {{"one two", "three"}, {"four"}});
    page.blocks()[0].paragraphs()[0].setRunningTitle(true);
    TextExportParams params;
    params.setLayout(layout);
    params.setJoinLines(joinLines);
    params.setWriteRunningTitles(titles);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.txt"));
    QCOMPARE(TextExporter::write({&page}, params, path), result::Ok);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(f.readAll()), expected);
}

// In ExactCopy layout, text is placed by its position on the page. A block to the right of the
// first body line must land on the same output row after a run of spaces, and vertical gaps decide
// the blank lines.
void TestEngineModel::textExportExactKeepsColumns()
{
    Page page = SyntheticPages::page(QStringLiteral("HEAD"), {{"one two", "three"}});
    // A second column to the right of the first line.
    Block right(BlockType::Text, QRect(1500, 300, 500, 60));
    // The test expects 'right' to share an output row with 'one two', so this line's vertical span
    // must fall within that line's row.
    Paragraph p;
    TextLine line;
    line.rect = QRect(1500, 300, 125, 50);
    // appendLine takes one CharFormat per character, so the five letters of 'right' need five.
    p.appendLine(QStringLiteral("right"), std::vector<CharFormat>(5), line);
    right.paragraphs().push_back(p);
    page.blocks().push_back(right);
    TextExportParams params;
    params.setLayout(TextExportParams::ExactCopy);
    // render returns the text instead of writing a file; splitting it on '\n' gives the output
    // rows.
    const QStringList lines = TextExporter::render({&page}, params).split('\n');
    int row = -1;
    // If several rows start with 'one two', the last one found is kept.
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].startsWith(QStringLiteral("one two")))
            row = i;
    QVERIFY2(row >= 0, qPrintable(lines.join('|')));
    // At least three spaces must separate the two columns, and 'three' must be on the next row.
    QVERIFY2(lines[row].contains(QRegularExpression(QStringLiteral("one two {3,}right"))), qPrintable(lines.join("|")));
    QCOMPARE(lines[row + 1].trimmed(), QStringLiteral("three"));

    // Tightly set lines (pitch barely above the line height) stay apart,
    // and a paragraph gap shows as one blank line.
    Paragraph tight, next;
    TextLine at;
    // The first line has top 300 and height 50, and the second starts at 356. That puts 56 pixels
    // between their tops, only 6 more than the height, yet the two lines must stay on separate
    // rows with no blank between them.
    at.rect = QRect(200, 300, 500, 50);
    // Ten formats for the ten characters of 'first line'.
    tight.appendLine(QStringLiteral("first line"), std::vector<CharFormat>(10), at);
    at.rect.moveTop(356);
    tight.appendLine(QStringLiteral("second line"), std::vector<CharFormat>(11), at);
    // The next paragraph starts 114 pixels below the second line's top, and the expected output
    // shows that gap as exactly one blank line.
    at.rect.moveTop(470);
    next.appendLine(QStringLiteral("next paragraph"), std::vector<CharFormat>(14), at);
    Block block(BlockType::Text, QRect(200, 300, 500, 220));
    block.paragraphs() = {tight, next};
    Page dense;
    // The page is built directly with setRecognized, so the line boxes stay exactly as set above.
    dense.setRecognized(QSize(2480, 1750), 300, false, 0, 0, {block});
    QCOMPARE(TextExporter::render({&dense}, params), QStringLiteral("first line\nsecond line\n\nnext paragraph\n"));
}

// Each row sets layout, styles, kept lines, running titles and pictures, then lists strings that
// must and must not occur in the output. 'always' holds what every variant writes: the doctype,
// the UTF-8 charset, the escaped '<a & b>', the link anchor and the Cyrillic text unchanged.
void TestEngineModel::htmlExport_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("styles");
    QTest::addColumn<bool>("keepLines");
    QTest::addColumn<bool>("titles");
    QTest::addColumn<bool>("pictures");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    const QStringList always{"<!DOCTYPE html>", "<meta charset=\"utf-8\">", "&lt;a &amp; b&gt;",
                             "<a href=\"http://x.org\">", "Съешь же ещё"};
    // Flexible with styles: blocks carry class 'block', the running title and the picture
    // reference appear, and the highlight shows as a translucent background. There is no <br>
    // because lines are not kept, and no absolute positions.
    QTest::newRow("flexible") << 2 << true << false << true << true
                              << always + QStringList{"class=\"block\"", "running-title", "HEAD", "out_files/page1_picture1.png",
                                                      "font-size:12.0pt", "background-color:rgba(255,0,0,0.35)"}
                              << QStringList{"<br>", "position:"};
    // Without styles, no style attribute or style element appears and the highlight is written as
    // <mark>.
    QTest::newRow("paragraphs, plain") << 0 << false << true << true << true
                                       << always + QStringList{"<mark>", "<img src=\"out_files/"}
                                       << QStringList{"style=", "<style>", "font-size"};
    // Kept lines write <br>. With titles and pictures off, neither 'HEAD' nor any <img> appears.
    QTest::newRow("fonts, lines kept, no titles, no pictures") << 1 << true << true << false << false
                                                               << always + QStringList{"<br>", "font-size:12.0pt"}
                                                               << QStringList{"HEAD", "<img", "class=\"block\""};
    // Exact copy gives each line an absolute position, for example left:64.0px, and writes no
    // block class.
    QTest::newRow("exact copy") << 3 << true << false << true << true
                                << always + QStringList{"class=\"page exact\"", "class=\"line\"", "style=\"left:64.0px;"}
                                << QStringList{"class=\"block\""};
}

// Links 'link' and highlights index 13 in the first body paragraph, then writes the HTML. It
// checks the row's strings and whether the picture file was written next to the output.
void TestEngineModel::htmlExport()
{
    QFETCH(int, layout);
    QFETCH(bool, styles);
    QFETCH(bool, keepLines);
    QFETCH(bool, titles);
    QFETCH(bool, pictures);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);

    Page page = SyntheticPages::page(QStringLiteral("HEAD"),
                                     {{"<a & b> link", "second line"}, {QString::fromUtf8("Съешь же ещё")}}, true);
    page.blocks()[0].paragraphs()[0].setRunningTitle(true);
    Paragraph& p = page.blocks()[1].paragraphs()[0];
    // Indices 8 to 11 cover 'link' in '<a & b> link'.
    QCOMPARE(p.setHyperlink(8, 4, Hyperlink(QStringLiteral("http://x.org"))), result::Ok);
    CharFormat mark;
    mark.setHighlighted(true);
    mark.setHighlightColor(255);
    // Only the highlight colour and the highlighted flag are copied onto that character; its other
    // fields keep their values.
    QCOMPARE(p.setCharFormat(13, 1, mark, charmask::HighlightColor, charmask::Highlighted), result::Ok);

    HtmlExportParams params;
    params.setLayout(layout);
    params.setUseStyles(styles);
    params.setKeepLines(keepLines);
    params.setWriteRunningTitles(titles);
    params.setWritePictures(pictures);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.html"));
    QCOMPARE(HtmlExporter::write({&page}, params, path), result::Ok);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const QString html = QString::fromUtf8(bytes);
    // Decoding replaces bad sequences, so re-encoding gives back the same bytes only if the file
    // is valid UTF-8.
    QCOMPARE(html.toUtf8(), bytes); // valid UTF-8
    for (const QString& s : present)
        QVERIFY2(html.contains(s), qPrintable(s + " missing in\n" + html));
    for (const QString& s : absent)
        QVERIFY2(!html.contains(s), qPrintable(s + " present in\n" + html));
    // The picture file exists exactly when pictures are written, in a folder named after the HTML
    // file's base name.
    QCOMPARE(QFile::exists(dir.filePath(QStringLiteral("out_files/page1_picture1.png"))), pictures);
}

// A document saved before words kept their boxes (format 1: the pages
// straight after the images) still loads, its words without boxes.
void TestEngineModel::savedWithoutWordBoxes()
{
    // Builds the page that loading must reproduce, with the same blocks, source image and
    // recognition data that go into the stream written below.
    Page page = SyntheticPages::page(QStringLiteral("Header"), {{QStringLiteral("first line"), QStringLiteral("second")}});
    // The blocks are copied first because setRecognized takes them by move.
    std::vector<Block> blocks = page.blocks();
    QImage img(2480, 3508, QImage::Format_RGB32);
    img.fill(Qt::white);
    // A blank white image encoded as PNG supplies the source bytes.
    const QByteArray png = SyntheticPages::png(img);
    page.setSource(QStringLiteral("/nowhere/old.png"), 0, png, img.size());
    page.setRecognized(img.size(), 300, false, 0, 0, std::move(blocks));

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    // Fixing the stream version keeps the written bytes independent of the Qt version the test
    // runs under.
    out.setVersion(QDataStream::Qt_5_15);
    // writeRawData writes the 12-byte marker without the length prefix that operator<< would add
    // to a byte array.
    out.writeRawData("VORLIXOCRDOC", 12);
    // The header numbers, the PNG bytes and the page follow the marker, and the page is serialized
    // through its own operator<<.
    out << quint32(1) << quint32(1) << png << quint32(1) << quint32(0) << page;
    buffer.close();
    QTemporaryDir dir;
    // The stream goes under Document::dataEntryName() inside a folder, which is what
    // loadFromFolder is given.
    QFile file(QDir(dir.path()).filePath(Document::dataEntryName()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    Engine engine;
    QCOMPARE(engine.initialize(), result::Ok);
    std::unique_ptr<Document> doc;
    QCOMPARE(engine.createDocument(doc), result::Ok);
    QCOMPARE(doc->loadFromFolder(dir.path()), result::Ok);
    QCOMPARE(doc->pageCount(), 1);
    QVERIFY(doc->pages().front() == page);

    // Saved again, it is written in the current format and reads back equal.
    QTemporaryDir again;
    // The copy is reloaded into a separate Document, and the two documents are compared as wholes.
    QCOMPARE(doc->saveToFolder(again.path()), result::Ok);
    std::unique_ptr<Document> reloaded;
    QCOMPARE(engine.createDocument(reloaded), result::Ok);
    QCOMPARE(reloaded->loadFromFolder(again.path()), result::Ok);
    QVERIFY(*reloaded == *doc);
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestEngineModel)
#include "tst_engine_model.moc"
