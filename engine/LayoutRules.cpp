/*
 * Translates a single layout mode chosen by the user into the layout code each export format
 * understands. The RTF, HTML and text parameter objects each take their code from one shared
 * lookup table, so all three formats stay in step.
 */
#include "engine/LayoutRules.h"

#include "engine/HtmlExportParams.h"
#include "engine/RtfExportParams.h"
#include "engine/TextExportParams.h"

namespace vorlix::engine {

namespace {

// The layout codes of the kinds of export parameters for one mode.
struct Layouts
{
    int rtf;
    int html;
    int text;
};

// Gives the layout codes for one mode, one per format.
Layouts layouts(LayoutMode mode)
{
    switch (mode) {
    case LayoutMode::Paragraphs:
        return {RtfExportParams::Paragraphs, HtmlExportParams::Paragraphs, TextExportParams::Paragraphs};
    case LayoutMode::ParagraphsAndFonts:
        return {RtfExportParams::ParagraphsAndFonts, HtmlExportParams::ParagraphsAndFonts, TextExportParams::Flexible};
    case LayoutMode::Flexible:
        return {RtfExportParams::Flexible, HtmlExportParams::Flexible, TextExportParams::Flexible};
    case LayoutMode::ExactCopy:
        return {RtfExportParams::ExactCopy, HtmlExportParams::ExactCopy, TextExportParams::ExactCopy};
    }
    // A mode value outside the four enumerators, which a cast can produce, falls back to the
    // flexible codes.
    return layouts(LayoutMode::Flexible);
}

} // namespace

void LayoutRules::apply(LayoutMode mode, RtfExportParams& params)
{
    params.setLayout(layouts(mode).rtf);
}

void LayoutRules::apply(LayoutMode mode, HtmlExportParams& params)
{
    params.setLayout(layouts(mode).html);
    params.setUseStyles(mode != LayoutMode::Paragraphs);
}

void LayoutRules::apply(LayoutMode mode, TextExportParams& params)
{
    params.setLayout(layouts(mode).text);
}

} // namespace vorlix::engine
