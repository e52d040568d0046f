/*
 * Writes recognised pages as an OpenDocument text package. The FlowExporter callbacks only record
 * events in m_events, and picture bytes in m_pictures; nothing is written until finish(). finish()
 * runs content() first. content() replays the events into a scratch body, naming paragraph, text,
 * table and master-page styles through caches keyed in m_styleNames, and then writes those styles
 * ahead of a copy of that body. styles() writes page layouts for the masters that content()
 * collected, manifest() lists every part, and all of them go into a zip with the mimetype entry
 * first.
 */
#include "engine/OdtExporter.h"

#include "engine/FontFamily.h"

#include "engine/Rgb.h"
#include "engine/RtfExportParams.h"
#include "engine/Table.h"
#include "engine/ZipWriter.h"

namespace vorlix::engine {

namespace {

// Namespace URIs of the ODF vocabularies used below; declareNamespaces binds them to their usual
// prefixes.
const QString Office = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString Style = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString Text = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString Draw = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:drawing:1.0");
const QString Fo = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
const QString XLink = QStringLiteral("http://www.w3.org/1999/xlink");
const QString Svg = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0");
const QString TableNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString Dc = QStringLiteral("http://purl.org/dc/elements/1.1/");
const QString Manifest = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:manifest:1.0");
const QString MimeType = QStringLiteral("application/vnd.oasis.opendocument.text");

// Lengths go out with two decimals, so 12.5 becomes "12.50pt".
QString pt(double v)
{
    return QString::number(v, 'f', 2) + QStringLiteral("pt");
}

// Colours are written as '#' followed by the hex form that Rgb gives.
QString css(Color c)
{
    return QLatin1Char('#') + Rgb(c).hex();
}

// Declared on each root that is written, so every element and attribute in the body, the content
// and the styles uses the same prefixes.
void declareNamespaces(QXmlStreamWriter& x)
{
    x.writeNamespace(Office, QStringLiteral("office"));
    x.writeNamespace(Style, QStringLiteral("style"));
    x.writeNamespace(Text, QStringLiteral("text"));
    x.writeNamespace(Draw, QStringLiteral("draw"));
    x.writeNamespace(Fo, QStringLiteral("fo"));
    x.writeNamespace(XLink, QStringLiteral("xlink"));
    x.writeNamespace(Svg, QStringLiteral("svg"));
    x.writeNamespace(Dc, QStringLiteral("dc"));
    x.writeNamespace(TableNs, QStringLiteral("table"));
}

// ODF collapses runs of blanks; the second and later ones travel as <text:s>.
void writeText(QXmlStreamWriter& x, const QString& text)
{
    // Pending holds ordinary text not yet written; blanks counts extra blanks waiting to become
    // one <text:s>.
    QString pending;
    int blanks = 0;
    auto flushBlanks = [&] {
        if (blanks > 0) {
            x.writeEmptyElement(Text, QStringLiteral("s"));
            // A single extra blank needs no count attribute.
            if (blanks > 1)
                x.writeAttribute(Text, QStringLiteral("c"), QString::number(blanks));
            blanks = 0;
        }
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A blank counts as extra only when it opens the text or follows another blank; the first
        // blank of a run stays in pending. For "a   b", "a " is written, then <text:s
        // text:c="2"/>, then "b".
        if (c == QLatin1Char(' ') && (i == 0 || text.at(i - 1) == QLatin1Char(' '))) {
            if (!pending.isEmpty())
                x.writeCharacters(pending), pending.clear();
            ++blanks;
            continue;
        }
        flushBlanks();
        pending += c;
    }
    // Text and blanks left at the end are written in the order they came, so trailing blanks
    // survive.
    if (!pending.isEmpty())
        x.writeCharacters(pending);
    flushBlanks();
}

} // namespace

// Nothing is written here; the params go to FlowExporter.
OdtExporter::OdtExporter(const RtfExportParams& params) : FlowExporter(params) {}

void OdtExporter::beginPage(const PageSetup& setup, int)
{
    // Event fields in order are kind, page setup, frame box, paragraph, picture name, picture
    // size, table and cell; the fields an event does not use stay default. The page number is not
    // recorded.
    Event e{Kind::Page, setup, {}, {}, {}, {}, {}, {}};
    m_events.push_back(e);
}

void OdtExporter::endPage(bool)
{
    m_events.push_back(Event{Kind::EndPage, {}, {}, {}, {}, {}, {}, {}});
}

// The frame's box is kept so content() can place the frame, or the picture inside it, from the
// page's corner.
void OdtExporter::beginFrame(const QRectF& box)
{
    m_events.push_back(Event{Kind::Frame, {}, box, {}, {}, {}, {}, {}});
}

void OdtExporter::endFrame()
{
    m_events.push_back(Event{Kind::EndFrame, {}, {}, {}, {}, {}, {}, {}});
}

void OdtExporter::paragraph(const ParagraphOut& p)
{
    m_events.push_back(Event{Kind::Paragraph, {}, {}, p, {}, {}, {}, {}});
}

// Pictures are numbered from 1 in arrival order, so the second is "Pictures/image2.png". The same
// name is used in the zip, the manifest and the image link. Only the size in points is kept; the
// pixel size is ignored.
void OdtExporter::picture(const QByteArray& png, const QSize&, const QSizeF& size)
{
    const QString name = QStringLiteral("Pictures/image%1.png").arg(m_pictures.size() + 1);
    m_pictures.emplace_back(name, png);
    m_events.push_back(Event{Kind::Picture, {}, {}, {}, name, size, {}, {}});
}

// The table is copied whole, because writeTableEvent later needs its column widths and rules.
void OdtExporter::beginTable(const TableOut& t)
{
    Event e{Kind::Table, {}, {}, {}, {}, {}, t, {}};
    m_events.push_back(e);
}

// The row index travels in a CellOut, but writeTableEvent only opens the row element from this
// event.
void OdtExporter::beginRow(const TableOut& t, int row)
{
    CellOut c;
    c.row = row;
    m_events.push_back(Event{Kind::Row, {}, {}, {}, {}, {}, t, c});
}

void OdtExporter::beginCell(const CellOut& c)
{
    m_events.push_back(Event{Kind::Cell, {}, {}, {}, {}, {}, {}, c});
}

void OdtExporter::endCell(const CellOut& c)
{
    m_events.push_back(Event{Kind::EndCell, {}, {}, {}, {}, {}, {}, c});
}

void OdtExporter::endRow()
{
    m_events.push_back(Event{Kind::EndRow, {}, {}, {}, {}, {}, {}, {}});
}

void OdtExporter::endTable()
{
    m_events.push_back(Event{Kind::EndTable, {}, {}, {}, {}, {}, {}, {}});
}

// The key joins family, master and every property in order, so cells that look alike share one
// style while the same properties in another order make a new one. Names run Tb1, Tb2 and so on
// across all table families.
QString OdtExporter::tableStyle(const QString& family, const std::vector<std::pair<QString, QString>>& properties,
                                const QString& master)
{
    QString key = QStringLiteral("S ") + family + QLatin1Char(' ') + master;
    for (const auto& [name, value] : properties)
        key += QLatin1Char(' ') + name + QLatin1Char('=') + value;
    auto it = m_styleNames.find(key);
    if (it != m_styleNames.end())
        return it->second;
    const QString name = QStringLiteral("Tb%1").arg(m_tableStyles.size() + 1);
    m_tableStyles.push_back({name, family, properties, master});
    m_styleNames[key] = name;
    return name;
}

// Master is non-empty only when the table is the first block on a page; the table's own style then
// carries master-page-name.
void OdtExporter::writeTableEvent(QXmlStreamWriter& x, const Event& e, QString& master)
{
    const QString border = QStringLiteral("0.5pt solid #000000");
    switch (e.kind) {
    case Kind::Table: {
        m_table = e.table;
        // Table width is the sum of its columns, so columns of 100 and 150 give "250.00pt".
        double width = 0;
        for (double w : m_table.columnWidths)
            width += w;
        x.writeStartElement(TableNs, QStringLiteral("table"));
        // m_tables numbers tables across the whole document, starting at Table1.
        x.writeAttribute(TableNs, QStringLiteral("name"), QStringLiteral("Table%1").arg(++m_tables));
        x.writeAttribute(TableNs, QStringLiteral("style-name"),
                         tableStyle(QStringLiteral("table"),
                                    {{QStringLiteral("style:width"), pt(width)},
                                     {QStringLiteral("table:align"), QStringLiteral("left")}},
                                    master));
        // Empties the caller's copy once the table style has used it.
        master.clear();
        for (double w : m_table.columnWidths) {
            x.writeEmptyElement(TableNs, QStringLiteral("table-column"));
            x.writeAttribute(TableNs, QStringLiteral("style-name"),
                             tableStyle(QStringLiteral("table-column"), {{QStringLiteral("style:column-width"), pt(w)}}));
        }
        break;
    }
    case Kind::Row:
        x.writeStartElement(TableNs, QStringLiteral("table-row"));
        break;
    case Kind::Cell: {
        // A covered cell is opened without a style or spans; the EndCell event closes it.
        if (e.cell.covered) {
            x.writeStartElement(TableNs, QStringLiteral("covered-table-cell"));
            break;
        }
        std::vector<std::pair<QString, QString>> props{{QStringLiteral("fo:padding"), QStringLiteral("2pt")}};
        // The horizontal rules flag gives cells top and bottom borders, and the vertical flag
        // gives left and right; each side is either 0.5pt solid black or none.
        const bool h = m_table.rules & Table::HorizontalRules, v = m_table.rules & Table::VerticalRules;
        props.emplace_back(QStringLiteral("fo:border-top"), h ? border : QStringLiteral("none"));
        props.emplace_back(QStringLiteral("fo:border-bottom"), h ? border : QStringLiteral("none"));
        props.emplace_back(QStringLiteral("fo:border-left"), v ? border : QStringLiteral("none"));
        props.emplace_back(QStringLiteral("fo:border-right"), v ? border : QStringLiteral("none"));
        // Cells are shaded only when they have a colour; NoColor leaves the background unset.
        if (e.cell.shading != NoColor)
            props.emplace_back(QStringLiteral("fo:background-color"), css(e.cell.shading));
        x.writeStartElement(TableNs, QStringLiteral("table-cell"));
        x.writeAttribute(TableNs, QStringLiteral("style-name"), tableStyle(QStringLiteral("table-cell"), props));
        // Spans are written only when they exceed one, so a plain cell carries no span attribute.
        if (e.cell.columnSpan > 1)
            x.writeAttribute(TableNs, QStringLiteral("number-columns-spanned"), QString::number(e.cell.columnSpan));
        if (e.cell.rowSpan > 1)
            x.writeAttribute(TableNs, QStringLiteral("number-rows-spanned"), QString::number(e.cell.rowSpan));
        x.writeAttribute(Office, QStringLiteral("value-type"), QStringLiteral("string"));
        break;
    }
    case Kind::EndCell:
        // A non-covered cell with no content still gets an empty paragraph in the default style:
        // left alignment and no indents.
        if (!e.cell.covered && e.cell.empty) {
            x.writeEmptyElement(Text, QStringLiteral("p"));
            x.writeAttribute(Text, QStringLiteral("style-name"), paragraphStyle(nullptr, QString()));
        }
        // Closes either a table-cell or a covered-table-cell, whichever the Cell event opened.
        x.writeEndElement();
        break;
    case Kind::EndRow:
        x.writeEndElement();
        break;
    case Kind::EndTable:
        x.writeEndElement();
        break;
    // Every other kind is handled in content() and never reaches here.
    default:
        break;
    }
}

// Page setups that share width, height and all four margins share one master. The first distinct
// setup is named "Standard" and later ones Mp1, Mp2 and so on, taken from the count before adding:
// the second setup is Mp1.
QString OdtExporter::masterPage(const PageSetup& s)
{
    const QString key = QStringLiteral("M %1 %2 %3 %4 %5 %6")
                            .arg(s.width).arg(s.height).arg(s.marginLeft).arg(s.marginTop).arg(s.marginRight)
                            .arg(s.marginBottom);
    auto it = m_styleNames.find(key);
    if (it != m_styleNames.end())
        return it->second;
    const QString name = m_masters.empty() ? QStringLiteral("Standard") : QStringLiteral("Mp%1").arg(m_masters.size());
    m_masters.emplace_back(name, s);
    m_styleNames[key] = name;
    return name;
}

QString OdtExporter::paragraphStyle(const ParagraphOut* p, const QString& master)
{
    // With no paragraph, the style is left-aligned with zero indents and spacing. This is used for
    // empty cells, blank pages and picture holders.
    ParagraphStyle s{QString(), Alignment::Left, 0, 0, 0, master};
    if (p)
        s.alignment = p->alignment, s.leftIndent = p->leftIndent, s.firstLineIndent = p->firstLineIndent,
        s.spaceBefore = p->spaceBefore;
    // The master is part of the key, so the same look at a page start and mid-page becomes two
    // styles, P1, P2 and so on.
    const QString key = QStringLiteral("P %1 %2 %3 %4 %5")
                            .arg(int(s.alignment)).arg(s.leftIndent).arg(s.firstLineIndent).arg(s.spaceBefore)
                            .arg(master);
    auto it = m_styleNames.find(key);
    if (it != m_styleNames.end())
        return it->second;
    s.name = QStringLiteral("P%1").arg(m_paragraphStyles.size() + 1);
    m_paragraphStyles.push_back(s);
    m_styleNames[key] = s.name;
    return s.name;
}

// The link is not part of the key, so linked and unlinked runs that look alike share a text style.
QString OdtExporter::textStyle(const Run& r)
{
    const QString key = QStringLiteral("T %1 %2 %3 %4 %5 %6 %7")
                            .arg(r.bold).arg(r.italic).arg(r.underline).arg(r.size).arg(r.color).arg(r.background)
                            .arg(int(r.font));
    auto it = m_styleNames.find(key);
    if (it != m_styleNames.end())
        return it->second;
    const QString name = QStringLiteral("T%1").arg(m_textStyles.size() + 1);
    m_textStyles.emplace_back(name, r);
    m_styleNames[key] = name;
    return name;
}

void OdtExporter::writeParagraph(QXmlStreamWriter& x, const ParagraphOut& p, const QString& style)
{
    x.writeStartElement(Text, QStringLiteral("p"));
    x.writeAttribute(Text, QStringLiteral("style-name"), style);
    // A paragraph comment becomes an annotation at the paragraph's start, signed with reviewer().
    if (!p.comment.isEmpty()) {
        x.writeStartElement(Office, QStringLiteral("annotation"));
        x.writeTextElement(Dc, QStringLiteral("creator"), reviewer());
        x.writeStartElement(Text, QStringLiteral("p"));
        writeText(x, p.comment);
        x.writeEndElement();
        x.writeEndElement();
    }
    // OpenLink tracks the link of the open <text:a>. A run with a different link closes it and
    // opens a new one if that link is non-empty. Line breaks never change it, so runs linked to A,
    // a break, then A again stay inside one anchor.
    QString openLink;
    for (const Run& r : p.runs) {
        if (r.link != openLink && !r.lineBreak) {
            if (!openLink.isEmpty())
                x.writeEndElement();
            if (!r.link.isEmpty()) {
                x.writeStartElement(Text, QStringLiteral("a"));
                x.writeAttribute(XLink, QStringLiteral("type"), QStringLiteral("simple"));
                x.writeAttribute(XLink, QStringLiteral("href"), r.link);
            }
            openLink = r.link;
        }
        if (r.lineBreak) {
            x.writeEmptyElement(Text, QStringLiteral("line-break"));
            continue;
        }
        x.writeStartElement(Text, QStringLiteral("span"));
        x.writeAttribute(Text, QStringLiteral("style-name"), textStyle(r));
        writeText(x, r.text);
        x.writeEndElement();
    }
    // Any anchor still open is closed before the paragraph.
    if (!openLink.isEmpty())
        x.writeEndElement();
    x.writeEndElement();
}

// An as-char picture uses fr2 and sits in its line with no position; otherwise fr1 anchors it to
// the paragraph at the box's left and top. The size always comes from the picture size, not the
// box. m_frames numbers image and text frames alike.
void OdtExporter::writeImage(QXmlStreamWriter& x, const Event& e, bool asChar)
{
    x.writeStartElement(Draw, QStringLiteral("frame"));
    x.writeAttribute(Draw, QStringLiteral("style-name"), asChar ? QStringLiteral("fr2") : QStringLiteral("fr1"));
    x.writeAttribute(Draw, QStringLiteral("name"), QStringLiteral("Frame%1").arg(++m_frames));
    x.writeAttribute(Text, QStringLiteral("anchor-type"), asChar ? QStringLiteral("as-char") : QStringLiteral("paragraph"));
    if (!asChar) {
        x.writeAttribute(Svg, QStringLiteral("x"), pt(e.box.left()));
        x.writeAttribute(Svg, QStringLiteral("y"), pt(e.box.top()));
    }
    x.writeAttribute(Svg, QStringLiteral("width"), pt(e.pictureSize.width()));
    x.writeAttribute(Svg, QStringLiteral("height"), pt(e.pictureSize.height()));
    x.writeEmptyElement(Draw, QStringLiteral("image"));
    x.writeAttribute(XLink, QStringLiteral("href"), e.pictureName);
    x.writeAttribute(XLink, QStringLiteral("type"), QStringLiteral("simple"));
    x.writeAttribute(XLink, QStringLiteral("show"), QStringLiteral("embed"));
    x.writeAttribute(XLink, QStringLiteral("actuate"), QStringLiteral("onLoad"));
    x.writeEndElement();
}

QByteArray OdtExporter::content()
{
    // The body first, which names every style it uses...
    QByteArray body;
    {
        // The scratch body has its own bare <body> root with the namespaces declared, so it can be
        // read back as well-formed XML; that root is dropped when copying.
        QXmlStreamWriter x(&body);
        x.writeStartElement(QStringLiteral("body"));
        declareNamespaces(x);
        // Master names the current page's master page. FirstOnPage stays true until a block takes
        // that master into its style, which starts a new page with that page's layout.
        QString master;
        bool firstOnPage = false;
        for (size_t i = 0; i < m_events.size(); ++i) {
            const Event& e = m_events[i];
            switch (e.kind) {
            case Kind::Page:
                master = masterPage(e.setup);
                firstOnPage = true;
                // In exact-copy mode, the paragraph opened here takes the master at once, so later
                // blocks on the page get none. It stays open until EndPage closes it.
                if (exactCopy()) {
                    // Blocks hang on one paragraph per page, placed from the
                    // page's corner.
                    x.writeStartElement(Text, QStringLiteral("p"));
                    x.writeAttribute(Text, QStringLiteral("style-name"), paragraphStyle(nullptr, master));
                    firstOnPage = false;
                }
                break;
            case Kind::EndPage:
                if (exactCopy())
                    x.writeEndElement();
                else if (firstOnPage) {
                    x.writeEmptyElement(Text, QStringLiteral("p"));
                    x.writeAttribute(Text, QStringLiteral("style-name"), paragraphStyle(nullptr, master));
                }
                break;
            case Kind::Frame:
                // A frame followed at once by a picture becomes one image frame at the box. Adding
                // two here, with the loop's increment, moves past the picture and the event after
                // it, which is taken to be the frame's end.
                if (i + 1 < m_events.size() && m_events[i + 1].kind == Kind::Picture) {
                    Event placed = m_events[i + 1];
                    placed.box = e.box;
                    writeImage(x, placed, false);
                    i += 2; // the picture and its frame's end
                    break;
                }
                // Any other frame is a text box. Its width is fixed, while min-height lets taller
                // text grow it; EndFrame closes the text box and the frame.
                x.writeStartElement(Draw, QStringLiteral("frame"));
                x.writeAttribute(Draw, QStringLiteral("style-name"), QStringLiteral("fr1"));
                x.writeAttribute(Draw, QStringLiteral("name"), QStringLiteral("Frame%1").arg(++m_frames));
                x.writeAttribute(Text, QStringLiteral("anchor-type"), QStringLiteral("paragraph"));
                x.writeAttribute(Svg, QStringLiteral("x"), pt(e.box.left()));
                x.writeAttribute(Svg, QStringLiteral("y"), pt(e.box.top()));
                x.writeAttribute(Svg, QStringLiteral("width"), pt(e.box.width()));
                x.writeStartElement(Draw, QStringLiteral("text-box"));
                x.writeAttribute(Fo, QStringLiteral("min-height"), pt(e.box.height()));
                break;
            case Kind::EndFrame:
                x.writeEndElement();
                x.writeEndElement();
                break;
            case Kind::Paragraph:
                // Only the first block on a page carries the master; later paragraphs get a style
                // with no master.
                writeParagraph(x, e.paragraph, paragraphStyle(&e.paragraph, firstOnPage ? master : QString()));
                firstOnPage = false;
                break;
            case Kind::Table:
            case Kind::Row:
            case Kind::Cell:
            case Kind::EndCell:
            case Kind::EndRow:
            case Kind::EndTable: {
                // Each table event gets a local copy of the master. Only the table's start uses
                // it, so only that event clears firstOnPage; cell paragraphs then find it false.
                QString pageMaster = firstOnPage ? master : QString();
                writeTableEvent(x, e, pageMaster);
                if (e.kind == Kind::Table)
                    firstOnPage = false;
                break;
            }
            // A picture outside any frame stands as a character in its own paragraph, which
            // carries the master if it opens the page.
            case Kind::Picture:
                x.writeStartElement(Text, QStringLiteral("p"));
                x.writeAttribute(Text, QStringLiteral("style-name"), paragraphStyle(nullptr, firstOnPage ? master : QString()));
                writeImage(x, e, true);
                x.writeEndElement();
                firstOnPage = false;
                break;
            }
        }
        // Closes the scratch root. The writer must finish before the buffer is read back below.
        x.writeEndElement();
    }
    // ...then the document with the styles ahead of that body.
    QByteArray out;
    QXmlStreamWriter x(&out);
    x.writeStartDocument(QStringLiteral("1.0"), true);
    declareNamespaces(x);
    x.writeStartElement(Office, QStringLiteral("document-content"));
    x.writeAttribute(Office, QStringLiteral("version"), QStringLiteral("1.2"));
    x.writeStartElement(Office, QStringLiteral("automatic-styles"));
    // Paragraph styles are written in the order they were made, each inheriting Standard from
    // styles.xml.
    for (const ParagraphStyle& s : m_paragraphStyles) {
        x.writeStartElement(Style, QStringLiteral("style"));
        x.writeAttribute(Style, QStringLiteral("name"), s.name);
        x.writeAttribute(Style, QStringLiteral("family"), QStringLiteral("paragraph"));
        x.writeAttribute(Style, QStringLiteral("parent-style-name"), QStringLiteral("Standard"));
        if (!s.masterPage.isEmpty())
            x.writeAttribute(Style, QStringLiteral("master-page-name"), s.masterPage);
        x.writeEmptyElement(Style, QStringLiteral("paragraph-properties"));
        // The alignment's integer value indexes this table of fo:text-align values.
        static const char* const align[] = {"start", "center", "end", "justify"};
        x.writeAttribute(Fo, QStringLiteral("text-align"), QLatin1String(align[int(s.alignment)]));
        // Margins are written only when positive. text-indent is written whenever it is non-zero,
        // so negative first-line indents are kept.
        if (s.leftIndent > 0)
            x.writeAttribute(Fo, QStringLiteral("margin-left"), pt(s.leftIndent));
        if (s.firstLineIndent != 0)
            x.writeAttribute(Fo, QStringLiteral("text-indent"), pt(s.firstLineIndent));
        if (s.spaceBefore > 0)
            x.writeAttribute(Fo, QStringLiteral("margin-top"), pt(s.spaceBefore));
        x.writeEndElement();
    }
    for (const auto& [name, r] : m_textStyles) {
        x.writeStartElement(Style, QStringLiteral("style"));
        x.writeAttribute(Style, QStringLiteral("name"), name);
        x.writeAttribute(Style, QStringLiteral("family"), QStringLiteral("text"));
        x.writeEmptyElement(Style, QStringLiteral("text-properties"));
        // The font name is quoted for fo:font-family; its generic family and its pitch come from
        // FontFamily.
        x.writeAttribute(Fo, QStringLiteral("font-family"), QLatin1Char('\'') + FontFamily::name(r.font) + QLatin1Char('\''));
        x.writeAttribute(Style, QStringLiteral("font-family-generic"), FontFamily::generic(r.font));
        x.writeAttribute(Style, QStringLiteral("font-pitch"),
                         FontFamily::isFixedPitch(r.font) ? QStringLiteral("fixed") : QStringLiteral("variable"));
        // The complex-script weight and style are set as well, so the look holds for text in those
        // scripts too.
        if (r.bold) {
            x.writeAttribute(Fo, QStringLiteral("font-weight"), QStringLiteral("bold"));
            x.writeAttribute(Style, QStringLiteral("font-weight-complex"), QStringLiteral("bold"));
        }
        if (r.italic) {
            x.writeAttribute(Fo, QStringLiteral("font-style"), QStringLiteral("italic"));
            x.writeAttribute(Style, QStringLiteral("font-style-complex"), QStringLiteral("italic"));
        }
        if (r.underline) {
            x.writeAttribute(Style, QStringLiteral("text-underline-style"), QStringLiteral("solid"));
            x.writeAttribute(Style, QStringLiteral("text-underline-width"), QStringLiteral("auto"));
            x.writeAttribute(Style, QStringLiteral("text-underline-color"), QStringLiteral("font-color"));
        }
        // Size is written only when positive, and the colour and background only when they are not
        // NoColor; otherwise they come from the default style.
        if (r.size > 0)
            x.writeAttribute(Fo, QStringLiteral("font-size"), pt(r.size));
        if (r.color != NoColor)
            x.writeAttribute(Fo, QStringLiteral("color"), css(r.color));
        if (r.background != NoColor)
            x.writeAttribute(Fo, QStringLiteral("background-color"), css(r.background));
        x.writeEndElement();
    }
    // Table, column and cell styles hold prefixed property names. The prefix picks the namespace:
    // fo goes to Fo, table to TableNs, anything else to Style. "style:column-width" becomes
    // column-width in the style namespace, inside table-column-properties.
    for (const TableStyle& s : m_tableStyles) {
        x.writeStartElement(Style, QStringLiteral("style"));
        x.writeAttribute(Style, QStringLiteral("name"), s.name);
        x.writeAttribute(Style, QStringLiteral("family"), s.family);
        if (!s.masterPage.isEmpty())
            x.writeAttribute(Style, QStringLiteral("master-page-name"), s.masterPage);
        x.writeEmptyElement(Style, s.family + QStringLiteral("-properties"));
        for (const auto& [name, value] : s.properties) {
            const QString prefix = name.section(QLatin1Char(':'), 0, 0);
            const QString ns = prefix == QLatin1String("fo") ? Fo : prefix == QLatin1String("table") ? TableNs : Style;
            x.writeAttribute(ns, name.section(QLatin1Char(':'), 1), value);
        }
        x.writeEndElement();
    }
    // fr1: placed from the page's corner over whatever is there; fr2: a
    // picture standing in a line like a character.
    x.writeStartElement(Style, QStringLiteral("style"));
    x.writeAttribute(Style, QStringLiteral("name"), QStringLiteral("fr1"));
    x.writeAttribute(Style, QStringLiteral("family"), QStringLiteral("graphic"));
    x.writeEmptyElement(Style, QStringLiteral("graphic-properties"));
    x.writeAttribute(Style, QStringLiteral("vertical-pos"), QStringLiteral("from-top"));
    x.writeAttribute(Style, QStringLiteral("vertical-rel"), QStringLiteral("page"));
    x.writeAttribute(Style, QStringLiteral("horizontal-pos"), QStringLiteral("from-left"));
    x.writeAttribute(Style, QStringLiteral("horizontal-rel"), QStringLiteral("page"));
    x.writeAttribute(Style, QStringLiteral("wrap"), QStringLiteral("run-through"));
    x.writeAttribute(Style, QStringLiteral("run-through"), QStringLiteral("foreground"));
    // LibreOffice outlines a frame in its default shape colour unless the
    // stroke is switched off as well as the border.
    x.writeAttribute(Fo, QStringLiteral("border"), QStringLiteral("none"));
    x.writeAttribute(Draw, QStringLiteral("stroke"), QStringLiteral("none"));
    x.writeAttribute(Fo, QStringLiteral("padding"), QStringLiteral("0pt"));
    x.writeAttribute(Draw, QStringLiteral("fill"), QStringLiteral("none"));
    x.writeEndElement();
    x.writeStartElement(Style, QStringLiteral("style"));
    x.writeAttribute(Style, QStringLiteral("name"), QStringLiteral("fr2"));
    x.writeAttribute(Style, QStringLiteral("family"), QStringLiteral("graphic"));
    x.writeEmptyElement(Style, QStringLiteral("graphic-properties"));
    x.writeAttribute(Style, QStringLiteral("vertical-pos"), QStringLiteral("top"));
    x.writeAttribute(Style, QStringLiteral("vertical-rel"), QStringLiteral("baseline"));
    x.writeEndElement();
    x.writeEndElement(); // automatic-styles

    // The body content goes inside office:body and office:text.
    x.writeStartElement(Office, QStringLiteral("body"));
    x.writeStartElement(Office, QStringLiteral("text"));
    // Copy the recorded body's children into office:text.
    QXmlStreamReader reader(body);
    // Depth counts open elements. Depth one is the scratch <body> root, so its start and end are
    // skipped, and only its descendants and the text inside them are copied.
    int depth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            if (depth++ > 0)
                x.writeCurrentToken(reader);
        } else if (reader.isEndElement()) {
            if (--depth > 0)
                x.writeCurrentToken(reader);
        } else if (depth > 0 && (reader.isCharacters())) {
            x.writeCurrentToken(reader);
        }
    }
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndDocument();
    return out;
}

// Reads m_masters, which content() fills, so it gives the full set of page layouts only after
// content() has run. Every paragraph defaults to 12pt DejaVu Serif, and the Standard style adds a
// 6pt bottom margin.
QByteArray OdtExporter::styles() const
{
    QByteArray out;
    QXmlStreamWriter x(&out);
    x.writeStartDocument(QStringLiteral("1.0"), true);
    declareNamespaces(x);
    x.writeStartElement(Office, QStringLiteral("document-styles"));
    x.writeAttribute(Office, QStringLiteral("version"), QStringLiteral("1.2"));
    x.writeStartElement(Office, QStringLiteral("styles"));
    x.writeStartElement(Style, QStringLiteral("default-style"));
    x.writeAttribute(Style, QStringLiteral("family"), QStringLiteral("paragraph"));
    x.writeEmptyElement(Style, QStringLiteral("text-properties"));
    x.writeAttribute(Fo, QStringLiteral("font-family"), QStringLiteral("'DejaVu Serif'"));
    x.writeAttribute(Fo, QStringLiteral("font-size"), QStringLiteral("12pt"));
    x.writeEndElement();
    x.writeStartElement(Style, QStringLiteral("style"));
    x.writeAttribute(Style, QStringLiteral("name"), QStringLiteral("Standard"));
    x.writeAttribute(Style, QStringLiteral("family"), QStringLiteral("paragraph"));
    x.writeEmptyElement(Style, QStringLiteral("paragraph-properties"));
    x.writeAttribute(Fo, QStringLiteral("margin-bottom"), QStringLiteral("6pt"));
    x.writeEndElement();
    x.writeEndElement(); // styles
    x.writeStartElement(Office, QStringLiteral("automatic-styles"));
    for (size_t i = 0; i < m_masters.size(); ++i) {
        const PageSetup& s = m_masters[i].second;
        x.writeStartElement(Style, QStringLiteral("page-layout"));
        // Each master gets its own page layout, pm1, pm2 and so on, in the order of m_masters.
        x.writeAttribute(Style, QStringLiteral("name"), QStringLiteral("pm%1").arg(i + 1));
        x.writeEmptyElement(Style, QStringLiteral("page-layout-properties"));
        x.writeAttribute(Fo, QStringLiteral("page-width"), pt(s.width));
        x.writeAttribute(Fo, QStringLiteral("page-height"), pt(s.height));
        // A page is landscape only when it is wider than it is tall, so a square page counts as
        // portrait.
        x.writeAttribute(Style, QStringLiteral("print-orientation"),
                         s.width > s.height ? QStringLiteral("landscape") : QStringLiteral("portrait"));
        x.writeAttribute(Fo, QStringLiteral("margin-left"), pt(s.marginLeft));
        x.writeAttribute(Fo, QStringLiteral("margin-top"), pt(s.marginTop));
        x.writeAttribute(Fo, QStringLiteral("margin-right"), pt(s.marginRight));
        x.writeAttribute(Fo, QStringLiteral("margin-bottom"), pt(s.marginBottom));
        x.writeEndElement();
    }
    x.writeEndElement();
    x.writeStartElement(Office, QStringLiteral("master-styles"));
    // The master at index i uses layout pm(i+1): "Standard" uses pm1, Mp1 uses pm2.
    for (size_t i = 0; i < m_masters.size(); ++i) {
        x.writeEmptyElement(Style, QStringLiteral("master-page"));
        x.writeAttribute(Style, QStringLiteral("name"), m_masters[i].first);
        x.writeAttribute(Style, QStringLiteral("page-layout-name"), QStringLiteral("pm%1").arg(i + 1));
    }
    x.writeEndElement();
    x.writeEndDocument();
    return out;
}

QByteArray OdtExporter::manifest() const
{
    QByteArray out;
    QXmlStreamWriter x(&out);
    x.writeStartDocument(QStringLiteral("1.0"), true);
    x.writeNamespace(Manifest, QStringLiteral("manifest"));
    x.writeStartElement(Manifest, QStringLiteral("manifest"));
    x.writeAttribute(Manifest, QStringLiteral("version"), QStringLiteral("1.2"));
    // Only the package's root entry carries a version.
    auto entry = [&](const QString& path, const QString& type, bool version) {
        x.writeEmptyElement(Manifest, QStringLiteral("file-entry"));
        x.writeAttribute(Manifest, QStringLiteral("full-path"), path);
        if (version)
            x.writeAttribute(Manifest, QStringLiteral("version"), QStringLiteral("1.2"));
        x.writeAttribute(Manifest, QStringLiteral("media-type"), type);
    };
    entry(QStringLiteral("/"), MimeType, true);
    entry(QStringLiteral("content.xml"), QStringLiteral("text/xml"), false);
    entry(QStringLiteral("styles.xml"), QStringLiteral("text/xml"), false);
    // Pictures are listed under the same names used for their zip entries and image links.
    for (const auto& [name, data] : m_pictures)
        entry(name, QStringLiteral("image/png"), false);
    x.writeEndDocument();
    return out;
}

bool OdtExporter::finish(QByteArray& bytes, QString& error)
{
    // content() runs first because it registers the masters that styles() writes; the other parts
    // are built as they are added.
    const QByteArray body = content();
    ZipWriter zip;
    // Readers recognise the package by a stored "mimetype" entry at its start.
    zip.add(QStringLiteral("mimetype"), MimeType.toLatin1(), true);
    zip.add(QStringLiteral("content.xml"), body);
    zip.add(QStringLiteral("styles.xml"), styles());
    zip.add(QStringLiteral("META-INF/manifest.xml"), manifest());
    // Pictures are added with the same flag as the mimetype entry.
    for (const auto& [name, data] : m_pictures)
        zip.add(name, data, true);
    // Success and any error message come from the zip writer.
    return zip.finish(bytes, error);
}

} // namespace vorlix::engine
