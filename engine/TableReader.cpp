/*
 * Reads the words of ruled tables into their cells. readAll runs the detector and wipes its rules
 * from the text image. For each table, read then shades its cells, wipes underlines, recognises
 * the table's rectangle alone and gives each word to the nearest cell, with one paragraph per cell
 * and one line per recogniser line; finally readAll blanks the table. The wipes change the text
 * image in place, and the shared recogniser is cleared after each table.
 */
#include "engine/TableReader.h"

#include "engine/PixHolder.h"
#include "engine/TableDetector.h"

#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <memory>

namespace vorlix::engine {

namespace {

// One recognised word. formats holds one entry per UTF-16 unit of text, and line counts recogniser
// lines across the whole table.
struct Word
{
    QRect box;
    QString text;
    std::vector<CharFormat> formats;
    int line = 0;
    QRect lineBox;
};

QRect boxOf(const tesseract::PageIterator* it, tesseract::PageIteratorLevel level)
{
    int l = 0, t = 0, r = 0, b = 0;
    if (!it->BoundingBox(level, &l, &t, &r, &b))
        return QRect();
    // The -1 turns right and bottom into QRect's inclusive corners: l = 10 and r = 20 give width
    // 10.
    return QRect(QPoint(l, t), QPoint(r - 1, b - 1));
}

// An underline: a row at the foot of the word inked across nearly all of
// its width.
bool underlined(Pix* binary, const QRect& word)
{
    if (!binary || word.width() < 4)
        return false;
    const int h = int(pixGetHeight(binary)), w = int(pixGetWidth(binary)), wpl = pixGetWpl(binary);
    const l_uint32* data = pixGetData(binary);
    // Scans rows from a fifth of the height above the foot to 3 pixels below it; a 50-pixel-wide
    // word needs 45 inked pixels in a row.
    for (int y = word.bottom() - word.height() / 5; y <= word.bottom() + 3; ++y) {
        if (y < 0 || y >= h)
            continue;
        int n = 0;
        for (int x = std::max(0, word.left()); x <= std::min(w - 1, word.right()); ++x)
            n += GET_DATA_BIT(data + y * wpl, x) ? 1 : 0;
        if (n * 10 >= word.width() * 9)
            return true;
    }
    return false;
}

int distance(const QRect& r, const QPoint& p)
{
    // Zero inside the rectangle, else horizontal plus vertical excess: x 0..9 and point (12, 5)
    // give 3.
    const int dx = std::max({r.left() - p.x(), 0, p.x() - r.right()});
    const int dy = std::max({r.top() - p.y(), 0, p.y() - r.bottom()});
    return dx + dy;
}

} // namespace

TableReader::TableReader(tesseract::TessBaseAPI& api, Pix* text, Pix* gray, int dpi, int suspiciousThreshold)
    : m_api(api), m_text(text), m_gray(gray), m_dpi(std::max(dpi, 50)), m_threshold(suspiciousThreshold)
{
}

std::vector<Block> TableReader::readAll(tesseract::TessBaseAPI& api, Pix* text, Pix* gray, int dpi,
                                        int suspiciousThreshold, const std::atomic<bool>& cancel)
{
    const TableDetector detector(gray, dpi);
    detector.wipeRules(text);
    std::vector<Block> tables = detector.tables();
    // The result of read is not checked, so a table whose recognition fails keeps its shading but
    // gets no text.
    TableReader reader(api, text, gray, dpi, suspiciousThreshold);
    for (Block& t : tables) {
        reader.read(t, cancel);
        // The page pass must not read the table's words a second time.
        Box* box = boxCreate(t.rect().x(), t.rect().y(), t.rect().width(), t.rect().height());
        pixSetInRectArbitrary(text, box, 255);
        boxDestroy(&box);
    }
    return tables;
}

bool TableReader::read(Block& block, const std::atomic<bool>& cancel)
{
    Table& table = block.table();
    // Shading and header run before the cancel check, so a cancelled table still gets them.
    shade(table);
    if (cancel || table.cells().empty())
        return true;
    const QRect r = block.rect();
    // Underlines are found on the cells as printed, then wiped: the
    // recogniser reads underlined words badly or not at all.
    PixHolder binary(pixThresholdToBinary(m_text, 128));
    wipeUnderlines(r);
    m_api.SetImage(m_text);
    m_api.SetSourceResolution(m_dpi);
    m_api.SetRectangle(r.x(), r.y(), r.width(), r.height());
    if (m_api.Recognize(nullptr) != 0) {
        m_api.Clear();
        return false;
    }
    std::vector<Word> words;
    int line = -1;
    std::unique_ptr<tesseract::ResultIterator> it(m_api.GetIterator());
    bool more = it && !it->Empty(tesseract::RIL_WORD);
    while (more) {
        // Lines are numbered across the table, so they stay distinct and the map below keeps them
        // in recogniser order.
        if (it->IsAtBeginningOf(tesseract::RIL_TEXTLINE))
            ++line;
        Word w;
        w.box = boxOf(it.get(), tesseract::RIL_WORD);
        w.lineBox = boxOf(it.get(), tesseract::RIL_TEXTLINE);
        w.line = line;
        const float wordConfidence = it->Confidence(tesseract::RIL_WORD);
        float rowHeight = 0, descenders = 0, ascenders = 0;
        it->RowAttributes(&rowHeight, &descenders, &ascenders);
        // Row height in pixels becomes points, rounded to a half point: 42 px at 300 dpi is 10.08,
        // which rounds to 10.0.
        const double points = std::round(rowHeight * 72.0 / m_dpi * 2.0) / 2.0;
        const bool under = underlined(binary.get(), w.box);
        // Walks the word's symbols and stops at its last one, so the outer Next moves to the
        // following word.
        do {
            std::unique_ptr<char[]> utf8(it->GetUTF8Text(tesseract::RIL_SYMBOL));
            const QString symbol = utf8 ? QString::fromUtf8(utf8.get()) : QString();
            const float conf = it->Confidence(tesseract::RIL_SYMBOL);
            CharFormat f;
            f.setFontSize(points);
            f.setUnderline(under);
            // A threshold of 0 or less turns the flag off; otherwise a weak symbol or a weak word
            // marks the character.
            f.setSuspicious(m_threshold > 0 && (conf < m_threshold || wordConfidence < m_threshold));
            for (int i = 0; i < symbol.size(); ++i)
                w.formats.push_back(f);
            w.text += symbol;
        } while (!it->IsAtFinalElement(tesseract::RIL_WORD, tesseract::RIL_SYMBOL) && it->Next(tesseract::RIL_SYMBOL));
        if (!w.text.trimmed().isEmpty())
            words.push_back(std::move(w));
        more = it->Next(tesseract::RIL_WORD);
    }
    // The iterator is released before Clear discards the results it walks.
    it.reset();
    m_api.Clear();

    // Each cell's words by recogniser line, in reading order.
    std::vector<TableCell>& cells = table.cells();
    std::vector<std::map<int, std::vector<const Word*>>> lines(cells.size());
    for (const Word& w : words) {
        const QPoint centre = w.box.center();
        size_t best = 0;
        int bestDistance = INT_MAX;
        // Each word goes to the cell nearest its centre; the scan stops at a cell that contains
        // the centre, and ties go to the earlier cell.
        for (size_t i = 0; i < cells.size() && bestDistance > 0; ++i)
            if (const int d = distance(cells[i].rect(), centre); d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        lines[best][w.line].push_back(&w);
    }
    // Cells that received no word keep no paragraph.
    for (size_t i = 0; i < cells.size(); ++i) {
        if (lines[i].empty())
            continue;
        Paragraph p;
        for (const auto& [id, inLine] : lines[i]) {
            QString text;
            std::vector<CharFormat> formats;
            QRect box;
            for (const Word* w : inLine) {
                if (!text.isEmpty()) {
                    // The joining space copies the previous character's format, is never
                    // suspicious, and stays underlined only between two underlined words.
                    CharFormat blank = formats.back();
                    blank.setSuspicious(false);
                    blank.setUnderline(blank.isUnderline() && w->formats.front().isUnderline());
                    text += QLatin1Char(' ');
                    formats.push_back(blank);
                }
                text += w->text;
                formats.insert(formats.end(), w->formats.begin(), w->formats.end());
                box = box.united(w->box);
            }
            TextLine l;
            l.rect = box;
            // Set to four fifths of the line box's height rather than taken from the recogniser: a
            // 20-pixel box gives 16.
            l.baseline = box.height() * 4 / 5;
            p.appendLine(text, formats, l);
        }
        p.setRect([&] {
            QRect u;
            for (const TextLine& l : p.lines())
                u = u.united(l.rect);
            return u;
        }());
        cells[i].paragraphs().push_back(std::move(p));
    }
    return true;
}

void TableReader::wipeUnderlines(const QRect& region) const
{
    // Runs of ink a fifth of an inch long and at most a few pixels thick:
    // no letter at text sizes has one.
    Box* box = boxCreate(region.x(), region.y(), region.width(), region.height());
    PixHolder clip(pixClipRectangle(m_text, box, nullptr));
    boxDestroy(&box);
    PixHolder ink(clip ? pixThresholdToBinary(clip.get(), 160) : nullptr);
    // At 300 dpi this keeps horizontal runs of 60 pixels or longer, and the next step keeps the
    // parts of those at least 6 pixels thick.
    PixHolder runs(ink ? pixOpenBrick(nullptr, ink.get(), std::max(10, m_dpi / 5), 1) : nullptr);
    PixHolder thick(runs ? pixOpenBrick(nullptr, runs.get(), 1, std::max(3, m_dpi / 50)) : nullptr);
    if (!runs || !thick)
        return;
    // Thick bars (a shaded band's edge, a solid box) are no underlines.
    PixHolder thin(pixSubtract(nullptr, runs.get(), thick.get()));
    // The 3 by 3 dilation widens each kept line by a pixel on every side before it is painted
    // white.
    PixHolder mask(thin ? pixDilateBrick(nullptr, thin.get(), 3, 3) : nullptr);
    if (mask)
        pixPaintThroughMask(m_text, mask.get(), region.x(), region.y(), 255);
}

void TableReader::shade(Table& table) const
{
    for (TableCell& c : table.cells()) {
        // Inset by 6 pixels so rules stay out of the sample; cells under 16 pixels wide or high
        // are skipped.
        const QRect inner = c.rect().adjusted(6, 6, -6, -6);
        if (!m_gray || inner.width() < 4 || inner.height() < 4)
            continue;
        Box* box = boxCreate(inner.x(), inner.y(), inner.width(), inner.height());
        PixHolder clip(pixClipRectangle(m_gray, box, nullptr));
        boxDestroy(&box);
        l_int32 value = 255;
        // Median grey of the inset area, sampling every second pixel; a value of 200 is stored as
        // 0xC8C8C8, whose low byte is read back below.
        if (!clip || pixGetRankValue(clip.get(), 2, 0.5f, reinterpret_cast<l_uint32*>(&value)) != 0)
            continue;
        // Paper a shade off white is a scan's, not a printed shading.
        if (value < 236 && value > 60)
            c.setShading(Color(value | (value << 8) | (value << 16)));
    }
    // A shaded first row over an unshaded (or differently shaded) second
    // one is the header.
    if (table.headerRows() == 0 && table.rowCount() >= 2) {
        const TableCell* a = table.cellAt(0, 0);
        const TableCell* b = table.cellAt(1, 0);
        // Unshaded cells count as 255, and the first row must be at least 13 levels darker: 200
        // over 255 passes, 220 over 230 does not. a != b leaves out one cell spanning both rows.
        const int top = a && a->shading() != NoColor ? (a->shading() & 0xff) : 255;
        const int next = b && b->shading() != NoColor ? (b->shading() & 0xff) : 255;
        if (a && b && a != b && top + 12 < next)
            table.setHeaderRows(1);
    }
}

} // namespace vorlix::engine
