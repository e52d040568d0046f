#include "engine/ExportWalker.h"

#include "engine/ExportParagraph.h"
#include "engine/ExportSink.h"
#include "engine/FileOutput.h"
#include "engine/Page.h"

#include "FileTransaction.h"

namespace vorlix::engine {

ExportWalker::ExportWalker(const ExportOptions& options, ExportSink& sink) : m_options(options), m_sink(sink) {}

Result ExportWalker::walk(const std::vector<const Page*>& pages)
{
    for (size_t i = 0; i < pages.size(); ++i)
        if (Result r = page(*pages[i], int(i), i + 1 == pages.size()); failed(r))
            return r;
    return result::Ok;
}

Result ExportWalker::write(const std::vector<const Page*>& pages, const QString& path)
{
    if (Result r = walk(pages); failed(r))
        return r;
    FileTransaction files;
    QByteArray bytes;
    if (Result r = m_sink.complete(files, path, bytes); failed(r))
        return r;
    return FileOutput::commit(files, path, bytes);
}

ExportWalker::Handover ExportWalker::handover(const Paragraph& paragraph) const
{
    if (!paragraph.isRunningTitle() || m_options.runningTitles)
        return Handover::Written;
    return m_options.hiddenRunningTitles ? Handover::Hidden : Handover::LeftOut;
}

bool ExportWalker::showsContent(const Block& block) const
{
    switch (block.type()) {
    case BlockType::Picture:
        return m_options.pictures && !block.picturePng().isEmpty();
    case BlockType::Separator:
        return false;
    case BlockType::Table:
        for (const TableCell& c : block.table().cells())
            for (const Paragraph& p : c.paragraphs())
                if (p.length() > 0)
                    return true;
        return false;
    case BlockType::Text:
        for (const Paragraph& p : block.paragraphs())
            if (handover(p) == Handover::Written && p.length() > 0)
                return true;
        return false;
    }
    return false;
}

Result ExportWalker::page(const Page& page, int index, bool last)
{
    const std::vector<Block>& blocks = page.blocks();
    std::vector<bool> shows(blocks.size());
    QRect content;
    for (size_t i = 0; i < blocks.size(); ++i)
        if ((shows[i] = showsContent(blocks[i])))
            content = content.united(blocks[i].rect());
    const ExportSink::PageInfo info{page, index, last, content};
    if (Result r = m_sink.enterPage(info); failed(r))
        return r;
    for (size_t i = 0; i < blocks.size(); ++i)
        if (Result r = block(blocks[i], shows[i]); failed(r))
            return r;
    return m_sink.leavePage(info);
}

Result ExportWalker::block(const Block& block, bool shows)
{
    switch (block.type()) {
    case BlockType::Picture:
        return shows ? m_sink.visitPicture({block, shows}) : result::Ok;
    case BlockType::Separator:
        return m_sink.visitSeparator({block, shows});
    case BlockType::Table:
        // A table that lost its grid (an inconsistent model) still shows its
        // words, as text.
        if (block.table().isConsistent() && !block.table().isEmpty())
            return table(block);
        return text(block, shows);
    case BlockType::Text:
        return text(block, shows);
    }
    return result::Ok;
}

Result ExportWalker::text(const Block& block, bool showsContent)
{
    const ExportSink::BlockInfo info{block, showsContent};
    if (Result r = m_sink.enterText(info); failed(r))
        return r;
    if (Result r = paragraphs(block.paragraphs()); failed(r))
        return r;
    return m_sink.leaveText(info);
}

Result ExportWalker::paragraphs(const std::vector<Paragraph>& paragraphs)
{
    for (const Paragraph& p : paragraphs) {
        const Handover h = handover(p);
        if (h == Handover::LeftOut)
            continue;
        if (Result r = m_sink.visitParagraph(ExportParagraph(p, m_options, h == Handover::Hidden)); failed(r))
            return r;
    }
    return result::Ok;
}

Result ExportWalker::table(const Block& block)
{
    const Table& t = block.table();
    const ExportSink::TableInfo info{block, t};
    if (Result r = m_sink.enterTable(info); failed(r))
        return r;
    for (int row = 0; row < t.rowCount(); ++row) {
        if (Result r = m_sink.enterRow(info, row); failed(r))
            return r;
        for (int column = 0; column < t.columnCount(); ++column) {
            const TableCell* cell = t.cellAt(row, column);
            const ExportSink::CellInfo c{t, *cell, row, column, cell->row() != row || cell->column() != column};
            if (Result r = m_sink.enterCell(c); failed(r))
                return r;
            if (!c.covered)
                if (Result r = paragraphs(cell->paragraphs()); failed(r))
                    return r;
            if (Result r = m_sink.leaveCell(c); failed(r))
                return r;
        }
        if (Result r = m_sink.leaveRow(info, row); failed(r))
            return r;
    }
    return m_sink.leaveTable(info);
}

} // namespace vorlix::engine
