/*
 * Builds a Word (.docx) package from the sequence of calls a FlowExporter makes: pages, frames,
 * tables, rows, cells, paragraphs, runs and pictures. Three XML writers fill three buffers side by
 * side: the document body, the body's relationships and the comments. The constructor opens their
 * root elements, the content calls append to them, and finish() closes them and zips them together
 * with fixed content-type, package-relationship, style and font-table parts and the collected PNG
 * media. Frame placement is shared state: beginFrame() stores a box that later paragraphs or a
 * table read. endPage(true) must come last, before finish().
 */
#include "engine/DocxExporter.h"

#include "engine/FontFamily.h"

#include "engine/Rgb.h"
#include "engine/RtfExportParams.h"
#include "engine/Table.h"
#include "engine/ZipWriter.h"

#include <cmath>

namespace vorlix::engine {

namespace {

// Namespace URIs of the vocabularies used; the body writer binds them to the prefixes w, r, wp, a
// and pic in the constructor.
const QString W = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
const QString R = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString WP = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing");
const QString A = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/main");
const QString PIC = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/picture");
const QString RelNs = QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
// A relationship type is this base plus a short name such as "styles" or "hyperlink"; see
// relationship().
const QString RelBase = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/");

// Converts points to twentieths of a point, rounded: 72 pt gives "1440", and 10.03 pt gives "201"
// because 200.6 rounds up.
QString twips(double pt)
{
    return QString::number(std::lround(pt * 20));
}

// Converts points to English Metric Units, 12700 per point: a 2 pt width gives "25400".
QString emu(double pt)
{
    return QString::number(std::llround(pt * 12700));
}

// Word's colour attributes take the hex form that Rgb::hex() returns, upper-cased here.
QString hex(Color c)
{
    return Rgb(c).hex().toUpper();
}

// A plain fill behind a run or a table cell.
void writeShading(QXmlStreamWriter& xml, Color fill)
{
    // The "clear" pattern with an automatic pattern colour leaves only the fill colour visible.
    xml.writeEmptyElement(W, QStringLiteral("shd"));
    xml.writeAttribute(W, QStringLiteral("val"), QStringLiteral("clear"));
    xml.writeAttribute(W, QStringLiteral("color"), QStringLiteral("auto"));
    xml.writeAttribute(W, QStringLiteral("fill"), hex(fill));
}

// Builds the [Content_Types].xml part. Extension defaults cover relationships, generic XML and the
// PNG media, and overrides type the main parts. comments.xml gets an override only when the caller
// says comments exist, so the package declares no part it lacks.
QByteArray contentTypes(bool comments)
{
    QByteArray out;
    QXmlStreamWriter x(&out);
    x.writeStartDocument();
    x.writeDefaultNamespace(QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types"));
    x.writeStartElement(QStringLiteral("Types"));
    const std::pair<const char*, const char*> defaults[] = {
        {"rels", "application/vnd.openxmlformats-package.relationships+xml"},
        {"xml", "application/xml"},
        {"png", "image/png"}};
    for (const auto& [ext, type] : defaults) {
        x.writeEmptyElement(QStringLiteral("Default"));
        x.writeAttribute(QStringLiteral("Extension"), QLatin1String(ext));
        x.writeAttribute(QStringLiteral("ContentType"), QLatin1String(type));
    }
    const std::pair<const char*, const char*> overrides[] = {
        {"/word/document.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"},
        {"/word/styles.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"},
        {"/word/fontTable.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.fontTable+xml"}};
    for (const auto& [part, type] : overrides) {
        x.writeEmptyElement(QStringLiteral("Override"));
        x.writeAttribute(QStringLiteral("PartName"), QLatin1String(part));
        x.writeAttribute(QStringLiteral("ContentType"), QLatin1String(type));
    }
    if (comments) {
        x.writeEmptyElement(QStringLiteral("Override"));
        x.writeAttribute(QStringLiteral("PartName"), QStringLiteral("/word/comments.xml"));
        x.writeAttribute(QStringLiteral("ContentType"),
                         QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.comments+xml"));
    }
    x.writeEndDocument();
    return out;
}

// Builds the package-level _rels/.rels, which names word/document.xml as the main part. Its id
// space is separate from document.xml.rels, so "rId1" here does not clash with the body's ids.
QByteArray packageRelationships()
{
    QByteArray out;
    QXmlStreamWriter x(&out);
    x.writeStartDocument();
    x.writeDefaultNamespace(RelNs);
    x.writeStartElement(QStringLiteral("Relationships"));
    x.writeEmptyElement(QStringLiteral("Relationship"));
    x.writeAttribute(QStringLiteral("Id"), QStringLiteral("rId1"));
    x.writeAttribute(QStringLiteral("Type"), RelBase + QStringLiteral("officeDocument"));
    x.writeAttribute(QStringLiteral("Target"), QStringLiteral("word/document.xml"));
    x.writeEndDocument();
    return out;
}

// Sets document defaults: DejaVu Serif in all four script slots, size 24 half-points (12 pt) and
// 120 twips (6 pt) after each paragraph, plus a default "Normal" paragraph style. Runs override
// the font and the size one by one.
QByteArray styles()
{
    QByteArray out;
    QXmlStreamWriter x(&out);
    x.writeStartDocument();
    x.writeNamespace(W, QStringLiteral("w"));
    x.writeStartElement(W, QStringLiteral("styles"));
    x.writeStartElement(W, QStringLiteral("docDefaults"));
    x.writeStartElement(W, QStringLiteral("rPrDefault"));
    x.writeStartElement(W, QStringLiteral("rPr"));
    x.writeEmptyElement(W, QStringLiteral("rFonts"));
    for (const char* a : {"ascii", "hAnsi", "cs", "eastAsia"})
        x.writeAttribute(W, QLatin1String(a), QStringLiteral("DejaVu Serif"));
    x.writeEmptyElement(W, QStringLiteral("sz"));
    x.writeAttribute(W, QStringLiteral("val"), QStringLiteral("24"));
    x.writeEndElement();
    x.writeEndElement();
    x.writeStartElement(W, QStringLiteral("pPrDefault"));
    x.writeStartElement(W, QStringLiteral("pPr"));
    x.writeEmptyElement(W, QStringLiteral("spacing"));
    x.writeAttribute(W, QStringLiteral("after"), QStringLiteral("120"));
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndElement(); // docDefaults
    x.writeStartElement(W, QStringLiteral("style"));
    x.writeAttribute(W, QStringLiteral("type"), QStringLiteral("paragraph"));
    x.writeAttribute(W, QStringLiteral("default"), QStringLiteral("1"));
    x.writeAttribute(W, QStringLiteral("styleId"), QStringLiteral("Normal"));
    x.writeEmptyElement(W, QStringLiteral("name"));
    x.writeAttribute(W, QStringLiteral("val"), QStringLiteral("Normal"));
    x.writeEndElement();
    x.writeEndDocument();
    return out;
}

// The fonts the runs name, with the family and pitch a reader without them
// picks a substitute by.
QByteArray fontTable()
{
    QByteArray out;
    QXmlStreamWriter x(&out);
    x.writeStartDocument();
    x.writeNamespace(W, QStringLiteral("w"));
    x.writeStartElement(W, QStringLiteral("fonts"));
    // Writes one font entry for each of these three classes, named exactly as run() names fonts
    // through FontFamily::name().
    for (FontClass f : {FontClass::Serif, FontClass::SansSerif, FontClass::Monospace}) {
        x.writeStartElement(W, QStringLiteral("font"));
        x.writeAttribute(W, QStringLiteral("name"), FontFamily::name(f));
        x.writeEmptyElement(W, QStringLiteral("family"));
        x.writeAttribute(W, QStringLiteral("val"), FontFamily::generic(f));
        x.writeEmptyElement(W, QStringLiteral("pitch"));
        x.writeAttribute(W, QStringLiteral("val"),
                         FontFamily::isFixedPitch(f) ? QStringLiteral("fixed") : QStringLiteral("variable"));
        x.writeEndElement();
    }
    x.writeEndDocument();
    return out;
}

} // namespace

// Every root element opened here stays open through all content calls and is closed only in
// finish(). The two fixed relationships are written first, so they take the lowest ids; hyperlinks
// and images take later ones as they appear, and the comments relationship comes last.
DocxExporter::DocxExporter(const RtfExportParams& params)
    : FlowExporter(params), m_xml(&m_body), m_rels(&m_relationships), m_comments(&m_commentsXml)
{
    m_comments.writeStartDocument(QStringLiteral("1.0"), true);
    m_comments.writeNamespace(W, QStringLiteral("w"));
    m_comments.writeStartElement(W, QStringLiteral("comments"));

    m_xml.writeStartDocument(QStringLiteral("1.0"), true);
    m_xml.writeNamespace(W, QStringLiteral("w"));
    m_xml.writeNamespace(R, QStringLiteral("r"));
    m_xml.writeNamespace(WP, QStringLiteral("wp"));
    m_xml.writeNamespace(A, QStringLiteral("a"));
    m_xml.writeNamespace(PIC, QStringLiteral("pic"));
    m_xml.writeStartElement(W, QStringLiteral("document"));
    m_xml.writeStartElement(W, QStringLiteral("body"));

    m_rels.writeStartDocument(QStringLiteral("1.0"), true);
    m_rels.writeDefaultNamespace(RelNs);
    m_rels.writeStartElement(QStringLiteral("Relationships"));
    relationship(QStringLiteral("styles"), QStringLiteral("styles.xml"), false);
    relationship(QStringLiteral("fontTable"), QStringLiteral("fontTable.xml"), false);
}

// Appends one Relationship to document.xml.rels and returns its new id for the caller to
// reference. External targets such as link URLs get TargetMode External, so readers do not look
// for them inside the package. Each call uses a fresh id, even for a repeated target, so a link
// used twice gets two entries.
QString DocxExporter::relationship(const QString& type, const QString& target, bool external)
{
    const QString id = QStringLiteral("rId%1").arg(m_nextRel++);
    m_rels.writeEmptyElement(QStringLiteral("Relationship"));
    m_rels.writeAttribute(QStringLiteral("Id"), id);
    m_rels.writeAttribute(QStringLiteral("Type"), RelBase + type);
    m_rels.writeAttribute(QStringLiteral("Target"), target);
    if (external)
        m_rels.writeAttribute(QStringLiteral("TargetMode"), QStringLiteral("External"));
    return id;
}

// Only stores the setup. Size and margins are written by sectionProperties() when the page ends,
// because a sectPr closes its section rather than opening it.
void DocxExporter::beginPage(const PageSetup& setup, int)
{
    m_setup = setup;
}

// Writes a sectPr from the stored setup. A 612 by 792 pt page gives w 12240 and h 15840. A width
// greater than the height adds the landscape orientation, and header, footer and gutter are all
// zero.
void DocxExporter::sectionProperties()
{
    m_xml.writeStartElement(W, QStringLiteral("sectPr"));
    m_xml.writeEmptyElement(W, QStringLiteral("pgSz"));
    m_xml.writeAttribute(W, QStringLiteral("w"), twips(m_setup.width));
    m_xml.writeAttribute(W, QStringLiteral("h"), twips(m_setup.height));
    if (m_setup.width > m_setup.height)
        m_xml.writeAttribute(W, QStringLiteral("orient"), QStringLiteral("landscape"));
    m_xml.writeEmptyElement(W, QStringLiteral("pgMar"));
    m_xml.writeAttribute(W, QStringLiteral("top"), twips(m_setup.marginTop));
    m_xml.writeAttribute(W, QStringLiteral("right"), twips(m_setup.marginRight));
    m_xml.writeAttribute(W, QStringLiteral("bottom"), twips(m_setup.marginBottom));
    m_xml.writeAttribute(W, QStringLiteral("left"), twips(m_setup.marginLeft));
    m_xml.writeAttribute(W, QStringLiteral("header"), QStringLiteral("0"));
    m_xml.writeAttribute(W, QStringLiteral("footer"), QStringLiteral("0"));
    m_xml.writeAttribute(W, QStringLiteral("gutter"), QStringLiteral("0"));
    m_xml.writeEndElement();
}

void DocxExporter::endPage(bool last)
{
    // A page ends its own section, so the next page starts on a new sheet
    // with its own size; the last section's properties close the body.
    if (last) {
        // Frames hang on the paragraph that follows them.
        if (exactCopy())
            m_xml.writeEmptyElement(W, QStringLiteral("p"));
        sectionProperties();
        return;
    }
    // A page that is not the last carries its sectPr inside the pPr of a paragraph with no spacing
    // after and an exact line height of 20 twips (1 pt), so the break takes almost no room on the
    // sheet.
    m_xml.writeStartElement(W, QStringLiteral("p"));
    m_xml.writeStartElement(W, QStringLiteral("pPr"));
    m_xml.writeEmptyElement(W, QStringLiteral("spacing"));
    m_xml.writeAttribute(W, QStringLiteral("after"), QStringLiteral("0"));
    m_xml.writeAttribute(W, QStringLiteral("line"), QStringLiteral("20"));
    m_xml.writeAttribute(W, QStringLiteral("lineRule"), QStringLiteral("exact"));
    sectionProperties();
    m_xml.writeEndElement();
    m_xml.writeEndElement();
}

// Only stores the box. The paragraphs or table written next read m_frame to place themselves on
// the page.
void DocxExporter::beginFrame(const QRectF& box)
{
    m_frame = box;
}

// With the box cleared, the paragraphs that follow flow normally again.
void DocxExporter::endFrame()
{
    m_frame.reset();
}

// The table width is the sum of its column widths: columns of 100 and 150 pt give a tblW of 5000
// twips of type dxa.
void DocxExporter::beginTable(const TableOut& t)
{
    m_xml.writeStartElement(W, QStringLiteral("tbl"));
    m_xml.writeStartElement(W, QStringLiteral("tblPr"));
    double width = 0;
    for (double w : t.columnWidths)
        width += w;
    m_xml.writeEmptyElement(W, QStringLiteral("tblW"));
    m_xml.writeAttribute(W, QStringLiteral("w"), twips(width));
    m_xml.writeAttribute(W, QStringLiteral("type"), QStringLiteral("dxa"));
    // A framed table floats through tblpPr, anchored to the page at the frame's top-left corner.
    if (m_frame) {
        m_xml.writeEmptyElement(W, QStringLiteral("tblpPr"));
        m_xml.writeAttribute(W, QStringLiteral("horzAnchor"), QStringLiteral("page"));
        m_xml.writeAttribute(W, QStringLiteral("vertAnchor"), QStringLiteral("page"));
        m_xml.writeAttribute(W, QStringLiteral("tblpX"), twips(m_frame->left()));
        m_xml.writeAttribute(W, QStringLiteral("tblpY"), twips(m_frame->top()));
        // The table itself is the frame; its paragraphs are not.
        m_tableFrame = m_frame;
        // Clearing m_frame stops paragraphProperties() inside the cells from adding framePr;
        // endTable() puts the box back.
        m_frame.reset();
    }
    // Borders as printed: the outer frame and the rules inside.
    m_xml.writeStartElement(W, QStringLiteral("tblBorders"));
    // Top, bottom and insideH follow the horizontal-rules flag; left, right and insideV follow the
    // vertical one. Sides that are off are written as nil, and lines that are on have size 4, in
    // eighths of a point.
    const bool h = t.rules & Table::HorizontalRules, v = t.rules & Table::VerticalRules;
    for (const auto& [side, on] : {std::pair{"top", h}, {"left", v}, {"bottom", h}, {"right", v}, {"insideH", h},
                                   {"insideV", v}}) {
        m_xml.writeEmptyElement(W, QLatin1String(side));
        m_xml.writeAttribute(W, QStringLiteral("val"), on ? QStringLiteral("single") : QStringLiteral("nil"));
        if (on) {
            m_xml.writeAttribute(W, QStringLiteral("sz"), QStringLiteral("4"));
            m_xml.writeAttribute(W, QStringLiteral("space"), QStringLiteral("0"));
            m_xml.writeAttribute(W, QStringLiteral("color"), QStringLiteral("auto"));
        }
    }
    m_xml.writeEndElement();
    // Fixed layout keeps the grid widths instead of letting the reader fit the columns to their
    // content.
    m_xml.writeEmptyElement(W, QStringLiteral("tblLayout"));
    m_xml.writeAttribute(W, QStringLiteral("type"), QStringLiteral("fixed"));
    m_xml.writeEndElement();
    m_xml.writeStartElement(W, QStringLiteral("tblGrid"));
    for (double w : t.columnWidths) {
        m_xml.writeEmptyElement(W, QStringLiteral("gridCol"));
        m_xml.writeAttribute(W, QStringLiteral("w"), twips(w));
    }
    m_xml.writeEndElement();
}

// Each row whose index is below headerRows gets tblHeader, so it repeats on every page the table
// crosses. With headerRows 1, row 0 is a header row and row 1 is not.
void DocxExporter::beginRow(const TableOut& t, int row)
{
    m_xml.writeStartElement(W, QStringLiteral("tr"));
    if (row < t.headerRows) {
        m_xml.writeStartElement(W, QStringLiteral("trPr"));
        m_xml.writeEmptyElement(W, QStringLiteral("tblHeader"));
        m_xml.writeEndElement();
    }
}

void DocxExporter::beginCell(const CellOut& c)
{
    // A cell spanning columns is one w:tc with gridSpan; below its first
    // row it continues as a vMerge cell of the same span.
    if (c.covered && !c.continued)
        return;
    // Covered cells that are not continuations write nothing, because the gridSpan of the cell
    // before them already takes their columns. endCell() skips exactly the same cells, so start
    // and end tags stay paired.
    m_xml.writeStartElement(W, QStringLiteral("tc"));
    m_xml.writeStartElement(W, QStringLiteral("tcPr"));
    m_xml.writeEmptyElement(W, QStringLiteral("tcW"));
    m_xml.writeAttribute(W, QStringLiteral("w"), twips(c.width));
    m_xml.writeAttribute(W, QStringLiteral("type"), QStringLiteral("dxa"));
    if (c.columnSpan > 1) {
        m_xml.writeEmptyElement(W, QStringLiteral("gridSpan"));
        m_xml.writeAttribute(W, QStringLiteral("val"), QString::number(c.columnSpan));
    }
    // A continued cell gets vMerge without a value, which joins it to the cell above. The first
    // cell of a rowSpan above 1 starts the merge with "restart", and a cell with rowSpan 1 writes
    // neither.
    if (c.continued) {
        m_xml.writeEmptyElement(W, QStringLiteral("vMerge"));
    } else if (c.rowSpan > 1) {
        m_xml.writeEmptyElement(W, QStringLiteral("vMerge"));
        m_xml.writeAttribute(W, QStringLiteral("val"), QStringLiteral("restart"));
    }
    if (c.shading != NoColor) {
        writeShading(m_xml, c.shading);
    }
    m_xml.writeEndElement();
}

// The skip test must match beginCell(); otherwise writeEndElement() would close the row or the
// table instead of the cell.
void DocxExporter::endCell(const CellOut& c)
{
    if (c.covered && !c.continued)
        return;
    // Every cell holds a paragraph at least.
    if (c.empty)
        m_xml.writeEmptyElement(W, QStringLiteral("p"));
    m_xml.writeEndElement();
}

void DocxExporter::endRow()
{
    m_xml.writeEndElement();
}

// Closes w:tbl and restores any frame saved by beginTable(), so paragraphs after the table in the
// same frame are positioned again.
void DocxExporter::endTable()
{
    m_xml.writeEndElement();
    if (m_tableFrame)
        m_frame = m_tableFrame;
    m_tableFrame.reset();
    // Two tables in a row would merge into one; a paragraph keeps them apart.
    m_xml.writeEmptyElement(W, QStringLiteral("p"));
}

// A null paragraph writes only the frame position; picture() uses it that way. Each paragraph
// written while a frame is set becomes a framed paragraph of the frame's width, anchored to the
// page at its top-left corner, with text wrapping around it.
void DocxExporter::paragraphProperties(const ParagraphOut* p)
{
    m_xml.writeStartElement(W, QStringLiteral("pPr"));
    if (m_frame) {
        m_xml.writeEmptyElement(W, QStringLiteral("framePr"));
        m_xml.writeAttribute(W, QStringLiteral("w"), twips(m_frame->width()));
        m_xml.writeAttribute(W, QStringLiteral("wrap"), QStringLiteral("around"));
        m_xml.writeAttribute(W, QStringLiteral("hAnchor"), QStringLiteral("page"));
        m_xml.writeAttribute(W, QStringLiteral("vAnchor"), QStringLiteral("page"));
        m_xml.writeAttribute(W, QStringLiteral("x"), twips(m_frame->left()));
        m_xml.writeAttribute(W, QStringLiteral("y"), twips(m_frame->top()));
    }
    if (p && p->spaceBefore > 0) {
        m_xml.writeEmptyElement(W, QStringLiteral("spacing"));
        m_xml.writeAttribute(W, QStringLiteral("before"), twips(p->spaceBefore));
    }
    // A positive first-line indent becomes firstLine, and a negative one becomes hanging with its
    // magnitude. A left indent of 18 pt with a first-line indent of -9 pt gives left 360 and
    // hanging 180.
    if (p && (p->leftIndent > 0 || p->firstLineIndent != 0)) {
        m_xml.writeEmptyElement(W, QStringLiteral("ind"));
        m_xml.writeAttribute(W, QStringLiteral("left"), twips(p->leftIndent));
        if (p->firstLineIndent > 0)
            m_xml.writeAttribute(W, QStringLiteral("firstLine"), twips(p->firstLineIndent));
        else if (p->firstLineIndent < 0)
            m_xml.writeAttribute(W, QStringLiteral("hanging"), twips(-p->firstLineIndent));
    }
    // The names array is indexed by the Alignment value, so the enumerators must keep the order
    // left, center, right, justified ("both"). Left is the default and is left out.
    if (p && p->alignment != Alignment::Left) {
        static const char* const names[] = {"left", "center", "right", "both"};
        m_xml.writeEmptyElement(W, QStringLiteral("jc"));
        m_xml.writeAttribute(W, QStringLiteral("val"), QLatin1String(names[int(p->alignment)]));
    }
    m_xml.writeEndElement();
}

// A line-break run becomes a w:r holding only w:br; its text and formatting are ignored.
void DocxExporter::run(const Run& r)
{
    m_xml.writeStartElement(W, QStringLiteral("r"));
    if (r.lineBreak) {
        m_xml.writeEmptyElement(W, QStringLiteral("br"));
        m_xml.writeEndElement();
        return;
    }
    m_xml.writeStartElement(W, QStringLiteral("rPr"));
    m_xml.writeEmptyElement(W, QStringLiteral("rFonts"));
    // The same font name fills all four script slots, so Latin, complex-script and East Asian text
    // all use it.
    for (const char* a : {"ascii", "hAnsi", "cs", "eastAsia"})
        m_xml.writeAttribute(W, QLatin1String(a), FontFamily::name(r.font));
    if (r.bold)
        m_xml.writeEmptyElement(W, QStringLiteral("b"));
    if (r.italic)
        m_xml.writeEmptyElement(W, QStringLiteral("i"));
    if (r.color != NoColor) {
        m_xml.writeEmptyElement(W, QStringLiteral("color"));
        m_xml.writeAttribute(W, QStringLiteral("val"), hex(r.color));
    }
    // The size is written in half-points, with a floor of 2: 10.3 pt gives 21 (20.6 rounded). A
    // size of 0 or less writes no sz, so the 12 pt default from styles() applies.
    if (r.size > 0) {
        m_xml.writeEmptyElement(W, QStringLiteral("sz"));
        m_xml.writeAttribute(W, QStringLiteral("val"), QString::number(std::max(2L, std::lround(r.size * 2))));
    }
    if (r.underline) {
        m_xml.writeEmptyElement(W, QStringLiteral("u"));
        m_xml.writeAttribute(W, QStringLiteral("val"), QStringLiteral("single"));
    }
    if (r.background != NoColor) {
        writeShading(m_xml, r.background);
    }
    m_xml.writeEndElement();
    m_xml.writeStartElement(W, QStringLiteral("t"));
    // preserve keeps the leading and trailing spaces of the run text, which readers would
    // otherwise drop.
    m_xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
    m_xml.writeCharacters(r.text);
    m_xml.writeEndElement();
    m_xml.writeEndElement();
}

// commentId is the count before the increment, so the comments.xml entry, both range markers and
// the reference all share one id. Consecutive commented paragraphs get consecutive ids.
void DocxExporter::paragraph(const ParagraphOut& p)
{
    m_xml.writeStartElement(W, QStringLiteral("p"));
    paragraphProperties(&p);
    const QString commentId = QString::number(m_commentCount);
    if (!p.comment.isEmpty()) {
        ++m_commentCount;
        // The comment body goes to the separate comments writer. The paragraph gets a range start
        // here and, after its runs, a range end plus a run holding the commentReference.
        m_comments.writeStartElement(W, QStringLiteral("comment"));
        m_comments.writeAttribute(W, QStringLiteral("id"), commentId);
        m_comments.writeAttribute(W, QStringLiteral("author"), reviewer());
        m_comments.writeStartElement(W, QStringLiteral("p"));
        m_comments.writeStartElement(W, QStringLiteral("r"));
        m_comments.writeTextElement(W, QStringLiteral("t"), p.comment);
        m_comments.writeEndElement();
        m_comments.writeEndElement();
        m_comments.writeEndElement();
        m_xml.writeEmptyElement(W, QStringLiteral("commentRangeStart"));
        m_xml.writeAttribute(W, QStringLiteral("id"), commentId);
    }
    // Runs are grouped by link: a w:hyperlink opens when the link changes and closes when it
    // changes again or the paragraph ends. Line breaks never switch the link, so a break inside a
    // linked stretch stays inside it. Links "", "u", "u", "" give a plain run, one hyperlink
    // around two runs, then a plain run.
    QString openLink;
    for (const Run& r : p.runs) {
        if (r.link != openLink && !r.lineBreak) {
            if (!openLink.isEmpty())
                m_xml.writeEndElement();
            if (!r.link.isEmpty()) {
                m_xml.writeStartElement(W, QStringLiteral("hyperlink"));
                m_xml.writeAttribute(R, QStringLiteral("id"), relationship(QStringLiteral("hyperlink"), r.link, true));
            }
            openLink = r.link;
        }
        run(r);
    }
    if (!openLink.isEmpty())
        m_xml.writeEndElement();
    if (!p.comment.isEmpty()) {
        m_xml.writeEmptyElement(W, QStringLiteral("commentRangeEnd"));
        m_xml.writeAttribute(W, QStringLiteral("id"), commentId);
        m_xml.writeStartElement(W, QStringLiteral("r"));
        m_xml.writeEmptyElement(W, QStringLiteral("commentReference"));
        m_xml.writeAttribute(W, QStringLiteral("id"), commentId);
        m_xml.writeEndElement();
    }
    m_xml.writeEndElement();
}

// The pixel size is unused, and the shown size comes from size in points converted to EMU. Each
// picture takes the next number n: it is stored as word/media/imageN.png, linked by an image
// relationship, and n serves as both its docPr and cNvPr id.
void DocxExporter::picture(const QByteArray& png, const QSize& pixels, const QSizeF& size)
{
    Q_UNUSED(pixels);
    const int n = ++m_pictures;
    const QString name = QStringLiteral("image%1.png").arg(n);
    m_media.emplace_back(QStringLiteral("word/media/") + name, png);
    const QString rel = relationship(QStringLiteral("image"), QStringLiteral("media/") + name, false);
    const QString cx = emu(size.width()), cy = emu(size.height());

    // The picture sits inline in a paragraph of its own; paragraphProperties(nullptr) adds framePr
    // when a frame is set.
    m_xml.writeStartElement(W, QStringLiteral("p"));
    paragraphProperties(nullptr);
    m_xml.writeStartElement(W, QStringLiteral("r"));
    m_xml.writeStartElement(W, QStringLiteral("drawing"));
    m_xml.writeStartElement(WP, QStringLiteral("inline"));
    for (const char* d : {"distT", "distB", "distL", "distR"})
        m_xml.writeAttribute(QLatin1String(d), QStringLiteral("0"));
    m_xml.writeEmptyElement(WP, QStringLiteral("extent"));
    m_xml.writeAttribute(QStringLiteral("cx"), cx);
    m_xml.writeAttribute(QStringLiteral("cy"), cy);
    m_xml.writeEmptyElement(WP, QStringLiteral("docPr"));
    m_xml.writeAttribute(QStringLiteral("id"), QString::number(n));
    m_xml.writeAttribute(QStringLiteral("name"), QStringLiteral("Picture %1").arg(n));
    m_xml.writeStartElement(A, QStringLiteral("graphic"));
    m_xml.writeStartElement(A, QStringLiteral("graphicData"));
    m_xml.writeAttribute(QStringLiteral("uri"), PIC);
    m_xml.writeStartElement(PIC, QStringLiteral("pic"));
    m_xml.writeStartElement(PIC, QStringLiteral("nvPicPr"));
    m_xml.writeEmptyElement(PIC, QStringLiteral("cNvPr"));
    m_xml.writeAttribute(QStringLiteral("id"), QString::number(n));
    m_xml.writeAttribute(QStringLiteral("name"), name);
    m_xml.writeEmptyElement(PIC, QStringLiteral("cNvPicPr"));
    m_xml.writeEndElement();
    // The blip embeds the PNG by its relationship id and stretches it to fill the extent set
    // above.
    m_xml.writeStartElement(PIC, QStringLiteral("blipFill"));
    m_xml.writeEmptyElement(A, QStringLiteral("blip"));
    m_xml.writeAttribute(R, QStringLiteral("embed"), rel);
    m_xml.writeStartElement(A, QStringLiteral("stretch"));
    m_xml.writeEmptyElement(A, QStringLiteral("fillRect"));
    m_xml.writeEndElement();
    m_xml.writeEndElement();
    m_xml.writeStartElement(PIC, QStringLiteral("spPr"));
    m_xml.writeStartElement(A, QStringLiteral("xfrm"));
    m_xml.writeEmptyElement(A, QStringLiteral("off"));
    m_xml.writeAttribute(QStringLiteral("x"), QStringLiteral("0"));
    m_xml.writeAttribute(QStringLiteral("y"), QStringLiteral("0"));
    m_xml.writeEmptyElement(A, QStringLiteral("ext"));
    m_xml.writeAttribute(QStringLiteral("cx"), cx);
    m_xml.writeAttribute(QStringLiteral("cy"), cy);
    m_xml.writeEndElement();
    m_xml.writeStartElement(A, QStringLiteral("prstGeom"));
    m_xml.writeAttribute(QStringLiteral("prst"), QStringLiteral("rect"));
    m_xml.writeEmptyElement(A, QStringLiteral("avLst"));
    m_xml.writeEndElement();
    m_xml.writeEndElement(); // spPr
    m_xml.writeEndElement(); // pic
    m_xml.writeEndElement(); // graphicData
    m_xml.writeEndElement(); // graphic
    m_xml.writeEndElement(); // inline
    m_xml.writeEndElement(); // drawing
    m_xml.writeEndElement(); // r
    m_xml.writeEndElement(); // p
}

// Closing the body writer also closes the body, the document element and any other element still
// open. The comments relationship must be added before the relationships writer is closed, or it
// would have nowhere to go. The result of the zip writer is returned as it stands.
bool DocxExporter::finish(QByteArray& bytes, QString& error)
{
    m_xml.writeEndDocument();
    // The comments writer is always closed, but its bytes are packaged only when at least one
    // comment was written.
    m_comments.writeEndDocument();
    if (m_commentCount > 0)
        relationship(QStringLiteral("comments"), QStringLiteral("comments.xml"), false);
    m_rels.writeEndDocument();
    ZipWriter zip;
    zip.add(QStringLiteral("[Content_Types].xml"), contentTypes(m_commentCount > 0));
    if (m_commentCount > 0)
        zip.add(QStringLiteral("word/comments.xml"), m_commentsXml);
    zip.add(QStringLiteral("_rels/.rels"), packageRelationships());
    zip.add(QStringLiteral("word/document.xml"), m_body);
    zip.add(QStringLiteral("word/styles.xml"), styles());
    zip.add(QStringLiteral("word/fontTable.xml"), fontTable());
    zip.add(QStringLiteral("word/_rels/document.xml.rels"), m_relationships);
    // Every collected picture is added under its word/media name, in the order picture() stored
    // it.
    for (const auto& [name, data] : m_media)
        zip.add(name, data, true);
    return zip.finish(bytes, error);
}

} // namespace vorlix::engine
