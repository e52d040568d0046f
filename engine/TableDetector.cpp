#include "engine/TableDetector.h"

#include <algorithm>
#include <numeric>

namespace vorlix::engine {

namespace {

// Pixels set in column x (rows y0..y1) or row y (columns x0..x1) of a 1 bpp
// image, clipped to it.
int countColumn(Pix* pix, int x, int y0, int y1)
{
    const int w = int(pixGetWidth(pix)), h = int(pixGetHeight(pix)), wpl = pixGetWpl(pix);
    if (x < 0 || x >= w)
        return 0;
    const l_uint32* data = pixGetData(pix);
    int n = 0;
    for (int y = std::max(0, y0); y <= std::min(h - 1, y1); ++y)
        n += GET_DATA_BIT(data + y * wpl, x) ? 1 : 0;
    return n;
}

int countRow(Pix* pix, int y, int x0, int x1)
{
    const int w = int(pixGetWidth(pix)), h = int(pixGetHeight(pix)), wpl = pixGetWpl(pix);
    if (y < 0 || y >= h)
        return 0;
    const l_uint32* line = pixGetData(pix) + y * wpl;
    int n = 0;
    for (int x = std::max(0, x0); x <= std::min(w - 1, x1); ++x)
        n += GET_DATA_BIT(line, x) ? 1 : 0;
    return n;
}

// Centres of the runs of positions whose count reaches `minimum`.
std::vector<int> peaks(const std::vector<int>& counts, int first, int minimum)
{
    std::vector<int> out;
    int start = -1;
    for (int i = 0; i <= int(counts.size()); ++i) {
        const bool on = i < int(counts.size()) && counts[size_t(i)] >= minimum;
        if (on && start < 0)
            start = i;
        if (!on && start >= 0) {
            out.push_back(first + (start + i - 1) / 2);
            start = -1;
        }
    }
    return out;
}

// Adds the region's own borders where no rule stands near them, and drops
// edges closer than `gap` to the previous one.
std::vector<int> withBorders(std::vector<int> edges, int low, int high, int gap)
{
    edges.push_back(low);
    edges.push_back(high);
    std::sort(edges.begin(), edges.end());
    std::vector<int> out;
    for (int e : edges) {
        if (!out.empty() && e - out.back() < gap) {
            // A rule close to the border stands for it.
            if (e == high)
                out.back() = std::max(out.back(), e);
            continue;
        }
        out.push_back(e);
    }
    return out;
}

} // namespace

TableDetector::TableDetector(Pix* gray, int dpi) : m_dpi(std::max(dpi, 50))
{
    if (!gray || pixGetDepth(gray) != 8)
        return;
    // Grey rules stay ink, light shading of rows turns to paper.
    PixHolder binary(pixThresholdToBinary(gray, 190));
    PixHolder reduced(binary ? pixReduceRankBinary2(binary.get(), 1, nullptr) : nullptr);
    if (!reduced)
        return;
    const int rdpi = m_dpi / 2;
    // Bridge small breaks of a rule, then keep only what is long and thin:
    // text has no horizontal run of three quarters of an inch, nor a
    // vertical one of a third of an inch.
    const int bridge = std::max(2, rdpi / 50);
    PixHolder hClosed(pixCloseBrick(nullptr, reduced.get(), bridge, 1));
    PixHolder horizontal(hClosed ? pixOpenBrick(nullptr, hClosed.get(), std::max(20, rdpi * 3 / 4), 1) : nullptr);
    PixHolder vClosed(pixCloseBrick(nullptr, reduced.get(), 1, bridge));
    PixHolder vertical(vClosed ? pixOpenBrick(nullptr, vClosed.get(), 1, std::max(12, rdpi / 3)) : nullptr);
    if (!horizontal || !vertical)
        return;
    findTables(reduced.get(), horizontal.get(), vertical.get());

    PixHolder both(pixOr(nullptr, horizontal.get(), vertical.get()));
    // Back to full size, a little thicker: the anti-aliased edges of a rule
    // would otherwise stay as faint dashes.
    PixHolder full(both ? pixExpandBinaryPower2(both.get(), 2) : nullptr);
    if (full)
        m_rules.reset(pixDilateBrick(nullptr, full.get(), 5, 5));
}

void TableDetector::findTables(Pix* reduced, Pix* horizontal, Pix* vertical)
{
    const int rdpi = m_dpi / 2;
    PixHolder both(pixOr(nullptr, horizontal, vertical));
    PixHolder joined(both ? pixDilateBrick(nullptr, both.get(), 7, 7) : nullptr);
    Boxa* boxes = joined ? pixConnCompBB(joined.get(), 8) : nullptr;
    if (!boxes)
        return;
    std::vector<QRect> grids, lines;
    for (int i = 0; i < boxaGetCount(boxes); ++i) {
        l_int32 x, y, w, h;
        boxaGetBoxGeometry(boxes, i, &x, &y, &w, &h);
        // Undo the dilation.
        const QRect r(x + 3, y + 3, std::max(1, w - 6), std::max(1, h - 6));
        if (r.width() < rdpi * 3 / 4)
            continue;
        // Crossing rules: a vertical one at least (the others may be cut off
        // at the page's edge) and two horizontal ones across the region.
        std::vector<int> counts, rowCounts;
        for (int xx = r.left(); xx <= r.right() && r.height() >= rdpi / 4; ++xx)
            counts.push_back(countColumn(vertical, xx, r.top(), r.bottom()));
        for (int yy = r.top(); yy <= r.bottom() && !counts.empty(); ++yy)
            rowCounts.push_back(countRow(horizontal, yy, r.left(), r.right()));
        if (!peaks(counts, r.left(), rdpi / 4).empty() && peaks(rowCounts, r.top(), r.width() / 3).size() >= 2)
            grids.push_back(r);
        else
            lines.push_back(r);
    }
    boxaDestroy(&boxes);

    // Rules without vertical ones: three or more horizontal rules of about
    // one width, stacked at most an inch and a half apart, bound a table.
    std::sort(lines.begin(), lines.end(), [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
    std::vector<bool> used(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        if (used[i])
            continue;
        QRect group = lines[i];
        int count = 1;
        for (size_t k = i + 1; k < lines.size(); ++k) {
            if (used[k])
                continue;
            const QRect& l = lines[k];
            const int overlap = std::min(group.right(), l.right()) - std::max(group.left(), l.left());
            if (l.top() - group.bottom() > rdpi * 3 / 2)
                break;
            if (overlap < std::min(group.width(), l.width()) * 8 / 10
                || std::abs(l.width() - group.width()) > std::max(group.width(), l.width()) / 5)
                continue;
            group = group.united(l);
            used[k] = true;
            ++count;
        }
        if (count >= 3)
            grids.push_back(group);
    }

    for (const QRect& region : grids) {
        Block table;
        const QRect full(region.x() * 2, region.y() * 2, region.width() * 2, region.height() * 2);
        if (buildTable(region, reduced, horizontal, vertical, table))
            m_tables.push_back(std::move(table));
        else
            m_frames.push_back(full);
    }
    std::sort(m_tables.begin(), m_tables.end(),
              [](const Block& a, const Block& b) { return a.rect().top() < b.rect().top(); });
}

bool TableDetector::buildTable(const QRect& region, Pix* reduced, Pix* horizontal, Pix* vertical, Block& out) const
{
    const int rdpi = m_dpi / 2;
    const int gap = std::max(4, rdpi / 20);

    // Rows: rules across a third of the region at least.
    std::vector<int> rowCounts, columnCounts;
    for (int y = region.top(); y <= region.bottom(); ++y)
        rowCounts.push_back(countRow(horizontal, y, region.left(), region.right()));
    std::vector<int> ruleRows = peaks(rowCounts, region.top(), region.width() / 3);
    for (int x = region.left(); x <= region.right(); ++x)
        columnCounts.push_back(countColumn(vertical, x, region.top(), region.bottom()));
    const std::vector<int> ruleColumns = peaks(columnCounts, region.left(), rdpi / 4);
    const bool verticalRules = !ruleColumns.empty();

    // The text: ink that is no rule.
    PixHolder rules(pixOr(nullptr, horizontal, vertical));
    PixHolder thick(rules ? pixDilateBrick(nullptr, rules.get(), 3, 3) : nullptr);
    PixHolder text(thick ? pixSubtract(nullptr, reduced, thick.get()) : nullptr);
    if (!text)
        return false;

    std::vector<int> columns;
    if (verticalRules) {
        columns = withBorders(ruleColumns, region.left(), region.right(), gap);
    } else {
        // Columns from the white gaps that run through every text row.
        const int top = ruleRows.empty() ? region.top() : ruleRows.front();
        const int bottom = ruleRows.empty() ? region.bottom() : ruleRows.back();
        std::vector<int> ink;
        for (int x = region.left(); x <= region.right(); ++x)
            ink.push_back(countColumn(text.get(), x, top + 2, bottom - 2));
        int first = -1, last = -1;
        for (int i = 0; i < int(ink.size()); ++i)
            if (ink[size_t(i)] > 0) {
                if (first < 0)
                    first = i;
                last = i;
            }
        std::vector<int> separators;
        const int minimumGap = std::max(6, rdpi / 8);
        for (int i = first, start = -1; first >= 0 && i <= last; ++i) {
            if (ink[size_t(i)] == 0 && start < 0)
                start = i;
            if (ink[size_t(i)] > 0 && start >= 0) {
                if (i - start >= minimumGap)
                    separators.push_back(region.left() + (start + i) / 2);
                start = -1;
            }
        }
        if (separators.empty())
            return false;
        columns = withBorders(separators, region.left(), region.right(), gap);
    }

    std::vector<bool> ruled; // per row edge: a printed rule
    std::vector<int> rows;
    if (!verticalRules && ruleRows.size() <= 3) {
        // Rules only above, below and under the header: the rows are the
        // text lines between them.
        std::vector<int> edges = withBorders(ruleRows, region.top(), region.bottom(), gap);
        for (size_t i = 0; i + 1 < edges.size(); ++i) {
            rows.push_back(edges[i]);
            ruled.push_back(true);
            std::vector<int> ink;
            for (int y = edges[i] + 2; y < edges[i + 1] - 1; ++y)
                ink.push_back(countRow(text.get(), y, region.left(), region.right()));
            // Gaps between lines: split in the middle of each blank run
            // that has text above and below it.
            int first = -1, last = -1;
            for (int k = 0; k < int(ink.size()); ++k)
                if (ink[size_t(k)] > 0) {
                    if (first < 0)
                        first = k;
                    last = k;
                }
            for (int k = first, start = -1; first >= 0 && k <= last; ++k) {
                if (ink[size_t(k)] == 0 && start < 0)
                    start = k;
                if (ink[size_t(k)] > 0 && start >= 0) {
                    if (k - start >= 2) {
                        rows.push_back(edges[i] + 2 + (start + k) / 2);
                        ruled.push_back(false);
                    }
                    start = -1;
                }
            }
        }
        rows.push_back(edges.back());
        ruled.push_back(true);
    } else {
        rows = withBorders(ruleRows, region.top(), region.bottom(), gap);
        for (size_t i = 0; i < rows.size(); ++i)
            ruled.push_back(std::find(ruleRows.begin(), ruleRows.end(), rows[i]) != ruleRows.end());
    }
    const int rowCount = int(rows.size()) - 1, columnCount = int(columns.size()) - 1;
    if (rowCount < 1 || columnCount < 1 || rowCount * columnCount < 2 || (!verticalRules && columnCount < 2))
        return false;

    // A rule is there between two grid positions when it covers half the
    // shared edge (its ends near the crossings aside).
    auto verticalRuleAt = [&](int r, int c) {
        const int x = columns[size_t(c)], y0 = rows[size_t(r)] + 3, y1 = rows[size_t(r) + 1] - 3;
        if (!verticalRules || y1 <= y0)
            return true;
        int best = 0;
        for (int dx = -2; dx <= 2; ++dx)
            best = std::max(best, countColumn(vertical, x + dx, y0, y1));
        return best * 2 >= y1 - y0 + 1;
    };
    auto horizontalRuleAt = [&](int r, int c) {
        const int y = rows[size_t(r)], x0 = columns[size_t(c)] + 3, x1 = columns[size_t(c) + 1] - 3;
        if (!ruled[size_t(r)] || x1 <= x0)
            return true;
        int best = 0;
        for (int dy = -2; dy <= 2; ++dy)
            best = std::max(best, countRow(horizontal, y + dy, x0, x1));
        return best * 2 >= x1 - x0 + 1;
    };

    // Owner of every grid position: first the spans along each row, then
    // a cell joins the one above when they match and no rule parts them.
    std::vector<int> owner(size_t(rowCount) * size_t(columnCount), -1);
    struct Span { int row, column, rows, columns; };
    std::vector<Span> spans;
    for (int r = 0; r < rowCount; ++r) {
        for (int c = 0; c < columnCount;) {
            int end = c + 1;
            while (end < columnCount && !verticalRuleAt(r, end))
                ++end;
            int id = -1;
            if (r > 0) {
                const int above = owner[size_t(r - 1) * size_t(columnCount) + size_t(c)];
                const Span& a = spans[size_t(above)];
                bool open = a.column == c && a.columns == end - c;
                for (int k = c; open && k < end; ++k)
                    open = !horizontalRuleAt(r, k);
                if (open) {
                    id = above;
                    ++spans[size_t(id)].rows;
                }
            }
            if (id < 0) {
                id = int(spans.size());
                spans.push_back({r, c, 1, end - c});
            }
            for (int k = c; k < end; ++k)
                owner[size_t(r) * size_t(columnCount) + size_t(k)] = id;
            c = end;
        }
    }

    Table table;
    std::vector<int> fullRows, fullColumns;
    for (int y : rows)
        fullRows.push_back(y * 2);
    for (int x : columns)
        fullColumns.push_back(x * 2);
    table.setGrid(fullRows, fullColumns);
    // Rules above, under the first row and below: that row is the header.
    if (!verticalRules && ruleRows.size() == 3 && rows.size() > 3 && ruled[1])
        table.setHeaderRows(1);
    table.setRules((verticalRules ? Table::VerticalRules : 0) | (ruleRows.empty() ? 0 : Table::HorizontalRules));
    for (const Span& s : spans) {
        const QRect box(QPoint(fullColumns[size_t(s.column)], fullRows[size_t(s.row)]),
                        QPoint(fullColumns[size_t(s.column + s.columns)] - 1, fullRows[size_t(s.row + s.rows)] - 1));
        table.cells().emplace_back(s.row, s.column, s.rows, s.columns, box);
    }
    table.sortCells();
    out = Block(BlockType::Table, QRect(QPoint(fullColumns.front(), fullRows.front()),
                                        QPoint(fullColumns.back(), fullRows.back())));
    out.table() = std::move(table);
    return true;
}

void TableDetector::wipeRules(Pix* pix) const
{
    if (!m_rules || !pix)
        return;
    std::vector<QRect> regions = m_frames;
    for (const Block& b : m_tables)
        regions.push_back(b.rect());
    for (const QRect& r : regions) {
        const QRect around = r.adjusted(-8, -8, 8, 8);
        Box* box = boxCreate(around.x(), around.y(), around.width(), around.height());
        PixHolder mask(pixClipRectangle(m_rules.get(), box, nullptr));
        if (mask)
            pixPaintThroughMask(pix, mask.get(), std::max(0, around.x()), std::max(0, around.y()), 255);
        boxDestroy(&box);
    }
}

} // namespace vorlix::engine
