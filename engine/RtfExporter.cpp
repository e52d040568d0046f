/*
 * Builds an RTF document from FlowExporter's callbacks, keeping the body in one string and
 * building the header only in finish, because the colour table grows as runs and cells ask for
 * colours. Pages become sections, frames become paragraphs positioned on the page, and each
 * paragraph goes either to the body or, inside a table, to the current row's cell buffer. A table
 * row is held back until endRow, since RTF needs a row's cell definitions before its cells' text.
 * beginTable moves any open frame onto the table and endTable restores it.
 */
#include "engine/RtfExporter.h"

#include "engine/FontFamily.h"

#include "engine/Rgb.h"
#include "engine/RtfExportParams.h"
#include "engine/Table.h"

#include <cmath>

namespace vorlix::engine {

namespace {

// RTF lengths are twentieths of a point, rounded: 612 pt gives 12240, 0.03 pt gives 1.
long twips(double pt)
{
    return std::lround(pt * 20);
}

// 7-bit text: RTF's own characters escaped, everything beyond ASCII as a
// signed 16-bit \u with an escaped "?" for readers that cannot show it. A
// bare "?" there makes some readers swallow the blank that follows.
QString escape(const QString& text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}'))
            out += QLatin1Char('\\') + QString(c);
        else if (u == '\t')
            out += QStringLiteral("\\tab ");
        else if (u < 0x80)
            out += c;
        else
            out += QStringLiteral("\\u%1\\'3f").arg(qint16(u));
    }
    return out;
}

} // namespace

RtfExporter::RtfExporter(const RtfExportParams& params) : FlowExporter(params) {}

// Colour-table index of c, counted from 1 because entry 0 is the empty automatic colour that
// finish writes first; a known colour is found by linear search and a new one appended, so the
// first two distinct colours get 1 and 2 and a repeat of the first gets 1 again.
int RtfExporter::colour(Color c)
{
    for (size_t i = 0; i < m_colours.size(); ++i)
        if (m_colours[i] == c)
            return int(i) + 1;
    m_colours.push_back(c);
    return int(m_colours.size());
}

void RtfExporter::beginPage(const PageSetup& s, int index)
{
    // \sect ends the previous page's section, so the first page needs none; \sbkpage starts each
    // section on a new page.
    if (index > 0)
        m_body += QStringLiteral("\\sect");
    // Page size and margins in twips, plus the landscape flag when the page is wider than tall,
    // e.g. 842 by 595 pt.
    m_body += QStringLiteral("\\sectd\\sbkpage\\pgwsxn%1\\pghsxn%2\\marglsxn%3\\margrsxn%4\\margtsxn%5\\margbsxn%6%7\n")
                  .arg(twips(s.width)).arg(twips(s.height)).arg(twips(s.marginLeft)).arg(twips(s.marginRight))
                  .arg(twips(s.marginTop)).arg(twips(s.marginBottom))
                  .arg(s.width > s.height ? QStringLiteral("\\lndscpsxn") : QString());
}

// Nothing to write: the next beginPage's \sect starts the following section.
void RtfExporter::endPage(bool)
{
}

void RtfExporter::beginFrame(const QRectF& box)
{
    // Every paragraph and picture until endFrame is positioned at this box by paragraphStart.
    m_frame = box;
}

void RtfExporter::endFrame()
{
    m_frame.reset();
}

QString RtfExporter::paragraphStart(const ParagraphOut* p) const
{
    // \pard\plain clears the previous paragraph's and character properties; \sa120 adds 6 pt after
    // each paragraph.
    QString s = QStringLiteral("\\pard\\plain\\sa120");
    if (m_inTable)
        s += QStringLiteral("\\intbl");
    // The frame is placed from the page's edges rather than its margins and given the frame's
    // width; no height is written.
    if (m_frame)
        s += QStringLiteral("\\phpg\\pvpg\\posx%1\\posy%2\\absw%3")
                 .arg(twips(m_frame->left())).arg(twips(m_frame->top())).arg(twips(m_frame->width()));
    if (p) {
        // Indexed by the alignment's integer value, so that enum must run left, centre, right,
        // justified.
        static const char* const align[] = {"\\ql", "\\qc", "\\qr", "\\qj"};
        s += QLatin1String(align[int(p->alignment)]);
        if (p->leftIndent > 0)
            s += QStringLiteral("\\li%1").arg(twips(p->leftIndent));
        if (p->firstLineIndent != 0)
            s += QStringLiteral("\\fi%1").arg(twips(p->firstLineIndent));
        if (p->spaceBefore > 0)
            s += QStringLiteral("\\sb%1").arg(twips(p->spaceBefore));
    }
    // The blank ends the last control word so the text that follows is not read as part of it.
    return s + QLatin1Char(' ');
}

QString RtfExporter::runText(const Run& r)
{
    // A line-break run carries no text or formatting of its own.
    if (r.lineBreak)
        return QStringLiteral("\\line ");
    QString codes = QStringLiteral("\\f%1").arg(int(r.font));
    if (r.bold)
        codes += QStringLiteral("\\b");
    if (r.italic)
        codes += QStringLiteral("\\i");
    if (r.underline)
        codes += QStringLiteral("\\ul");
    // \fs counts half-points, at least 2: 10.5 pt gives 21, while 0.4 pt rounds to 1 and is raised
    // to 2.
    if (r.size > 0)
        codes += QStringLiteral("\\fs%1").arg(std::max(2L, std::lround(r.size * 2)));
    if (r.color != NoColor)
        codes += QStringLiteral("\\cf%1").arg(colour(r.color));
    // One background colour is written as character shading, background and highlight, all with
    // the same table index.
    if (r.background != NoColor) {
        const int c = colour(r.background);
        codes += QStringLiteral("\\chcbpat%1\\cb%1\\highlight%1").arg(c);
    }
    // The braces confine the run's font and styles to its own text.
    return QLatin1Char('{') + codes + QLatin1Char(' ') + escape(r.text) + QLatin1Char('}');
}

void RtfExporter::paragraph(const ParagraphOut& p)
{
    QString text = paragraphStart(&p);
    // The comment becomes an annotation anchored at the paragraph's start and credited to
    // reviewer().
    if (!p.comment.isEmpty())
        text += QStringLiteral("{\\*\\atnid VO}{\\*\\atnauthor %1}\\chatn{\\*\\annotation\\pard\\plain %2}")
                    .arg(escape(reviewer()), escape(p.comment));
    QString openLink;
    // A field is opened or closed only where the link changes; line-break runs leave it alone, so
    // a link can run across a \line.
    for (const Run& r : p.runs) {
        if (r.link != openLink && !r.lineBreak) {
            // Closes the result's inner group, \fldrslt and \field: the three groups the opening
            // string leaves open.
            if (!openLink.isEmpty())
                text += QStringLiteral("}}}");
            if (!r.link.isEmpty()) {
                QString target = r.link;
                // Quotes are dropped so the target cannot end the quoted HYPERLINK argument early.
                target.remove(QLatin1Char('"'));
                text += QStringLiteral("{\\field{\\*\\fldinst{HYPERLINK \"%1\"}}{\\fldrslt{").arg(escape(target));
            }
            openLink = r.link;
        }
        text += runText(r);
    }
    // A link still open at the paragraph's end is closed before \par; inside a table the text goes
    // to the row's cell buffer, which reaches the body only at endRow.
    if (!openLink.isEmpty())
        text += QStringLiteral("}}}");
    (m_inTable ? m_rowCells : m_body) += text + QStringLiteral("\\par\n");
}

void RtfExporter::beginTable(const TableOut& t)
{
    m_inTable = true;
    // The rules decide each cell's borders in beginCell.
    m_rules = t.rules;
    // The rows stand where the table stands; its paragraphs are not frames.
    m_tableFrame = m_frame;
    m_frame.reset();
}

void RtfExporter::beginRow(const TableOut& t, int row)
{
    // Half the space between cells is 70 twips (3.5 pt); header rows get \trhdr so they repeat on
    // each page the table spans.
    m_rowDefinition = QStringLiteral("\\trowd\\trgaph70");
    if (row < t.headerRows)
        m_rowDefinition += QStringLiteral("\\trhdr");
    // A table standing in a frame is positioned from the page's left and top edges.
    if (m_tableFrame)
        m_rowDefinition += QStringLiteral("\\tphpg\\tposx%1\\tpvpg\\tposy%2")
                               .arg(twips(m_tableFrame->left())).arg(twips(m_tableFrame->top()));
    m_rowCells.clear();
}

void RtfExporter::beginCell(const CellOut& c)
{
    // A span across columns is one cell reaching the span's right edge; a
    // cell continued from above is a merge mark.
    if (c.covered && !c.continued)
        return;
    // The first cell of a vertical span starts the merge, and each cell continued below it joins
    // that merge.
    if (c.rowSpan > 1)
        m_rowDefinition += c.continued ? QStringLiteral("\\clvmrg") : QStringLiteral("\\clvmgf");
    const bool h = m_rules & Table::HorizontalRules, v = m_rules & Table::VerticalRules;
    for (const auto& [side, on] : {std::pair{"t", h}, {"l", v}, {"b", h}, {"r", v}})
        if (on)
            m_rowDefinition += QStringLiteral("\\clbrdr%1\\brdrs\\brdrw10").arg(QLatin1String(side));
    if (c.shading != NoColor)
        m_rowDefinition += QStringLiteral("\\clcbpat%1").arg(colour(c.shading));
    // \cellx gives the cell's right edge on the page, not its width.
    m_rowDefinition += QStringLiteral("\\cellx%1").arg(twips(c.right));
}

void RtfExporter::endCell(const CellOut& c)
{
    if (c.covered && !c.continued)
        return;
    // The cell's last paragraph ends with the cell.
    const QString par = QStringLiteral("\\par\n");
    // Dropping the last \par lets \cell end that paragraph; an empty cell, or one whose text does
    // not end with \par, gets a bare in-table paragraph instead.
    if (!c.empty && m_rowCells.endsWith(par))
        m_rowCells.chop(par.size());
    else
        m_rowCells += QStringLiteral("\\pard\\plain\\intbl ");
    m_rowCells += QStringLiteral("\\cell\n");
}

void RtfExporter::endRow()
{
    // Definitions first, then the cells' text, then \row ends the row.
    m_body += m_rowDefinition + QLatin1Char('\n') + m_rowCells + QStringLiteral("\\row\n");
}

void RtfExporter::endTable()
{
    // The frame the table took over applies again to whatever follows it.
    m_inTable = false;
    m_frame = m_tableFrame;
    m_tableFrame.reset();
    // \pard starts a paragraph outside the table so the next text does not join its last row.
    m_body += QStringLiteral("\\pard\n");
}

void RtfExporter::picture(const QByteArray& png, const QSize& pixels, const QSizeF& size)
{
    // A paragraph with no alignment or indents, framed when a frame is open.
    QString s = paragraphStart(nullptr);
    // \picw and \pich are the pixel size, at least 1; the goal sizes are the shown size in twips.
    s += QStringLiteral("{\\pict\\pngblip\\picw%1\\pich%2\\picwgoal%3\\pichgoal%4\n")
             .arg(std::max(1, pixels.width())).arg(std::max(1, pixels.height()))
             .arg(twips(size.width())).arg(twips(size.height()));
    const QByteArray hex = png.toHex();
    // The PNG goes out as hex, 128 digits (64 bytes) per line; RTF readers skip line breaks inside
    // picture data.
    for (int i = 0; i < hex.size(); i += 128)
        s += QString::fromLatin1(hex.mid(i, 128)) + QLatin1Char('\n');
    m_body += s + QStringLiteral("}\\par\n");
}

bool RtfExporter::finish(QByteArray& bytes, QString&)
{
    // \fN is the FontClass of a run.
    QString head = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl");
    // One font entry per FontClass, numbered by its value, with \fprq 1 for fixed pitch and 2 for
    // variable.
    for (FontClass f : {FontClass::Serif, FontClass::SansSerif, FontClass::Monospace})
        head += QStringLiteral("{\\f%1\\f%2\\fprq%3\\fcharset0 %4;}")
                    .arg(int(f))
                    .arg(FontFamily::generic(f))
                    .arg(FontFamily::isFixedPitch(f) ? 1 : 2)
                    .arg(FontFamily::name(f));
    // The lone semicolon is colour 0, the automatic colour, which is why colour() counts from 1.
    head += QStringLiteral("}\n{\\colortbl;");
    for (Color c : m_colours) {
        const Rgb rgb(c);
        head += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(rgb.red()).arg(rgb.green()).arg(rgb.blue());
    }
    // \fs24 is a 12 pt default size.
    head += QStringLiteral("}\n{\\*\\generator vorlixengine;}\\fs24\n");
    // Escaped text is pure ASCII, so the Latin-1 conversion leaves it unchanged.
    bytes = (head + m_body + QStringLiteral("}\n")).toLatin1();
    return true;
}

} // namespace vorlix::engine
