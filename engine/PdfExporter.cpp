/*
 * Writes recognised pages to a PDF with PoDoFo. PdfExporter::write checks the mode, silences
 * PoDoFo's logging, maps the params to ExportOptions and lets ExportWalker drive a Writer through
 * the pages. For each page the Writer gets enterPage, then pictures and paragraphs, then
 * leavePage, and at the end complete. Between enterPage and leavePage it builds the page's
 * content-stream text and the font and image names it uses in m_ctx, then stores them on the page.
 * Fonts are DejaVu Serif subsets, created on first use and shared by all pages. Positions arrive
 * in page pixels and are turned into points, with the y axis flipped using the page height.
 */
#include "engine/PdfExporter.h"

#include "engine/ErrorInfo.h"
#include "engine/ExportClock.h"
#include "engine/ExportParagraph.h"
#include "engine/ExportSink.h"
#include "engine/ExportWalker.h"
#include "engine/ImageLoader.h"
#include "engine/Page.h"
#include "engine/PdfExportParams.h"
#include "engine/PdfImageEncoder.h"
#include "engine/PixHolder.h"
#include "engine/Rgb.h"

#include <QFile>
#include <QRandomGenerator>
#include <QUrl>

#include <podofo/podofo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <sstream>

namespace vorlix::engine {

namespace {

using namespace PoDoFo;

// Serif faces match printed book text best; a missing italic face (it comes
// with the extra DejaVu package) falls back to the upright one.
const char* const FontDir = "/usr/share/fonts/truetype/dejavu/";
// The index is the face: bit 1 is bold and bit 2 is italic. FontNames follows the same order.
const std::array<const char*, 4> FontFiles = {"DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf", "DejaVuSerif-Italic.ttf",
                                              "DejaVuSerif-BoldItalic.ttf"};
const std::array<const char*, 4> FontNames = {"DejaVuSerif", "DejaVuSerif-Bold", "DejaVuSerif-Italic",
                                              "DejaVuSerif-BoldItalic"};

// Every number in the content stream is written with three decimals.
QString fmt(double v)
{
    return QString::number(v, 'f', 3);
}

QString rgb(Color c)
{
    const Rgb rgb(c);
    // Gives the operands for rg and RG, which take colour parts from 0 to 1. Red 255, green 128
    // and blue 0 become "1.000 0.502 0.000".
    return QStringLiteral("%1 %2 %3").arg(fmt(rgb.red() / 255.0), fmt(rgb.green() / 255.0), fmt(rgb.blue() / 255.0));
}

// The page image as the layout saw it: decoded, turned and deskewed the way
// recognition did, so that text and links fall on their printed places.
Pix* pageImage(const Page& page, Result& code)
{
    PixHolder pix(ImageLoader::decode(page.imageData(), page.frame(), page.sourcePath(), code));
    if (!pix)
        return nullptr;
    pix.reset(PdfImageEncoder::plainPixels(pix.get()));
    if (pix && page.quarterTurns() % 4 != 0)
        pix.reset(pixRotateOrth(pix.get(), ((page.quarterTurns() % 4) + 4) % 4));
    if (pix && page.skewAngle() != 0) {
        // Area-map rotation needs at least 8 bits per pixel, so images below 8 bits that are not
        // 1-bit are converted first. 1-bit images are rotated by sampling.
        const int type = pixGetDepth(pix.get()) == 1 ? L_ROTATE_SAMPLING : L_ROTATE_AREA_MAP;
        if (pixGetDepth(pix.get()) < 8 && type == L_ROTATE_AREA_MAP)
            pix.reset(pixConvertTo8(pix.get(), 0));
        if (pix)
            pix.reset(pixRotate(pix.get(), float(page.skewAngle() * M_PI / 180.0), type, L_BRING_IN_WHITE, 0, 0));
    }
    // A decode failure has already returned with its own code. Any later step that fails is
    // reported as out of memory.
    if (!pix)
        code = ErrorInfo::fail(result::OutOfMemory,
                               QStringLiteral("Not enough memory for the image of \"%1\"").arg(page.sourcePath()));
    return pix.release();
}

// Whether the page image goes under (or over) the text layer.
bool showsPageImage(const PdfExportParams& params)
{
    // TextWithPictures and TextOnly never draw the page image.
    return params.mode() == PdfExportParams::ImageOnText || params.mode() == PdfExportParams::TextOnImage
        || params.mode() == PdfExportParams::ImageOnly;
}

class Writer : public ExportSink
{
public:
    explicit Writer(const PdfExportParams& params) : m_params(params)
    {
        m_doc.SetPdfVersion(ePdfVersion_1_7);
        // The date is taken once, so the document information and every link annotation carry the
        // same date.
        PdfDate(ExportClock::now()).ToString(m_date);
    }

    Result complete(FileTransaction&, const QString&, QByteArray& bytes) override
    {
        // Fonts are subset before Write so that every glyph recorded by glyphs() is embedded.
        // Encryption is also set before Write.
        m_doc.EmbedSubsetFonts();
        m_doc.GetInfo()->SetProducer(PdfString("vorlixengine"));
        m_doc.GetInfo()->SetCreator(PdfString("VORLIX OCR"));
        // The file identifier is a digest of this information, date included.
        m_doc.GetInfo()->GetObject()->GetDictionary().AddKey(PdfName("CreationDate"), m_date);
        if (m_params.encrypt())
            protect();
        PdfRefCountedBuffer buffer;
        PdfOutputDevice device(&buffer);
        m_doc.Write(&device);
        bytes = QByteArray(buffer.GetBuffer(), int(device.GetLength()));
        return result::Ok;
    }

private:
    struct PageContext
    {
        PdfPage* pdfPage = nullptr;
        double dpi = 300;
        double heightPt = 0;
        QString content;
        std::map<std::string, PdfReference> fonts;
        std::map<std::string, PdfReference> images;
    };

    PdfFont* font(int face)
    {
        // An invalid face, or a missing styled font file, falls back to the regular face. nullptr
        // comes back only when the regular file is missing too.
        if (face < 0 || face > 3)
            face = 0;
        QString file = QString::fromLatin1(FontDir) + QLatin1String(FontFiles[size_t(face)]);
        if (!QFile::exists(file))
            face = 0, file = QString::fromLatin1(FontDir) + QLatin1String(FontFiles[0]);
        if (!m_fonts[size_t(face)]) {
            if (!QFile::exists(file))
                return nullptr;
            m_fonts[size_t(face)] = m_doc.CreateFontSubset(FontNames[size_t(face)], face & 1, face & 2, false,
                                                           PdfEncodingFactory::GlobalIdentityEncodingInstance(),
                                                           file.toLocal8Bit().constData());
            if (m_fonts[size_t(face)]) {
                // Size 1 makes StringWidth return widths at size 1, which textWidth relies on.
                // Scale 100 means no horizontal stretching.
                m_fonts[size_t(face)]->SetFontSize(1.0f);
                m_fonts[size_t(face)]->SetFontScale(100.0f);
            }
        }
        return m_fonts[size_t(face)];
    }

    static PdfString pdfString(const QString& s)
    {
        const QByteArray utf8 = s.toUtf8();
        return PdfString(reinterpret_cast<const pdf_utf8*>(utf8.constData()));
    }

    // Width of `text` in the face at size 1.
    double textWidth(PdfFont* f, const QString& text)
    {
        if (text.isEmpty())
            return 0;
        return f->GetFontMetrics()->StringWidth(pdfString(text));
    }

    // The glyphs of `text` as a hex string operand; records them for the subset.
    QString glyphs(PdfFont* f, const QString& text)
    {
        const PdfString s = pdfString(text);
        // Records the glyphs so that EmbedSubsetFonts includes them in the embedded subset.
        f->AddUsedSubsettingGlyphs(s, long(text.size()));
        const PdfRefCountedBuffer encoded = f->GetEncoding()->ConvertToEncoding(s, f);
        const QByteArray raw(encoded.GetBuffer(), int(encoded.GetSize()));
        return QLatin1Char('<') + QString::fromLatin1(raw.toHex()) + QLatin1Char('>');
    }

    void useFont(PageContext& ctx, PdfFont* f)
    {
        // Keyed by resource name, so a font used by many runs is listed once in the page
        // resources.
        ctx.fonts.emplace(f->GetIdentifier().GetName(), f->GetObject()->Reference());
    }

    Result addImage(PageContext& ctx, Pix* pix, double x, double y, double w, double h, const QString& what)
    {
        PixHolder scaled;
        // A 1-bit image is scaled to gray. If scaling fails, the unscaled image is encoded
        // instead.
        if (m_params.pictureResolution() > 0 && m_params.pictureResolution() < ctx.dpi) {
            const float f = float(m_params.pictureResolution() / ctx.dpi);
            scaled.reset(pixGetDepth(pix) == 1 ? pixScaleToGray(pix, f) : pixScale(pix, f, f));
            if (scaled)
                pix = scaled.get();
        }
        PdfImageEncoder::Encoded enc;
        if (!PdfImageEncoder::encode(pix, enc))
            return ErrorInfo::fail(result::OutOfMemory, QStringLiteral("Cannot compress %1").arg(what));
        PdfImage image(&m_doc);
        image.SetImageColorSpace(enc.colour ? ePdfColorSpace_DeviceRGB : ePdfColorSpace_DeviceGray);
        PdfDictionary& dict = image.GetObject()->GetDictionary();
        // The encoder has already compressed the data and named its filter, so the bytes go in
        // raw.
        dict.AddKey(PdfName::KeyFilter, PdfName(enc.filterName()));
        if (!enc.decodeParms.empty()) {
            PdfDictionary parms;
            for (const auto& [key, value] : enc.decodeParms)
                parms.AddKey(PdfName(key.constData()), PdfVariant(pdf_int64(value)));
            dict.AddKey(PdfName("DecodeParms"), parms);
        }
        PdfMemoryInputStream stream(enc.data.constData(), enc.data.size());
        image.SetImageDataRaw(unsigned(enc.width), unsigned(enc.height), unsigned(enc.bitsPerComponent), &stream);
        const std::string name = image.GetIdentifier().GetName();
        ctx.images.emplace(name, image.GetObject()->Reference());
        // The cm operator maps the image's unit square onto the w by h box at x, y.
        ctx.content += QStringLiteral("q %1 0 0 %2 %3 %4 cm /%5 Do Q\n")
                           .arg(fmt(w), fmt(h), fmt(x), fmt(y), QString::fromStdString(name));
        return result::Ok;
    }

    Result enterPage(const PageInfo& info) override
    {
        const Page& page = info.page;
        m_page = &page;
        // The page context is reset for each page, since fonts and images are listed per page.
        PageContext& ctx = m_ctx = PageContext();
        PixHolder image;
        // The image is also decoded for unrecognised pages, because only it can give their size
        // and resolution.
        if (showsPageImage(m_params) || !page.isRecognized()) {
            Result code = result::Ok;
            image.reset(vorlix::engine::pageImage(page, code));
            if (!image)
                return code;
        }
        QSize size = page.isRecognized() ? page.size() : QSize();
        int dpi = page.isRecognized() ? page.resolution() : 0;
        if (image) {
            if (!size.isValid())
                size = QSize(pixGetWidth(image.get()), pixGetHeight(image.get()));
            if (dpi <= 0)
                dpi = pixGetXRes(image.get());
        }
        // Resolutions outside 20 to 4800 fall back to 300. At 300 dpi, a page of 2480 by 3508
        // pixels becomes 595.2 by 841.92 points.
        if (dpi < 20 || dpi > 4800)
            dpi = 300;
        ctx.dpi = dpi;
        const double wPt = size.width() * 72.0 / dpi, hPt = size.height() * 72.0 / dpi;
        ctx.heightPt = hPt;
        ctx.pdfPage = m_doc.CreatePage(PdfRect(0, 0, wPt, hPt));

        // The page image goes first in the content stream, so the text layer is painted over it.
        if (image && showsPageImage(m_params))
            return addImage(ctx, image.get(), 0, 0, wPt, hPt, QStringLiteral("the image of \"%1\"").arg(page.sourcePath()));
        return result::Ok;
    }

    Result visitPicture(const BlockInfo& info) override
    {
        const QByteArray png = info.block.picturePng();
        PixHolder pic(pixReadMem(reinterpret_cast<const l_uint8*>(png.constData()), size_t(png.size())));
        // The PNG is decoded here; a picture that cannot be decoded is skipped.
        if (!pic)
            return result::Ok; // a damaged picture costs the picture, not the export
        const QRectF r = pt(m_ctx, info.block.rect());
        // PDF y grows upwards, so the box's bottom edge is measured up from the page bottom.
        return addImage(m_ctx, pic.get(), r.left(), m_ctx.heightPt - r.bottom(), r.width(), r.height(),
                        QStringLiteral("a picture of \"%1\"").arg(m_page->sourcePath()));
    }

    // A table's cells come row by row; their lines are written as they come,
    // on their boxes, so the text layer reads the cells in order.
    Result enterTable(const TableInfo&) override { return result::Ok; }
    Result enterCell(const CellInfo&) override { return result::Ok; }

    // Each printed line with its links; a hidden running title only with
    // its links, over the page image that shows it.
    Result visitParagraph(const ExportParagraph& p) override
    {
        // ImageOnly writes no text, but links are still written when enabled.
        const bool textLayer = m_params.mode() != PdfExportParams::ImageOnly;
        const bool invisible = m_params.mode() == PdfExportParams::ImageOnText;
        for (const ExportParagraph::Line& l : p.lines()) {
            // Hidden paragraphs get no text but keep their links.
            if (textLayer && !p.isHidden())
                if (Result r = line(m_ctx, p, l, invisible); failed(r))
                    return r;
            if (m_params.writeLinks())
                links(m_ctx, p, l);
        }
        return result::Ok;
    }

    Result leavePage(const PageInfo&) override
    {
        PageContext& ctx = m_ctx;
        // Resources are written here, once every font and image name of the page is known.
        PdfDictionary& resources = ctx.pdfPage->GetResources()->GetDictionary();
        if (!ctx.fonts.empty()) {
            PdfDictionary fonts;
            for (const auto& [name, ref] : ctx.fonts)
                fonts.AddKey(PdfName(name), ref);
            resources.AddKey(PdfName("Font"), fonts);
        }
        if (!ctx.images.empty()) {
            PdfDictionary images;
            for (const auto& [name, ref] : ctx.images)
                images.AddKey(PdfName(name), ref);
            resources.AddKey(PdfName("XObject"), images);
        }
        // Latin-1 is enough because operators and numbers are ASCII and glyphs are hex strings.
        const QByteArray content = ctx.content.toLatin1();
        ctx.pdfPage->GetContentsForAppending()->GetStream()->Set(content.constData(), content.size());
        return result::Ok;
    }

    QRectF pt(const PageContext& ctx, const QRect& px) const
    {
        // At 300 dpi, s is 0.24, so 100 pixels become 24 points.
        const double s = 72.0 / ctx.dpi;
        return QRectF(px.left() * s, px.top() * s, px.width() * s, px.height() * s);
    }

    static int face(const ExportParagraph::Style& s)
    {
        return (s.bold ? 1 : 0) | (s.italic ? 2 : 0);
    }

    struct Run
    {
        ExportParagraph::Run part;
        int face;
        QString text;
        double width; // at size 1, before scaling
    };

    // The runs of [from, to). Invisible text has one face: only a link
    // starts a new run there.
    static std::vector<Run> runs(const ExportParagraph& p, int from, int to, bool invisible)
    {
        std::vector<Run> out;
        for (const ExportParagraph::Run& part : p.runs(from, to)) {
            // In invisible text, neighbouring runs with the same link merge into one. Two styled
            // runs without a link become one run.
            if (invisible && !out.empty() && out.back().part.link == part.link)
                out.back().part.to = part.to;
            else
                out.push_back({part, invisible ? 0 : face(part.style), QString(), 0});
        }
        const QString text = p.source().text();
        for (Run& run : out) {
            run.text = text.mid(run.part.from, run.part.to - run.part.from);
            // A soft hyphen at a line end is written as a printed hyphen.
            run.text.replace(Paragraph::SoftHyphen, QLatin1Char('-'));
        }
        return out;
    }

    // A stretch of a printed line written as one scaled text run: a whole
    // line, or one word where the words' boxes are known. Holds where it
    // starts, its baseline, font size and the horizontal scaling that makes
    // it span its box.
    struct Segment
    {
        std::vector<Run> runs;
        double x = 0, baseline = 0, size = 0, scale = 1, top = 0, bottom = 0, width = 0;
    };

    // Measures the runs and scales them to `box` (points, top-down).
    bool fit(Segment& s, const QRectF& box)
    {
        double natural = 0;
        for (Run& run : s.runs) {
            PdfFont* f = font(run.face);
            if (!f)
                return false;
            run.width = textWidth(f, run.text);
            natural += run.width;
        }
        natural *= s.size;
        s.x = box.left();
        s.width = box.width();
        // Suppose the runs measure 2.5 at size 1 and the size is 10, so the natural width is 25
        // pt. A 30 pt box then gives a scale of 1.2, clamped to between 0.2 and 5. A zero width
        // keeps the scale at 1.
        s.scale = natural > 0 ? std::clamp(box.width() / natural, 0.2, 5.0) : 1.0;
        return true;
    }

    // The segments of a printed line, in reading order: one per recognised
    // word where the paragraph has them, else the line as one. Invisible
    // words fill their boxes' height so that a viewer's selection covers
    // the printed word; visible ones keep the line's size and baseline.
    std::vector<Segment> segments(const PageContext& ctx, const ExportParagraph& p, const ExportParagraph::Line& l,
                                  bool invisible)
    {
        std::vector<Segment> out;
        const TextLine& printed = *l.printed;
        if (printed.rect.width() <= 0 || printed.rect.height() <= 0)
            return out;
        const QRectF lineBox = pt(ctx, printed.rect);
        // The baseline is an offset from the line top. When it is unknown, it is taken as 0.8 of
        // the line height: 40 px for a 50 px line.
        const double lineBasePx = printed.rect.top()
            + (printed.baseline > 0 ? printed.baseline : printed.rect.height() * 0.8);
        const auto lineSize = [&](const std::vector<Run>& rs) {
            const double recognised = rs.front().part.style.size;
            const double size = recognised > 0 ? recognised : lineBox.height() * 0.75;
            // Without a recognised size, the size is 0.75 of the line box height. Either way it is
            // kept between 1 and 1.5 times that height.
            return std::clamp(size, 1.0, std::max(1.0, lineBox.height() * 1.5));
        };
        for (const WordBox& w : p.source().words()) {
            // Words outside this line's range, and words with empty boxes, are skipped.
            if (w.start < l.from || w.start + w.length > l.to || w.rect.width() <= 0 || w.rect.height() <= 0)
                continue;
            Segment s;
            s.runs = runs(p, w.start, w.start + w.length, invisible);
            if (s.runs.empty())
                continue;
            const QRectF box = pt(ctx, w.rect);
            // Top and bottom are flipped into PDF y.
            s.top = ctx.heightPt - box.top();
            s.bottom = ctx.heightPt - box.bottom();
            PdfFont* f = font(s.runs.front().face);
            const double ascent = f ? f->GetFontMetrics()->GetPdfAscent() / 1000.0 : 0.9;
            const double descent = f ? f->GetFontMetrics()->GetPdfDescent() / 1000.0 : -0.25;
            if (invisible && ascent - descent > 0.1) {
                // With a box height of 12 pt, an ascent of 0.9 and a descent of -0.25, the size is
                // about 10.43. The baseline then sits about 9.39 pt below the top.
                s.size = std::max(1.0, box.height() / (ascent - descent));
                s.baseline = s.top - ascent * s.size;
            } else {
                s.size = lineSize(s.runs);
                const double basePx = w.baseline > 0 ? w.rect.top() + w.baseline : lineBasePx;
                s.baseline = ctx.heightPt - basePx * 72.0 / ctx.dpi;
            }
            // If a font cannot be loaded while fitting, the whole line gets no segments and writes
            // nothing.
            if (!fit(s, box))
                return {};
            out.push_back(std::move(s));
        }
        // Without any usable word box, the whole line becomes one segment on the line box.
        if (!out.empty())
            return out;
        Segment s;
        s.runs = runs(p, l.from, l.to, invisible);
        if (s.runs.empty())
            return out;
        s.size = lineSize(s.runs);
        s.baseline = ctx.heightPt - lineBasePx * 72.0 / ctx.dpi;
        s.top = ctx.heightPt - lineBox.top();
        s.bottom = ctx.heightPt - lineBox.bottom();
        if (fit(s, lineBox))
            out.push_back(std::move(s));
        return out;
    }

    Result line(PageContext& ctx, const ExportParagraph& p, const ExportParagraph::Line& l, bool invisible)
    {
        // The regular face must exist, because every other face falls back to it.
        if (!font(0))
            return ErrorInfo::fail(result::FileNotFound,
                                   QStringLiteral("The font \"%1%2\" is missing (package fonts-dejavu-core)")
                                       .arg(QLatin1String(FontDir), QLatin1String(FontFiles[0])));
        const std::vector<Segment> segs = segments(ctx, p, l, invisible);
        if (segs.empty())
            return result::Ok;

        if (!invisible) {
            // Backgrounds and highlights under the glyphs.
            for (const Segment& s : segs) {
                // Backgrounds go before BT so that the glyphs are painted over them. Each run's
                // width is its measured width times size times scale.
                double x = s.x;
                for (const Run& run : s.runs) {
                    const double w = run.width * s.size * s.scale;
                    const Color back = run.part.style.background;
                    if (back != NoColor)
                        ctx.content += QStringLiteral("q %1 rg %2 %3 %4 %5 re f Q\n")
                                           .arg(rgb(back), fmt(x), fmt(s.bottom), fmt(w), fmt(s.top - s.bottom));
                    x += w;
                }
            }
        }

        // Render mode 3 draws nothing but leaves the text selectable and extractable. Mode 0 fills
        // the glyphs.
        ctx.content += QStringLiteral("BT\n%1 Tr\n").arg(invisible ? 3 : 0);
        for (size_t i = 0; i < segs.size(); ++i) {
            const Segment& s = segs[i];
            // Tz takes a percentage. Tm places each segment at its own start, and the next
            // segment's Tz overrides any blank's Tz.
            ctx.content += QStringLiteral("%1 Tz\n1 0 0 1 %2 %3 Tm\n")
                               .arg(fmt(s.scale * 100))
                               .arg(fmt(s.x), fmt(s.baseline));
            PdfFont* f = nullptr;
            for (const Run& run : s.runs) {
                f = font(run.face);
                useFont(ctx, f);
                // A run without a recognised colour is written with Color 0.
                const Color c = run.part.style.color != NoColor ? run.part.style.color : 0;
                ctx.content += QStringLiteral("/%1 %2 Tf %3 rg %4 Tj\n")
                                   .arg(QString::fromStdString(f->GetIdentifier().GetName()), fmt(s.size), rgb(c),
                                        glyphs(f, run.text));
            }
            // The blank between two words, stretched over the gap between
            // their boxes, so that text extraction keeps it and leaves the
            // words where they are printed.
            if (i + 1 < segs.size() && f) {
                const double blank = textWidth(f, QStringLiteral(" ")) * s.size;
                const double gap = segs[i + 1].x - (s.x + s.width);
                // Suppose a blank is 0.3 at size 1 and the size is 10, giving 3 pt, and the gap is
                // 6 pt: the blank gets Tz 200. The clamp from 0.01 to 50 bounds overlapping or
                // very wide gaps.
                if (blank > 0)
                    ctx.content += QStringLiteral("%1 Tz %2 Tj\n")
                                       .arg(fmt(std::clamp(gap / blank, 0.01, 50.0) * 100), glyphs(f, QStringLiteral(" ")));
            }
        }
        ctx.content += QStringLiteral("ET\n");

        if (!invisible) {
            for (const Segment& s : segs) {
                double x = s.x;
                for (const Run& run : s.runs) {
                    const double w = run.width * s.size * s.scale;
                    if (run.part.style.underline) {
                        const Color c = run.part.style.color != NoColor ? run.part.style.color : 0;
                        // The underline sits 0.12 of the font size below the baseline. Its width
                        // is 0.05 of the size, and never less than 0.3 pt.
                        const double y = s.baseline - s.size * 0.12;
                        ctx.content += QStringLiteral("q %1 RG %2 w %3 %4 m %5 %4 l S Q\n")
                                           .arg(rgb(c), fmt(std::max(0.3, s.size * 0.05)), fmt(x), fmt(y), fmt(x + w));
                    }
                    x += w;
                }
            }
        }
        return result::Ok;
    }

    void links(PageContext& ctx, const ExportParagraph& p, const ExportParagraph::Line& l)
    {
        // Link boxes always come from the visible layout (false), whatever the text mode, so the
        // boxes split by face and keep the line's size.
        for (const Segment& s : segments(ctx, p, l, false)) {
            double x = s.x;
            for (const Run& run : s.runs) {
                const double w = run.width * s.size * s.scale;
                const QString& link = run.part.link;
                if (!link.isEmpty() && w > 0) {
                    PdfAnnotation* a = ctx.pdfPage->CreateAnnotation(ePdfAnnotation_Link,
                                                                     PdfRect(x, s.bottom, w, s.top - s.bottom));
                    // Zero border widths keep the link from drawing a frame.
                    a->SetBorderStyle(0, 0, 0);
                    a->GetObject()->GetDictionary().AddKey(PdfName("M"), m_date);
                    PdfAction action(ePdfAction_URI, &m_doc);
                    // URIs in PDF are 7-bit: anything else goes percent-encoded.
                    action.SetURI(PdfString(QUrl(link).toEncoded().constData()));
                    a->SetAction(action);
                }
                x += w;
            }
        }
    }

    void protect()
    {
        // Each allow flag of the params adds its PoDoFo permission bit.
        int permissions = 0;
        if (m_params.allowPrint())
            permissions |= PdfEncrypt::ePdfPermissions_Print;
        if (m_params.allowPrintHighQuality())
            permissions |= PdfEncrypt::ePdfPermissions_HighPrint;
        if (m_params.allowModify())
            permissions |= PdfEncrypt::ePdfPermissions_Edit;
        if (m_params.allowExtract())
            permissions |= PdfEncrypt::ePdfPermissions_Copy;
        if (m_params.allowExtractForAccessibility())
            permissions |= PdfEncrypt::ePdfPermissions_Accessible;
        if (m_params.allowAnnotate())
            permissions |= PdfEncrypt::ePdfPermissions_EditNotes;
        if (m_params.allowFillForms())
            permissions |= PdfEncrypt::ePdfPermissions_FillAndSign;
        if (m_params.allowAssemble())
            permissions |= PdfEncrypt::ePdfPermissions_DocAssembly;
        // An empty owner password would let anyone open the file as its
        // owner, with every permission and without the user password; a
        // random one nobody knows keeps both the password and the limits.
        QString owner = m_params.ownerPassword();
        if (owner.isEmpty()) {
            // The random owner password is 24 printable ASCII characters, each from 33 to 126.
            QByteArray random(24, '\0');
            for (char& c : random)
                c = char(QRandomGenerator::system()->bounded(33, 127));
            owner = QString::fromLatin1(random);
        }
        // The file is encrypted with AES at 256 bits (revision 6), using the user password and the
        // permission bits.
        std::unique_ptr<PdfEncrypt> encrypt(PdfEncrypt::CreatePdfEncrypt(
            m_params.userPassword().toUtf8().toStdString(), owner.toUtf8().toStdString(), permissions,
            PdfEncrypt::ePdfEncryptAlgorithm_AESV3R6, PdfEncrypt::ePdfKeyLength_256));
        m_doc.SetEncrypted(*encrypt);
    }

    const PdfExportParams& m_params;
    PdfMemDocument m_doc;
    // Of the export (ExportClock), for the document and its annotations.
    PdfString m_date;
    // The page being walked.
    const Page* m_page = nullptr;
    PageContext m_ctx;
    std::array<PdfFont*, 4> m_fonts{};
};

} // namespace

Result PdfExporter::write(const std::vector<const Page*>& pages, const PdfExportParams& params,
                          const QString& path)
{
    // Modes outside 0 to 4 are rejected before any work starts.
    if (params.mode() < PdfExportParams::TextWithPictures || params.mode() > PdfExportParams::TextOnly)
        return ErrorInfo::fail(result::InvalidArgument, QStringLiteral("Unknown PDF mode %1").arg(params.mode()));
    // The static initialiser turns PoDoFo's logging off once per process.
    static const bool quiet = [] {
        PdfError::EnableLogging(false);
        PdfError::EnableDebug(false);
        return true;
    }();
    Q_UNUSED(quiet);
    ExportOptions options;
    options.runningTitles = params.writeRunningTitles();
    // Hidden running titles are passed on only when they can carry links over a visible page
    // image.
    options.hiddenRunningTitles = params.writeLinks() && showsPageImage(params);
    options.pictures = params.mode() == PdfExportParams::TextWithPictures;
    // Any non-zero dropColors turns off both text and background colours.
    options.textColors = params.dropColors() == 0;
    options.backgroundColors = params.dropColors() == 0;
    options.highlightSuspicious = params.highlightSuspicious();
    // PoDoFo reports failures by throwing PdfError. Out of memory keeps its own code, and every
    // other error becomes WriteFailed with PoDoFo's error name.
    try {
        Writer writer(params);
        return ExportWalker(options, writer).write(pages, path);
    } catch (const PdfError& e) {
        if (e.GetError() == ePdfError_OutOfMemory)
            return ErrorInfo::fail(result::OutOfMemory, QStringLiteral("Not enough memory to write \"%1\"").arg(path));
        return ErrorInfo::fail(result::WriteFailed, QStringLiteral("Cannot build the PDF file \"%1\": %2")
                                                        .arg(path, QString::fromUtf8(PdfError::ErrorName(e.GetError()))));
    }
}

} // namespace vorlix::engine
