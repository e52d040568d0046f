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
    void picture(const QByteArray& png, const QSize& pixels, const QSizeF& size) override;
    bool finish(QByteArray& bytes, QString& error) override;

private:
    QString paragraphStart(const ParagraphOut* p) const;
    QString runText(const Run& r);
    int colour(Color c);

    QString m_body;
    std::vector<Color> m_colours;
    std::optional<QRectF> m_frame;
};

} // namespace vorlix::engine
