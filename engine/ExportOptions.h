#pragma once

#include "engine/CharFormat.h"

namespace vorlix::engine {

// The options every export format shares. Each exporter sets them from its
// parameters; the ExportWalker applies them, so that a format writer never
// looks at them again.
struct ExportOptions
{
    // Running titles (repeated headers and footers) are written.
    bool runningTitles = true;
    // Running titles left out are still handed over, marked hidden: a PDF
    // keeps their links over the page image that shows them.
    bool hiddenRunningTitles = false;
    // Printed lines are kept: the character where each ends becomes a run
    // of its own (ExportParagraph::Run::lineEnd).
    bool keepLines = false;
    bool pictures = true;
    bool textColors = true;
    bool backgroundColors = true;
    // Suspicious characters are shown on suspiciousColor.
    bool highlightSuspicious = false;
    Color suspiciousColor = 0x00FFFF;
    // What a highlighted character without a colour of its own is shown on.
    Color highlightColor = 0x00FFFF;
};

} // namespace vorlix::engine
