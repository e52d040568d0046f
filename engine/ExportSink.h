#pragma once

#include "engine/Result.h"

#include <QByteArray>
#include <QRect>
#include <QString>

namespace vorlix {
class FileTransaction;
}

namespace vorlix::engine {

class Block;
class ExportParagraph;
class Page;
class Table;
class TableCell;

// A format writer as the ExportWalker drives it: the walker hands over the
// pages in order, each page's blocks in reading order and a text block's
// paragraphs, with the export's options already applied (running titles
// left out, pictures only when written, colours, highlights and line ends
// resolved in the paragraphs' runs). The writer only says how to write what
// it is handed. Any failure it answers ends the walk.
class ExportSink
{
public:
    struct PageInfo
    {
        const Page& page;
        int index;     // among the exported pages
        bool last;
        // Union of the blocks that show anything (see BlockInfo), in pixels;
        // null when none does.
        QRect content;
    };

    struct BlockInfo
    {
        const Block& block;
        // A picture that is written, or a text block with a paragraph that
        // has text among those handed over (hidden ones aside).
        bool showsContent;
    };

    struct TableInfo
    {
        const Block& block;
        const Table& table;
    };

    // One position of a table's grid. A cell spanning several positions is
    // entered at each: at its first (top left) with `covered` false, then
    // its paragraphs follow; at the others with `covered` true and no
    // paragraphs, so a format that writes covered cells (ODT) or merge
    // marks (DOCX, RTF) knows where they stand.
    struct CellInfo
    {
        const Table& table;
        const TableCell& cell;
        int row;
        int column;
        bool covered;
    };

    virtual ~ExportSink() = default;

    virtual Result enterPage(const PageInfo& page) = 0;
    virtual Result leavePage(const PageInfo& page) = 0;

    // A text block: enterText(), its paragraphs, leaveText().
    virtual Result enterText(const BlockInfo&) { return result::Ok; }
    virtual Result visitParagraph(const ExportParagraph& paragraph) = 0;
    virtual Result leaveText(const BlockInfo&) { return result::Ok; }

    // A table block: enterTable(), then row by row enterRow(), each grid
    // position's enterCell(), the paragraphs of a cell that starts there,
    // leaveCell(); leaveRow(); finally leaveTable().
    virtual Result enterTable(const TableInfo& table) = 0;
    virtual Result enterRow(const TableInfo&, int) { return result::Ok; }
    virtual Result enterCell(const CellInfo& cell) = 0;
    virtual Result leaveCell(const CellInfo&) { return result::Ok; }
    virtual Result leaveRow(const TableInfo&, int) { return result::Ok; }
    virtual Result leaveTable(const TableInfo&) { return result::Ok; }

    // A picture block with its PNG, when the export writes pictures.
    virtual Result visitPicture(const BlockInfo&) { return result::Ok; }
    virtual Result visitSeparator(const BlockInfo&) { return result::Ok; }

    // After the walk: the bytes of the file for `path`. Files that belong
    // beside it (HTML pictures) are staged in `files`, so that they replace
    // their predecessors together with it.
    virtual Result complete(vorlix::FileTransaction& files, const QString& path, QByteArray& bytes) = 0;
};

} // namespace vorlix::engine
