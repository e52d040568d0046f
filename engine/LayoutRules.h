#pragma once

namespace vorlix::engine {

class HtmlExportParams;
class RtfExportParams;
class TextExportParams;

// How much of the printed layout an export keeps, as the user chooses it
// for every format at once.
enum class LayoutMode { Paragraphs = 0, ParagraphsAndFonts = 1, Flexible = 2, ExactCopy = 3 };

// What each format makes of the user's layout mode; the application and the
// command line both set their export parameters through these.
class LayoutRules
{
public:
    static void apply(LayoutMode mode, RtfExportParams& params);
    // Plain paragraphs are plain HTML, without styles.
    static void apply(LayoutMode mode, HtmlExportParams& params);
    // Text has no fonts: paragraphs and fonts come out as flexible.
    static void apply(LayoutMode mode, TextExportParams& params);
};

} // namespace vorlix::engine
