#pragma once

#include "engine/CharFormat.h"
#include "engine/ExportSink.h"
#include "engine/ParagraphFormat.h"
#include "engine/Result.h"
#include "engine/WordBox.h"

#include <QByteArray>
#include <QRectF>
#include <QSize>
#include <QString>

#include <vector>

namespace vorlix::engine {

class Block;
class Page;
class RtfExportParams;

// The word-processor formats (RTF, DOCX, ODT) as one sink of the
// ExportWalker: lays the walked pages out as flowing text and hands a format
// writer what to write. A page gets a setup with its printed margins; in
// exact copy each block stands in a frame where it stands on the page, in
// the flexible layout it keeps its indent; sizes near a paragraph's own are
// snapped to it; lines kept break at the printed line ends; paragraphs
// marked for review get a comment naming the doubtful words. Geometry in
// points.
class FlowExporter : public ExportSink
{
public:
    struct Run
    {
        QString text;           // empty for a line break
        bool lineBreak = false; // a forced line break instead of text
        bool bold = false;
        bool italic = false;
        bool underline = false;
        double size = 0;        // points; 0: the writer's default
        FontClass font = FontClass::Serif;
        Color color = NoColor;
        Color background = NoColor;
        QString link;
    };

    struct ParagraphOut
    {
        std::vector<Run> runs;
        Alignment alignment = Alignment::Left;
        double leftIndent = 0;
        double firstLineIndent = 0;
        double spaceBefore = 0;
        // A review comment for the whole paragraph; empty for none.
        QString comment;
    };

    struct PageSetup
    {
        double width = 595;
        double height = 842;
        double marginLeft = 36;
        double marginTop = 36;
        double marginRight = 36;
        double marginBottom = 36;
    };

    struct TableOut
    {
        std::vector<double> columnWidths; // points
        int headerRows = 0;
        int rules = 0; // Table::Rules
    };

    // One grid position of a table (see ExportSink::CellInfo).
    struct CellOut
    {
        int row = 0;
        int column = 0;
        int rowSpan = 1;
        int columnSpan = 1;
        // Belongs to a cell that starts above or to the left.
        bool covered = false;
        // Covered from above, in the first column of its cell: where DOCX
        // and RTF write a merge mark.
        bool continued = false;
        bool header = false;
        double width = 0;  // points, the spanned columns together
        double right = 0;  // points from the table's left to the cell's right edge
        Color shading = NoColor;
        bool empty = true; // no paragraph was written into it
    };

    explicit FlowExporter(const RtfExportParams& params);
    virtual ~FlowExporter() = default;

    // Author of the review comments.
    static QString reviewer() { return QStringLiteral("VORLIX OCR"); }

    // Builds the file in memory, then replaces `path` in one step.
    Result write(const std::vector<const Page*>& pages, const QString& path);

    Result enterPage(const PageInfo& page) override;
    Result leavePage(const PageInfo& page) override;
    Result enterText(const BlockInfo& block) override;
    Result visitParagraph(const ExportParagraph& paragraph) override;
    Result leaveText(const BlockInfo& block) override;
    Result visitPicture(const BlockInfo& block) override;
    Result enterTable(const TableInfo& table) override;
    Result enterRow(const TableInfo& table, int row) override;
    Result enterCell(const CellInfo& cell) override;
    Result leaveCell(const CellInfo& cell) override;
    Result leaveRow(const TableInfo& table, int row) override;
    Result leaveTable(const TableInfo& table) override;
    Result complete(vorlix::FileTransaction& files, const QString& path, QByteArray& bytes) override;

protected:
    virtual void beginPage(const PageSetup& setup, int index) = 0;
    virtual void endPage(bool last) = 0;
    // Exact copy only: what follows until endFrame() stands in this box of
    // the page.
    virtual void beginFrame(const QRectF& box) = 0;
    virtual void endFrame() = 0;
    virtual void paragraph(const ParagraphOut& p) = 0;
    // A table: beginTable(), per row beginRow(), per grid position
    // beginCell(), the paragraphs of a cell starting there, endCell().
    virtual void beginTable(const TableOut& table) = 0;
    virtual void beginRow(const TableOut& table, int row) = 0;
    virtual void beginCell(const CellOut& cell) = 0;
    virtual void endCell(const CellOut& cell) = 0;
    virtual void endRow() = 0;
    virtual void endTable() = 0;
    // A PNG picture shown at `size` points.
    virtual void picture(const QByteArray& png, const QSize& pixels, const QSizeF& size) = 0;
    // The whole file; false with `error` set on failure.
    virtual bool finish(QByteArray& bytes, QString& error) = 0;

    const RtfExportParams& params() const { return m_params; }
    bool exactCopy() const;
    bool fonts() const;

private:
    // Where a block stands on the page, in points.
    QRectF box(const Block& block) const;
    ParagraphOut convert(const ExportParagraph& p) const;

    const RtfExportParams& m_params;
    PageSetup m_setup;
    double m_pointsPerPixel = 0.24;
    double m_textWidth = 0;
    // The text block being walked, and whether it is written.
    QRectF m_box;
    bool m_writesText = false;
    // The table being walked; its cell's paragraph count.
    TableOut m_table;
    bool m_inTable = false;
    int m_cellParagraphs = 0;
    CellOut cellOut(const CellInfo& info) const;
};

} // namespace vorlix::engine
