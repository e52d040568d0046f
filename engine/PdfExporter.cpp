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
const std::array<const char*, 4> FontFiles = {"DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf", "DejaVuSerif-Italic.ttf",
                                              "DejaVuSerif-BoldItalic.ttf"};
const std::array<const char*, 4> FontNames = {"DejaVuSerif", "DejaVuSerif-Bold", "DejaVuSerif-Italic",
                                              "DejaVuSerif-BoldItalic"};

QString fmt(double v)
{
    return QString::number(v, 'f', 3);
}

QString rgb(Color c)
{
    const Rgb rgb(c);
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
        const int type = pixGetDepth(pix.get()) == 1 ? L_ROTATE_SAMPLING : L_ROTATE_AREA_MAP;
        if (pixGetDepth(pix.get()) < 8 && type == L_ROTATE_AREA_MAP)
            pix.reset(pixConvertTo8(pix.get(), 0));
        if (pix)
            pix.reset(pixRotate(pix.get(), float(page.skewAngle() * M_PI / 180.0), type, L_BRING_IN_WHITE, 0, 0));
    }
    if (!pix)
        code = ErrorInfo::fail(result::OutOfMemory,
                               QStringLiteral("Not enough memory for the image of \"%1\"").arg(page.sourcePath()));
    return pix.release();
}

// Whether the page image goes under (or over) the text layer.
bool showsPageImage(const PdfExportParams& params)
{
    return params.mode() == PdfExportParams::ImageOnText || params.mode() == PdfExportParams::TextOnImage
        || params.mode() == PdfExportParams::ImageOnly;
}

class Writer : public ExportSink
{
public:
    explicit Writer(const PdfExportParams& params) : m_params(params)
    {
        m_doc.SetPdfVersion(ePdfVersion_1_7);
        PdfDate(ExportClock::now()).ToString(m_date);
    }

    Result complete(FileTransaction&, const QString&, QByteArray& bytes) override
    {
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
        f->AddUsedSubsettingGlyphs(s, long(text.size()));
        const PdfRefCountedBuffer encoded = f->GetEncoding()->ConvertToEncoding(s, f);
        const QByteArray raw(encoded.GetBuffer(), int(encoded.GetSize()));
        return QLatin1Char('<') + QString::fromLatin1(raw.toHex()) + QLatin1Char('>');
    }

    void useFont(PageContext& ctx, PdfFont* f)
    {
        ctx.fonts.emplace(f->GetIdentifier().GetName(), f->GetObject()->Reference());
    }

    Result addImage(PageContext& ctx, Pix* pix, double x, double y, double w, double h, const QString& what)
    {
        PixHolder scaled;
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
        ctx.content += QStringLiteral("q %1 0 0 %2 %3 %4 cm /%5 Do Q\n")
                           .arg(fmt(w), fmt(h), fmt(x), fmt(y), QString::fromStdString(name));
        return result::Ok;
    }

    Result enterPage(const PageInfo& info) override
    {
        const Page& page = info.page;
        m_page = &page;
        PageContext& ctx = m_ctx = PageContext();
        PixHolder image;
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
        if (dpi < 20 || dpi > 4800)
            dpi = 300;
        ctx.dpi = dpi;
        const double wPt = size.width() * 72.0 / dpi, hPt = size.height() * 72.0 / dpi;
        ctx.heightPt = hPt;
        ctx.pdfPage = m_doc.CreatePage(PdfRect(0, 0, wPt, hPt));

        if (image && showsPageImage(m_params))
            return addImage(ctx, image.get(), 0, 0, wPt, hPt, QStringLiteral("the image of \"%1\"").arg(page.sourcePath()));
        return result::Ok;
    }

    Result visitPicture(const BlockInfo& info) override
    {
        const QByteArray png = info.block.picturePng();
        PixHolder pic(pixReadMem(reinterpret_cast<const l_uint8*>(png.constData()), size_t(png.size())));
        if (!pic)
            return result::Ok; // a damaged picture costs the picture, not the export
        const QRectF r = pt(m_ctx, info.block.rect());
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
        const bool textLayer = m_params.mode() != PdfExportParams::ImageOnly;
        const bool invisible = m_params.mode() == PdfExportParams::ImageOnText;
        for (const ExportParagraph::Line& l : p.lines()) {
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
        const QByteArray content = ctx.content.toLatin1();
        ctx.pdfPage->GetContentsForAppending()->GetStream()->Set(content.constData(), content.size());
        return result::Ok;
    }

    QRectF pt(const PageContext& ctx, const QRect& px) const
    {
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

    // The runs of a printed line. Invisible text has one face: only a link
    // starts a new run there.
    static std::vector<Run> runs(const ExportParagraph& p, const ExportParagraph::Line& line, bool invisible)
    {
        std::vector<Run> out;
        for (const ExportParagraph::Run& part : p.runs(line.from, line.to)) {
            if (invisible && !out.empty() && out.back().part.link == part.link)
                out.back().part.to = part.to;
            else
                out.push_back({part, invisible ? 0 : face(part.style), QString(), 0});
        }
        const QString text = p.source().text();
        for (Run& run : out) {
            run.text = text.mid(run.part.from, run.part.to - run.part.from);
            run.text.replace(Paragraph::SoftHyphen, QLatin1Char('-'));
        }
        return out;
    }

    // Geometry shared by a line's text and its links: where the line starts,
    // its baseline, font size and the horizontal scaling that makes the text
    // span the printed line.
    struct LineGeometry
    {
        double x, baseline, size, scale, top, bottom;
    };

    bool geometry(const PageContext& ctx, const TextLine& l, std::vector<Run>& rs, LineGeometry& g)
    {
        if (rs.empty() || l.rect.width() <= 0 || l.rect.height() <= 0)
            return false;
        const QRectF r = pt(ctx, l.rect);
        const double recognised = rs.front().part.style.size;
        g.size = recognised > 0 ? recognised : r.height() * 0.75;
        g.size = std::clamp(g.size, 1.0, std::max(1.0, r.height() * 1.5));
        g.x = r.left();
        const double basePx = l.rect.top() + (l.baseline > 0 ? l.baseline : l.rect.height() * 0.8);
        g.baseline = ctx.heightPt - basePx * 72.0 / ctx.dpi;
        g.top = ctx.heightPt - r.top();
        g.bottom = ctx.heightPt - r.bottom();
        double natural = 0;
        for (Run& run : rs) {
            PdfFont* f = font(run.face);
            if (!f)
                return false;
            run.width = textWidth(f, run.text);
            natural += run.width;
        }
        natural *= g.size;
        g.scale = natural > 0 ? std::clamp(r.width() / natural, 0.2, 5.0) : 1.0;
        return true;
    }

    Result line(PageContext& ctx, const ExportParagraph& p, const ExportParagraph::Line& l, bool invisible)
    {
        std::vector<Run> rs = runs(p, l, invisible);
        LineGeometry g;
        if (rs.empty())
            return result::Ok;
        if (!font(0))
            return ErrorInfo::fail(result::FileNotFound,
                                   QStringLiteral("The font \"%1%2\" is missing (package fonts-dejavu-core)")
                                       .arg(QLatin1String(FontDir), QLatin1String(FontFiles[0])));
        if (!geometry(ctx, *l.printed, rs, g))
            return result::Ok;

        if (!invisible) {
            // Backgrounds and highlights under the glyphs.
            double x = g.x;
            for (const Run& run : rs) {
                const double w = run.width * g.size * g.scale;
                const Color back = run.part.style.background;
                if (back != NoColor)
                    ctx.content += QStringLiteral("q %1 rg %2 %3 %4 %5 re f Q\n")
                                       .arg(rgb(back), fmt(x), fmt(g.bottom), fmt(w), fmt(g.top - g.bottom));
                x += w;
            }
        }

        ctx.content += QStringLiteral("BT\n%1 Tr %2 Tz\n1 0 0 1 %3 %4 Tm\n")
                           .arg(invisible ? 3 : 0)
                           .arg(fmt(g.scale * 100))
                           .arg(fmt(g.x), fmt(g.baseline));
        for (const Run& run : rs) {
            PdfFont* f = font(run.face);
            useFont(ctx, f);
            const Color c = run.part.style.color != NoColor ? run.part.style.color : 0;
            ctx.content += QStringLiteral("/%1 %2 Tf %3 rg %4 Tj\n")
                               .arg(QString::fromStdString(f->GetIdentifier().GetName()), fmt(g.size), rgb(c),
                                    glyphs(f, run.text));
        }
        ctx.content += QStringLiteral("ET\n");

        if (!invisible) {
            double x = g.x;
            for (const Run& run : rs) {
                const double w = run.width * g.size * g.scale;
                if (run.part.style.underline) {
                    const Color c = run.part.style.color != NoColor ? run.part.style.color : 0;
                    const double y = g.baseline - g.size * 0.12;
                    ctx.content += QStringLiteral("q %1 RG %2 w %3 %4 m %5 %4 l S Q\n")
                                       .arg(rgb(c), fmt(std::max(0.3, g.size * 0.05)), fmt(x), fmt(y), fmt(x + w));
                }
                x += w;
            }
        }
        return result::Ok;
    }

    void links(PageContext& ctx, const ExportParagraph& p, const ExportParagraph::Line& l)
    {
        std::vector<Run> rs = runs(p, l, false);
        LineGeometry g;
        if (!geometry(ctx, *l.printed, rs, g))
            return;
        double x = g.x;
        for (const Run& run : rs) {
            const double w = run.width * g.size * g.scale;
            const QString& link = run.part.link;
            if (!link.isEmpty() && w > 0) {
                PdfAnnotation* a = ctx.pdfPage->CreateAnnotation(ePdfAnnotation_Link,
                                                                 PdfRect(x, g.bottom, w, g.top - g.bottom));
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

    void protect()
    {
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
            QByteArray random(24, '\0');
            for (char& c : random)
                c = char(QRandomGenerator::system()->bounded(33, 127));
            owner = QString::fromLatin1(random);
        }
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
    if (params.mode() < PdfExportParams::TextWithPictures || params.mode() > PdfExportParams::TextOnly)
        return ErrorInfo::fail(result::InvalidArgument, QStringLiteral("Unknown PDF mode %1").arg(params.mode()));
    static const bool quiet = [] {
        PdfError::EnableLogging(false);
        PdfError::EnableDebug(false);
        return true;
    }();
    Q_UNUSED(quiet);
    ExportOptions options;
    options.runningTitles = params.writeRunningTitles();
    options.hiddenRunningTitles = params.writeLinks() && showsPageImage(params);
    options.pictures = params.mode() == PdfExportParams::TextWithPictures;
    options.textColors = params.dropColors() == 0;
    options.backgroundColors = params.dropColors() == 0;
    options.highlightSuspicious = params.highlightSuspicious();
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
