#pragma once

#include "engine/ExportParams.h"

namespace vorlix::engine {

// Plain text export options (UTF-8 output).
class TextExportParams : public ExportParams
{
public:
    // 0 paragraphs, 1 exact copy (text placed in columns as on the page),
    // 2 flexible (paragraphs separated by blank lines).
    enum Layout { Paragraphs = 0, ExactCopy = 1, Flexible = 2 };

    ExportKind kind() const override { return ExportKind::Text; }

    int layout() const { return m_layout; }
    void setLayout(int layout) { m_layout = layout; }
    // On: the lines of a paragraph are joined into one line of output.
    bool joinLines() const { return m_joinLines; }
    void setJoinLines(bool on) { m_joinLines = on; }
    bool writeRunningTitles() const { return m_writeRunningTitles; }
    void setWriteRunningTitles(bool on) { m_writeRunningTitles = on; }

private:
    int m_layout = Flexible;
    bool m_joinLines = true;
    bool m_writeRunningTitles = true;
};

} // namespace vorlix::engine
