#pragma once

#include "engine/ExportParams.h"

namespace vorlix::engine {

// HTML export options.
class HtmlExportParams : public ExportParams
{
public:
    // 0 paragraphs, 1 paragraphs and fonts, 2 flexible flowing text,
    // 3 exact copy (lines placed on the page geometry).
    enum Layout { Paragraphs = 0, ParagraphsAndFonts = 1, Flexible = 2, ExactCopy = 3 };

    ExportKind kind() const override { return ExportKind::Html; }

    int layout() const { return m_layout; }
    void setLayout(int layout) { m_layout = layout; }
    bool keepLines() const { return m_keepLines; }
    void setKeepLines(bool on) { m_keepLines = on; }
    bool writeRunningTitles() const { return m_writeRunningTitles; }
    void setWriteRunningTitles(bool on) { m_writeRunningTitles = on; }
    bool keepColors() const { return m_keepColors; }
    void setKeepColors(bool on) { m_keepColors = on; }
    bool writePictures() const { return m_writePictures; }
    void setWritePictures(bool on) { m_writePictures = on; }
    // Off: plain semantic HTML without any style sheet or style attributes.
    bool useStyles() const { return m_useStyles; }
    void setUseStyles(bool on) { m_useStyles = on; }

private:
    int m_layout = Flexible;
    bool m_keepLines = false;
    bool m_writeRunningTitles = true;
    bool m_keepColors = true;
    bool m_writePictures = true;
    bool m_useStyles = true;
};

} // namespace vorlix::engine
