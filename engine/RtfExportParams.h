#pragma once

#include "engine/CharFormat.h"
#include "engine/ExportParams.h"

#include <cstdint>

namespace vorlix::engine {

// Options of the word-processor formats (RTF, DOCX, ODT).
class RtfExportParams : public ExportParams
{
public:
    // 0 paragraphs, 1 paragraphs and fonts, 2 exact copy, 3 flexible.
    enum Layout { Paragraphs = 0, ParagraphsAndFonts = 1, ExactCopy = 2, Flexible = 3 };

    ExportKind kind() const override { return ExportKind::RtfFamily; }

    int layout() const { return m_layout; }
    void setLayout(int layout) { m_layout = layout; }
    bool keepLines() const { return m_keepLines; }
    void setKeepLines(bool on) { m_keepLines = on; }
    bool writeRunningTitles() const { return m_writeRunningTitles; }
    void setWriteRunningTitles(bool on) { m_writeRunningTitles = on; }
    bool keepColors() const { return m_keepColors; }
    void setKeepColors(bool on) { m_keepColors = on; }
    // 0 no colours, 1 text colours, 2 background colours, 3 both.
    int colorRetention() const { return m_colorRetention; }
    void setColorRetention(int mode) { m_colorRetention = mode; }
    bool writePictures() const { return m_writePictures; }
    void setWritePictures(bool on) { m_writePictures = on; }
    // Show suspicious characters on the highlight colour / list them as
    // review comments.
    bool highlightSuspicious() const { return m_highlightSuspicious; }
    void setHighlightSuspicious(bool on) { m_highlightSuspicious = on; }
    bool commentSuspicious() const { return m_commentSuspicious; }
    void setCommentSuspicious(bool on) { m_commentSuspicious = on; }
    Color suspiciousColor() const { return m_suspiciousColor; }
    void setSuspiciousColor(Color c) { m_suspiciousColor = c; }
    // Paragraphs whose review marks share a bit with this mask get a
    // review comment.
    std::uint32_t reviewMarkMask() const { return m_reviewMarkMask; }
    void setReviewMarkMask(std::uint32_t mask) { m_reviewMarkMask = mask; }

private:
    int m_layout = Flexible;
    bool m_keepLines = false;
    bool m_writeRunningTitles = true;
    bool m_keepColors = true;
    int m_colorRetention = 3;
    bool m_writePictures = true;
    bool m_highlightSuspicious = false;
    bool m_commentSuspicious = false;
    Color m_suspiciousColor = 0x0000FF;
    std::uint32_t m_reviewMarkMask = 0;
};

} // namespace vorlix::engine
