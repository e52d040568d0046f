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
    Result complete(vorlix::FileTransaction& files, const QString& path, QByteArray& bytes) override;

protected:
    virtual void beginPage(const PageSetup& setup, int index) = 0;
    virtual void endPage(bool last) = 0;
    // Exact copy only: what follows until endFrame() stands in this box of
    // the page.
    virtual void beginFrame(const QRectF& box) = 0;
    virtual void endFrame() = 0;
    virtual void paragraph(const ParagraphOut& p) = 0;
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
};

} // namespace vorlix::engine
