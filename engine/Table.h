#pragma once

#include "engine/TableCell.h"

#include <QDataStream>
#include <QString>

#include <vector>

namespace vorlix::engine {

// The structure of a table block: a grid of rows and columns given by their
// edges on the page (pixels), the cells laid on it (a cell may span several
// rows or columns; every grid position belongs to exactly one cell), the
// number of header rows and which rules were printed.
class Table
{
public:
    enum Rules : int { NoRules = 0, HorizontalRules = 1, VerticalRules = 2, AllRules = 3 };

    // Row edges top to bottom and column edges left to right: n + 1 edges
    // for n rows or columns.
    const std::vector<int>& rowEdges() const { return m_rowEdges; }
    const std::vector<int>& columnEdges() const { return m_columnEdges; }
    int rowCount() const { return std::max(0, int(m_rowEdges.size()) - 1); }
    int columnCount() const { return std::max(0, int(m_columnEdges.size()) - 1); }
    void setGrid(const std::vector<int>& rowEdges, const std::vector<int>& columnEdges);

    const std::vector<TableCell>& cells() const { return m_cells; }
    std::vector<TableCell>& cells() { return m_cells; }
    // The cell covering grid position (row, column); null when none does.
    const TableCell* cellAt(int row, int column) const;
    TableCell* cellAt(int row, int column);
    // Cells in reading order: row by row, left to right.
    void sortCells();
    // True when every grid position is covered by exactly one cell.
    bool isConsistent() const;

    int headerRows() const { return m_headerRows; }
    void setHeaderRows(int rows) { m_headerRows = rows; }
    int rules() const { return m_rules; }
    void setRules(int rules) { m_rules = rules; }

    bool isEmpty() const { return m_cells.empty(); }
    // The table's text: a row per line, cells separated by tabs.
    QString text() const;

    bool operator==(const Table& o) const;
    bool operator!=(const Table& o) const { return !(*this == o); }

    friend QDataStream& operator<<(QDataStream& s, const Table& t);
    friend QDataStream& operator>>(QDataStream& s, Table& t);

private:
    std::vector<int> m_rowEdges;
    std::vector<int> m_columnEdges;
    std::vector<TableCell> m_cells;
    int m_headerRows = 0;
    int m_rules = AllRules;
};

} // namespace vorlix::engine
