#pragma once

#include "engine/CharFormat.h"
#include "engine/Paragraph.h"

#include <QDataStream>
#include <QRect>
#include <QString>

#include <vector>

namespace vorlix::engine {

// One cell of a table block: where it starts in the table's grid, how many
// rows and columns it covers, its box on the page and its own paragraphs.
class TableCell
{
public:
    TableCell() = default;
    TableCell(int row, int column, int rowSpan, int columnSpan, const QRect& rect)
        : m_row(row), m_column(column), m_rowSpan(rowSpan), m_columnSpan(columnSpan), m_rect(rect)
    {
    }

    int row() const { return m_row; }
    int column() const { return m_column; }
    int rowSpan() const { return m_rowSpan; }
    int columnSpan() const { return m_columnSpan; }
    QRect rect() const { return m_rect; }
    bool covers(int row, int column) const
    {
        return row >= m_row && row < m_row + m_rowSpan && column >= m_column && column < m_column + m_columnSpan;
    }

    // Shade of the cell's paper (grey rows of a manual); NoColor for white.
    Color shading() const { return m_shading; }
    void setShading(Color c) { m_shading = c; }

    const std::vector<Paragraph>& paragraphs() const { return m_paragraphs; }
    std::vector<Paragraph>& paragraphs() { return m_paragraphs; }
    // The cell's text: its paragraphs separated by line feeds.
    QString text() const;

    bool operator==(const TableCell& o) const;
    bool operator!=(const TableCell& o) const { return !(*this == o); }

    friend QDataStream& operator<<(QDataStream& s, const TableCell& c);
    friend QDataStream& operator>>(QDataStream& s, TableCell& c);

private:
    int m_row = 0;
    int m_column = 0;
    int m_rowSpan = 1;
    int m_columnSpan = 1;
    QRect m_rect;
    Color m_shading = NoColor;
    std::vector<Paragraph> m_paragraphs;
};

} // namespace vorlix::engine
