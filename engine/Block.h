#pragma once

#include "engine/Paragraph.h"
#include "engine/Table.h"

#include <QByteArray>
#include <QDataStream>
#include <QRect>

#include <vector>

namespace vorlix::engine {

enum class BlockType : int { Text = 0, Table = 1, Picture = 2, Separator = 3 };

// One region of a page layout. Text blocks hold paragraphs, table blocks
// their rows and cells (each cell its own paragraphs); picture blocks hold
// their pixels as PNG for the exporters. Geometry in pixels of the
// page image after orientation and skew correction.
class Block
{
public:
    Block() = default;
    explicit Block(BlockType type, const QRect& rect = QRect()) : m_type(type), m_rect(rect) {}

    BlockType type() const { return m_type; }
    QRect rect() const { return m_rect; }
    void setRect(const QRect& rect) { m_rect = rect; }

    int paragraphCount() const { return int(m_paragraphs.size()); }
    // Fails with InvalidArgument for an index out of range or a non-text block.
    Result paragraph(int index, Paragraph*& out);
    const std::vector<Paragraph>& paragraphs() const { return m_paragraphs; }
    std::vector<Paragraph>& paragraphs() { return m_paragraphs; }
    // The block's text to read: its paragraphs separated by line feeds; a
    // table's rows one per line, cells separated by tabs.
    QString text() const;

    const Table& table() const { return m_table; }
    Table& table() { return m_table; }

    QByteArray picturePng() const { return m_picturePng; }
    void setPicturePng(const QByteArray& png) { m_picturePng = png; }

    bool operator==(const Block& o) const
    {
        return m_type == o.m_type && m_rect == o.m_rect && m_paragraphs == o.m_paragraphs
            && m_picturePng == o.m_picturePng && m_table == o.m_table;
    }
    bool operator!=(const Block& o) const { return !(*this == o); }

    friend QDataStream& operator<<(QDataStream& s, const Block& b);
    friend QDataStream& operator>>(QDataStream& s, Block& b);

private:
    BlockType m_type = BlockType::Text;
    QRect m_rect;
    std::vector<Paragraph> m_paragraphs;
    QByteArray m_picturePng;
    Table m_table;
};

} // namespace vorlix::engine
