/*
 * Draws table pages as grey A4 images, each paired with the grid a detector should find. Page
 * holds the cells, the count of header rows and the paragraphs above and below the table.
 * make(Kind) draws one mixed Russian and English table between two paragraphs, in one of three
 * styles: fully ruled, with horizontal rules only, or without rules. make(Odd) draws bare grids
 * that tend to confuse detectors; it leaves cells empty and puts only the printed words into
 * above. taggedCells turns cells into row- and column-tagged words so that word overlap scores
 * cell texts, and Page::text gives the whole page in reading order.
 */
#include "TablePages.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>

namespace {

constexpr int Dpi = 300;

QFont serif()
{
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPixelSize(46); // 11 pt at 300 dpi
    return f;
}

QFont mono()
{
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setPixelSize(42);
    f.setUnderline(true);
    return f;
}

// An A4 sheet of white paper at 300 dpi.
QImage blankPage()
{
    // 2480 x 3508 pixels is A4 at 300 dpi.
    QImage img(2480, 3508, QImage::Format_Grayscale8);
    img.fill(Qt::white);
    img.setDotsPerMeterX(qRound(Dpi / 0.0254));
    img.setDotsPerMeterY(qRound(Dpi / 0.0254));
    return img;
}

const QString Above = QStringLiteral("Прейскурант на услуги архива действует с первого марта.");
const QString Below = QStringLiteral("Prices include tax and are valid until further notice.");

} // namespace

// Reading order is above, then the cells row by row, then below. Empty strings that stand for
// spanned cells are skipped, so they add no extra spaces.
QString TablePages::Page::text() const
{
    QStringList words{above};
    for (const QStringList& row : cells)
        for (const QString& c : row)
            if (!c.isEmpty())
                words << c;
    words << below;
    return words.join(QLatin1Char(' '));
}

// Splits each cell on whitespace, lowercases each word and strips its leading and trailing
// non-word characters, then tags it with zero-based row and column indexes. Words made only of
// punctuation are dropped. For example, "Archive search" in row 2, column 0 gives "r2c0_archive
// r2c0_search", and "DF-01" in row 1, column 1 keeps its inner hyphen as "r1c1_df-01". The Unicode
// option makes \w match Cyrillic letters.
QString TablePages::taggedCells(const std::vector<QStringList>& rows)
{
    static const QRegularExpression split(QStringLiteral("\\s+"));
    static const QRegularExpression edge(QStringLiteral("^[^\\w]+|[^\\w]+$"), QRegularExpression::UseUnicodePropertiesOption);
    QStringList out;
    for (size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            for (QString w : rows[r][c].split(split, Qt::SkipEmptyParts)) {
                w = w.toLower().remove(edge);
                if (!w.isEmpty())
                    out << QStringLiteral("r%1c%2_%3").arg(r).arg(c).arg(w);
            }
    return out.join(QLatin1Char(' '));
}

TablePages::Page TablePages::make(Kind kind)
{
    Page p;
    p.kind = kind;
    p.above = Above;
    p.below = Below;
    QImage img = blankPage();
    QPainter painter(&img);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(serif());
    // The table spans from x 250 to 2150.
    const int left = 250, width = 1900;
    painter.drawText(QRect(left, 300, 2000, 80), Qt::AlignLeft | Qt::AlignVCenter, Above);

    const int top = 500, rowHeight = 110;
    // Column boundaries at 250, 950, 1550 and 2150 give three columns, so the last entry only
    // closes the grid.
    const std::vector<int> columns{left, left + 700, left + 1300, left + width};
    if (kind == Ruled) {
        p.name = QStringLiteral("ruled");
        p.headerRows = 1;
        p.cells = {{QStringLiteral("Услуга"), QStringLiteral("Code"), QStringLiteral("Цена")},
                   {QStringLiteral("Копия листа"), QStringLiteral("DF-01"), QStringLiteral("120")},
                   {QStringLiteral("Archive search"), QStringLiteral("GL-07"), QStringLiteral("450")},
                   {QStringLiteral("Заверенная выписка из фонда"), QString(), QStringLiteral("900")},
                   {QStringLiteral("Scan 600 dpi"), QStringLiteral("QU-12"), QStringLiteral("75")}};
        const int rows = int(p.cells.size());
        // Header dark grey, body rows alternately shaded.
        for (int r = 0; r < rows; ++r) {
            // The header is 200. Odd body rows (1 and 3) stay white, and even ones (2 and 4) are
            // 232.
            const int shade = r == 0 ? 200 : (r % 2 == 0 ? 232 : 255);
            painter.fillRect(QRect(columns.front(), top + r * rowHeight, width, rowHeight), QColor(shade, shade, shade));
        }
        painter.setPen(QPen(QColor(60, 60, 60), 4));
        // rows + 1 horizontal rules: six lines for five rows.
        for (int r = 0; r <= rows; ++r)
            painter.drawLine(columns.front(), top + r * rowHeight, columns.back(), top + r * rowHeight);
        for (size_t c = 0; c < columns.size(); ++c)
            for (int r = 0; r < rows; ++r) {
                // Row 3's first cell spans two columns: no rule inside it.
                if (c == 1 && r == 3)
                    continue;
                // Each of the four boundaries is drawn row by row, so one row segment can be left
                // out for the span.
                painter.drawLine(columns[c], top + r * rowHeight, columns[c], top + (r + 1) * rowHeight);
            }
        painter.setPen(Qt::black);
        for (int r = 0; r < rows; ++r)
            for (size_t c = 0; c < 3; ++c) {
                // The empty cell at row 3, column 1 is the part covered by the span and is skipped
                // below.
                const QString& t = p.cells[size_t(r)][int(c)];
                if (t.isEmpty())
                    continue;
                // The spanned cell's text box reaches to columns[2] = 1550 instead of 950.
                const int right = (r == 3 && c == 0) ? columns[2] : columns[c + 1];
                painter.setFont(c == 1 ? mono() : serif());
                // The box is inset 30 pixels on the left and 10 on the right, keeping the text
                // clear of the vertical rules.
                painter.drawText(QRect(columns[c] + 30, top + r * rowHeight, right - columns[c] - 40, rowHeight),
                                 Qt::AlignLeft | Qt::AlignVCenter, t);
            }
        painter.setFont(serif());
        // Below starts 120 pixels under the table: 500 + 5 * 110 + 120 = 1170.
        painter.drawText(QRect(left, top + rows * rowHeight + 120, 2000, 80), Qt::AlignLeft | Qt::AlignVCenter, Below);
    } else {
        p.name = kind == HorizontalRules ? QStringLiteral("horizontal-rules") : QStringLiteral("borderless");
        // With no rules at all there is no marked header row, so borderless pages expect 0.
        p.headerRows = kind == HorizontalRules ? 1 : 0;
        p.cells = {{QStringLiteral("Район"), QStringLiteral("Fonds"), QStringLiteral("Листов")},
                   {QStringLiteral("Северный"), QStringLiteral("FW-114"), QStringLiteral("3200")},
                   {QStringLiteral("Южный"), QStringLiteral("FW-208"), QStringLiteral("1475")},
                   {QStringLiteral("Central"), QStringLiteral("GL-031"), QStringLiteral("860")}};
        const int rows = int(p.cells.size());
        for (int r = 0; r < rows; ++r)
            for (size_t c = 0; c < 3; ++c)
                painter.drawText(QRect(columns[c] + 30, top + r * rowHeight, columns[c + 1] - columns[c] - 40, rowHeight),
                                 Qt::AlignLeft | Qt::AlignVCenter, p.cells[size_t(r)][int(c)]);
        if (kind == HorizontalRules) {
            painter.setPen(QPen(Qt::black, 5));
            // Rules at y 500, 610 and 940: above the header, under it, and under the last row.
            for (int r : {0, 1, rows})
                painter.drawLine(columns.front(), top + r * rowHeight, columns.back(), top + r * rowHeight);
            painter.setPen(Qt::black);
        }
        // 500 + 4 * 110 + 120 = 1060.
        painter.drawText(QRect(left, top + rows * rowHeight + 120, 2000, 80), Qt::AlignLeft | Qt::AlignVCenter, Below);
    }
    painter.end();
    p.image = img;
    return p;
}

std::vector<TablePages::Page> TablePages::all()
{
    return {make(Ruled), make(HorizontalRules), make(Borderless)};
}

// Odd pages report kind Ruled, give no cells or headerRows, and leave below empty. Their printed
// words end up in above.
TablePages::Page TablePages::make(Odd odd)
{
    Page p;
    p.kind = Ruled;
    QImage img = blankPage();
    QPainter painter(&img);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(serif());
    // A grid of `rows` x `columns` cells from (x, y), each w x h, with the
    // given words in its cells row by row ("" for none).
    auto grid = [&](int x, int y, int rows, int columns, int w, int h, const QStringList& words) {
        painter.setPen(QPen(Qt::black, 4));
        for (int r = 0; r <= rows; ++r)
            painter.drawLine(x, y + r * h, x + columns * w, y + r * h);
        for (int c = 0; c <= columns; ++c)
            painter.drawLine(x + c * w, y, x + c * w, y + rows * h);
        painter.setPen(Qt::black);
        for (int i = 0; i < words.size() && i < rows * columns; ++i)
            painter.drawText(QRect(x + (i % columns) * w + 20, y + (i / columns) * h, w - 30, h),
                             Qt::AlignLeft | Qt::AlignVCenter, words[i]);
        QStringList printed = words;
        printed.removeAll(QString());
        // Each case calls grid once, so above holds just that grid's non-empty words joined by
        // spaces.
        p.above += printed.join(QLatin1Char(' '));
    };
    const QStringList words{QStringLiteral("Опись"), QStringLiteral("Fonds"), QStringLiteral("Дело"),
                            QStringLiteral("Sheets"), QStringLiteral("Шифр"), QStringLiteral("Notes")};
    switch (odd) {
    case OnlyRules:
        p.name = QStringLiteral("only-rules");
        // An 8 x 5 grid of 400 x 300 cells covering x 200–2200 and y 300–2700, with no text.
        grid(200, 300, 8, 5, 400, 300, {});
        break;
    case EmptyCells:
        p.name = QStringLiteral("empty-cells");
        // Row by row this fills Опись, -, Fonds / -, -, Дело / Sheets, -, - / Шифр, -, Notes.
        grid(200, 300, 4, 3, 600, 120,
             {words[0], QString(), words[1], QString(), QString(), words[2], words[3], QString(), QString(), words[4],
              QString(), words[5]});
        break;
    case HugeCell:
        p.name = QStringLiteral("huge-cell");
        // A single frame from (150, 150) to (2330, 3350), nearly the whole page.
        grid(150, 150, 1, 1, 2180, 3200, {QStringLiteral("Весь лист в одной рамке: архивная справка")});
        break;
    case TinyCells:
        p.name = QStringLiteral("tiny-cells");
        // 60 rows of 40 cells, each 60 x 56, covering x 40–2440 and y 40–3400, all empty.
        grid(40, 40, 60, 40, 60, 56, {});
        break;
    case Skewed:
        p.name = QStringLiteral("skewed");
        // Rotates everything drawn next by 2.5 degrees about (1240, 1200), the page's horizontal
        // centre.
        painter.translate(1240, 1200);
        painter.rotate(2.5);
        painter.translate(-1240, -1200);
        grid(300, 800, 3, 2, 900, 130, words);
        break;
    case AtEdge:
        p.name = QStringLiteral("at-edge");
        // Two 1240-wide columns span the full 2480-pixel width from the corner, so the outer rules
        // lie on the image border.
        grid(0, 0, 3, 2, 1240, 130, words);
        break;
    }
    painter.end();
    p.image = img;
    return p;
}
