#pragma once

#include "engine/FlowExporter.h"

#include <optional>

namespace vorlix::engine {

// Writes pages as 7-bit RTF (everything beyond ASCII as \uN escapes): a
// section per page with its size and margins, exact-copy blocks as
// positioned frames, pictures as embedded PNG.
class RtfExporter : public FlowExporter
{
public:
    explicit RtfExporter(const RtfExportParams& params);

protected:
    void beginPage(const PageSetup& setup, int index) override;
    void endPage(bool last) override;
    void beginFrame(const QRectF& box) override;
    void endFrame() override;
    void paragraph(const ParagraphOut& p) override;
    void beginTable(const TableOut& table) override;
    void beginRow(const TableOut& table, int row) override;
    void beginCell(const CellOut& cell) override;
    void endCell(const CellOut& cell) override;
    void endRow() override;
    void endTable() override;
    void picture(const QByteArray& png, const QSize& pixels, const QSizeF& size) override;
    bool finish(QByteArray& bytes, QString& error) override;

private:
    QString paragraphStart(const ParagraphOut* p) const;
    QString runText(const Run& r);
    int colour(Color c);

    QString m_body;
    std::vector<Color> m_colours;
    std::optional<QRectF> m_frame;
    // The row being written: its cell definitions and its cells, joined
    // when it ends (RTF defines a row's cells ahead of their text).
    bool m_inTable = false;
    QString m_rowDefinition;
    QString m_rowCells;
    int m_rules = 0;
    std::optional<QRectF> m_tableFrame;
};

} // namespace vorlix::engine
