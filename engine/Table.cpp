/*
 * Implements cell lookup and ordering, the consistency check, text export, equality and the stream
 * format of a table. Cells sit in one vector in insertion order. text() walks that vector as
 * stored, so sortCells must run first for cells to come out left to right. Reading mirrors writing
 * and ends by refusing any layout that isConsistent rejects.
 */
#include "engine/Table.h"

#include <QStringList>

#include <algorithm>

namespace vorlix::engine {

// Cells are kept as they are, so after a new grid isConsistent may report them out of range.
void Table::setGrid(const std::vector<int>& rowEdges, const std::vector<int>& columnEdges)
{
    m_rowEdges = rowEdges;
    m_columnEdges = columnEdges;
}

const TableCell* Table::cellAt(int row, int column) const
{
    for (const TableCell& c : m_cells)
        if (c.covers(row, column))
            return &c;
    return nullptr;
}

TableCell* Table::cellAt(int row, int column)
{
    return const_cast<TableCell*>(static_cast<const Table*>(this)->cellAt(row, column));
}

void Table::sortCells()
{
    // Stable, so cells sharing a start keep their order: (1,0), (0,2), (0,0) become (0,0), (0,2),
    // (1,0).
    std::stable_sort(m_cells.begin(), m_cells.end(), [](const TableCell& a, const TableCell& b) {
        return a.row() != b.row() ? a.row() < b.row() : a.column() < b.column();
    });
}

bool Table::isConsistent() const
{
    const int rows = rowCount(), columns = columnCount();
    std::vector<int> owners(size_t(rows) * size_t(columns), 0);
    for (const TableCell& c : m_cells) {
        // A 2 by 2 grid with a cell at row 1 spanning 2 rows fails here: 1 + 2 > 2.
        if (c.row() + c.rowSpan() > rows || c.column() + c.columnSpan() > columns)
            return false;
        for (int r = c.row(); r < c.row() + c.rowSpan(); ++r)
            for (int k = c.column(); k < c.column() + c.columnSpan(); ++k)
                ++owners[size_t(r) * size_t(columns) + size_t(k)];
    }
    // A count of 0 is a hole; 2 or more is an overlap.
    return std::all_of(owners.begin(), owners.end(), [](int n) { return n == 1; });
}

QString Table::text() const
{
    QStringList rows;
    for (int r = 0; r < rowCount(); ++r) {
        // A spanning cell shows only in its first row, so a row covered from above gets fewer
        // fields.
        QStringList cells;
        for (const TableCell& c : m_cells)
            if (c.row() == r)
                cells << c.text().replace(QLatin1Char('\n'), QLatin1Char(' '));
        rows << cells.join(QLatin1Char('\t'));
    }
    return rows.join(QLatin1Char('\n'));
}

bool Table::operator==(const Table& o) const
{
    return m_rowEdges == o.m_rowEdges && m_columnEdges == o.m_columnEdges && m_cells == o.m_cells
        && m_headerRows == o.m_headerRows && m_rules == o.m_rules;
}

QDataStream& operator<<(QDataStream& s, const Table& t)
{
    auto edges = [&](const std::vector<int>& v) {
        s << quint32(v.size());
        for (int e : v)
            s << qint32(e);
    };
    edges(t.m_rowEdges);
    edges(t.m_columnEdges);
    s << qint32(t.m_headerRows) << qint32(t.m_rules) << quint32(t.m_cells.size());
    for (const TableCell& c : t.m_cells)
        s << c;
    return s;
}

QDataStream& operator>>(QDataStream& s, Table& t)
{
    auto edges = [&](std::vector<int>& v) {
        quint32 n = 0;
        s >> n;
        v.clear();
        // Oversized counts are refused before any read loop, and the vector stays empty.
        if (n > 100000) {
            s.setStatus(QDataStream::ReadCorruptData);
            return;
        }
        for (quint32 i = 0; i < n && s.status() == QDataStream::Ok; ++i) {
            qint32 e;
            s >> e;
            v.push_back(e);
        }
    };
    edges(t.m_rowEdges);
    edges(t.m_columnEdges);
    qint32 header, rules;
    quint32 n;
    s >> header >> rules >> n;
    // On refusal, the edges already read stay in t while header, rules and cells keep their old
    // values.
    if (s.status() != QDataStream::Ok || header < 0 || rules < 0 || rules > Table::AllRules || n > 1000000) {
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    t.m_headerRows = header;
    t.m_rules = rules;
    t.m_cells.clear();
    for (quint32 i = 0; i < n && s.status() == QDataStream::Ok; ++i) {
        t.m_cells.emplace_back();
        s >> t.m_cells.back();
    }
    if (s.status() == QDataStream::Ok && !t.isConsistent())
        s.setStatus(QDataStream::ReadCorruptData);
    return s;
}

} // namespace vorlix::engine
