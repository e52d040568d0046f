#include "engine/PageRecognizer.h"

#include "engine/AlphabetCheck.h"
#include "engine/FontClassifier.h"

#include "engine/ErrorInfo.h"
#include "engine/ImageLoader.h"
#include "engine/LinkFinder.h"
#include "engine/PixHolder.h"
#include "engine/TableReader.h"

#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>

#include <QtMath>

#include <omp.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace vorlix::engine {

namespace {

// The monitor Tesseract reports to; the extra fields carry our flags so the
// plain-function callbacks can reach them.
struct Monitor : tesseract::ETEXT_DESC
{
    const std::atomic<bool>* cancelFlag = nullptr;
    std::atomic<int>* pageProgress = nullptr;
    int base = 0;  // progress already reached before recognition
    int span = 0;  // share of the page given to recognition
};

bool monitorCancel(void* data, int)
{
    return static_cast<Monitor*>(data)->cancelFlag->load();
}

bool monitorProgress(tesseract::ETEXT_DESC* desc, int, int, int, int)
{
    auto* m = static_cast<Monitor*>(desc);
    const int value = m->base + m->span * std::clamp<int>(desc->progress, 0, 100) / 100;
    int old = m->pageProgress->load();
    while (value > old && !m->pageProgress->compare_exchange_weak(old, value)) {}
    return true;
}

QRect boxAt(const tesseract::PageIterator* it, tesseract::PageIteratorLevel level)
{
    int l = 0, t = 0, r = 0, b = 0;
    if (!it->BoundingBox(level, &l, &t, &r, &b))
        return QRect();
    return QRect(QPoint(l, t), QPoint(r - 1, b - 1));
}

QString utf8At(const tesseract::ResultIterator* it, tesseract::PageIteratorLevel level)
{
    std::unique_ptr<char[]> text(it->GetUTF8Text(level));
    return text ? QString::fromUtf8(text.get()) : QString();
}

// A program that links the OpenMP runtime through another library (the page
// store's image reader does) starts it before the module sets its thread
// limit, and the runtime never reads that limit again: every page would start
// a team of spinning threads that fights the parallel pages for the cores.
// Tesseract names its team sizes itself, past any default, so this thread
// runs its parallel regions inactive instead, each on this thread alone.
void limitTeamsOfThisThread()
{
    const char* limit = std::getenv("OMP_THREAD_LIMIT");
    if (limit && std::atoi(limit) == 1 && omp_get_thread_limit() > 1)
        omp_set_max_active_levels(0);
}

// Snap an estimated resolution to the values scanners use.
int snapResolution(double dpi)
{
    static const int common[] = {100, 150, 200, 240, 300, 400, 600};
    int best = common[0];
    for (int c : common)
        if (std::abs(c - dpi) < std::abs(best - dpi))
            best = c;
    return best;
}

Color toColor(double r, double g, double b)
{
    return Color((int(std::lround(b)) << 16) | (int(std::lround(g)) << 8) | int(std::lround(r)));
}

bool similarColor(Color a, Color b)
{
    if (a == NoColor || b == NoColor)
        return a == b;
    for (int shift : {0, 8, 16})
        if (std::abs(((a >> shift) & 0xFF) - ((b >> shift) & 0xFF)) > 20)
            return false;
    return true;
}

// Mean colour of the ink and of the paper inside a word box. Black ink and
// white paper are reported as "automatic" so that only real colours survive
// into the exports.
void sampleColors(Pix* rgb, const QRect& box, Color& text, Color& back)
{
    text = back = NoColor;
    if (!rgb || box.isEmpty())
        return;
    const int w = pixGetWidth(rgb), h = pixGetHeight(rgb);
    const QRect r = box.intersected(QRect(0, 0, w, h));
    if (r.isEmpty())
        return;
    const int step = std::max(1, std::min(r.width(), r.height()) / 24);
    int minLum = 255, maxLum = 0;
    for (int y = r.top(); y <= r.bottom(); y += step)
        for (int x = r.left(); x <= r.right(); x += step) {
            l_int32 cr, cg, cb;
            pixGetRGBPixel(rgb, x, y, &cr, &cg, &cb);
            const int lum = (cr * 299 + cg * 587 + cb * 114) / 1000;
            minLum = std::min(minLum, lum);
            maxLum = std::max(maxLum, lum);
        }
    if (maxLum - minLum < 40)
        return;
    const int cut = (minLum + maxLum) / 2;
    double ink[3] = {0, 0, 0}, paper[3] = {0, 0, 0};
    int nInk = 0, nPaper = 0;
    for (int y = r.top(); y <= r.bottom(); y += step)
        for (int x = r.left(); x <= r.right(); x += step) {
            l_int32 cr, cg, cb;
            pixGetRGBPixel(rgb, x, y, &cr, &cg, &cb);
            const int lum = (cr * 299 + cg * 587 + cb * 114) / 1000;
            // Only clearly dark or light pixels: anti-aliased edges would
            // pull both means towards grey.
            if (lum < cut - (cut - minLum) / 2) {
                ink[0] += cr; ink[1] += cg; ink[2] += cb; ++nInk;
            } else if (lum > cut + (maxLum - cut) / 2) {
                paper[0] += cr; paper[1] += cg; paper[2] += cb; ++nPaper;
            }
        }
    auto isNeutral = [](const double* c, int n, bool dark) {
        const double r = c[0] / n, g = c[1] / n, b = c[2] / n;
        const double spread = std::max({r, g, b}) - std::min({r, g, b});
        return spread < 40 && (dark ? std::max({r, g, b}) < 110 : std::min({r, g, b}) > 200);
    };
    if (nInk > 0 && !isNeutral(ink, nInk, true))
        text = toColor(ink[0] / nInk, ink[1] / nInk, ink[2] / nInk);
    if (nPaper > 0 && !isNeutral(paper, nPaper, false))
        back = toColor(paper[0] / nPaper, paper[1] / nPaper, paper[2] / nPaper);
}

// Resolution from the size of the print: most glyphs of body text are
// lower-case letters, whose x-height is about 0.083 inch in 11-12 pt type.
// Falls back on the page size, assuming A4 or Letter paper.
int estimateResolution(Pix* gray)
{
    const int longSide = std::max(pixGetWidth(gray), pixGetHeight(gray));
    const int byPaper = snapResolution(longSide / 11.4);
    PixHolder binary(pixThresholdToBinary(gray, 128));
    if (!binary)
        return byPaper;
    Boxa* boxes = pixConnCompBB(binary.get(), 8);
    if (!boxes)
        return byPaper;
    std::vector<int> heights;
    const int n = boxaGetCount(boxes);
    for (int i = 0; i < n; ++i) {
        l_int32 x, y, w, h;
        boxaGetBoxGeometry(boxes, i, &x, &y, &w, &h);
        if (h >= 6 && h <= 400 && w >= 2 && w <= 3 * h)
            heights.push_back(h);
    }
    boxaDestroy(&boxes);
    if (heights.size() < 20)
        return byPaper;
    std::nth_element(heights.begin(), heights.begin() + heights.size() / 2, heights.end());
    return snapResolution(heights[heights.size() / 2] / 0.083);
}

} // namespace

struct PageRecognizer::Private
{
    QString dataPath;
    QString codes;
    tesseract::TessBaseAPI api;
    std::unique_ptr<tesseract::TessBaseAPI> osd;
    bool osdFailed = false;
    std::unique_ptr<AlphabetCheck> alphabets;

    bool initOsd()
    {
        if (osd || osdFailed)
            return bool(osd);
        osd = std::make_unique<tesseract::TessBaseAPI>();
        osd->SetVariable("debug_file", "/dev/null");
        if (osd->Init(dataPath.toLocal8Bit().constData(), "osd", tesseract::OEM_TESSERACT_ONLY) != 0) {
            osd.reset();
            osdFailed = true;
        }
        return bool(osd);
    }

    // Quarter turns clockwise that bring the page upright; 0 when unsure.
    int detectOrientation(Pix* gray, int dpi)
    {
        if (!initOsd())
            return 0;
        // Orientation needs shapes, not detail: 150 dpi is plenty. The
        // detector's cost grows with the text it sees, so it first looks at
        // the middle of the page only, and at all of it when that is not
        // enough to be sure.
        const float scale = std::min(1.0f, 150.0f / dpi);
        PixHolder small(scale < 1.0f ? pixScaleAreaMap(gray, scale, scale) : pixClone(gray));
        if (!small)
            return 0;
        const int w = pixGetWidth(small.get()), h = pixGetHeight(small.get());
        Box* middle = boxCreate(w / 4, h / 4, w / 2, h / 2);
        PixHolder centre(pixClipRectangle(small.get(), middle, nullptr));
        boxDestroy(&middle);
        // Turning a page takes clear evidence: real text, turned or not,
        // scores 5 and above even on half a page, pictures the picture
        // finder missed stay below. Leaving a page as it is takes less: an
        // upright middle settles it without the costlier look at the whole.
        float confidence = 0;
        int turns = centre ? orientationOf(centre.get(), int(dpi * scale), confidence) : -1;
        if (turns >= 0 && confidence >= 5.0f)
            return turns;
        if (turns == 0 && confidence >= 1.0f)
            return 0;
        turns = orientationOf(small.get(), int(dpi * scale), confidence);
        return turns >= 0 && confidence >= 5.0f ? turns : 0;
    }

    // Quarter turns for `image` and the detector's confidence; -1 when it
    // found nothing to judge by.
    int orientationOf(Pix* image, int dpi, float& confidence)
    {
        osd->SetPageSegMode(tesseract::PSM_OSD_ONLY);
        osd->SetImage(image);
        osd->SetSourceResolution(dpi);
        int degrees = 0;
        confidence = 0;
        const bool ok = osd->DetectOrientationScript(&degrees, &confidence, nullptr, nullptr);
        osd->Clear();
        if (!ok)
            return -1;
        // The detector reports how far the text is turned clockwise; turning
        // the page back takes the remaining quarter turns clockwise.
        return (4 - ((degrees / 90) % 4 + 4) % 4) % 4;
    }

    // A shaded box behind text is one grey level almost everywhere, where a
    // photo or drawing spreads over many; the box is left to the recogniser,
    // which reads the text on it.
    static bool isFlatPanel(Pix* gray, const QRect& r)
    {
        int histogram[256] = {};
        int samples = 0;
        const int step = std::max(1, std::min(r.width(), r.height()) / 64);
        for (int y = r.top(); y <= r.bottom(); y += step)
            for (int x = r.left(); x <= r.right(); x += step) {
                l_uint32 v = 0;
                pixGetPixel(gray, x, y, &v);
                ++histogram[v & 0xFF];
                ++samples;
            }
        int window = 0, best = 0;
        for (int i = 0; i < 256; ++i) {
            window += histogram[i] - (i >= 16 ? histogram[i - 16] : 0);
            best = std::max(best, window);
        }
        return samples > 0 && best * 10 >= samples * 6;
    }

    // Finds photos and drawings: large connected dark regions that are mostly
    // filled. Text lines are too low and ruled tables too empty to qualify.
    std::vector<QRect> findPictures(Pix* gray, int dpi)
    {
        std::vector<QRect> found;
        PixHolder mask(pixThresholdToBinary(gray, 200));
        if (!mask)
            return found;
        PixHolder reduced(pixReduceRankBinary2(mask.get(), 1, nullptr));
        if (!reduced)
            return found;
        PixHolder closed(pixCloseBrick(nullptr, reduced.get(), 3, 3));
        if (!closed)
            return found;
        Boxa* boxes = pixConnCompBB(closed.get(), 8);
        if (!boxes)
            return found;
        const int minSide = int(dpi * 0.6);
        const int n = boxaGetCount(boxes);
        for (int i = 0; i < n; ++i) {
            l_int32 x, y, w, h;
            boxaGetBoxGeometry(boxes, i, &x, &y, &w, &h);
            const QRect r(x * 2, y * 2, w * 2, h * 2);
            if (r.width() < minSide || r.height() < minSide)
                continue;
            Box* box = boxCreate(r.x(), r.y(), r.width(), r.height());
            l_int32 count = 0;
            pixCountPixelsInRect(mask.get(), box, &count, nullptr);
            boxDestroy(&box);
            if (double(count) / (double(r.width()) * r.height()) >= 0.35 && !isFlatPanel(gray, r))
                found.push_back(r);
        }
        boxaDestroy(&boxes);
        return found;
    }
};

PageRecognizer::PageRecognizer(const QString& dataPath, const QString& dataCodes)
    : d(std::make_unique<Private>())
{
    d->dataPath = dataPath;
    d->codes = dataCodes;
    d->alphabets = std::make_unique<AlphabetCheck>(dataPath, dataCodes);
}

PageRecognizer::~PageRecognizer()
{
    d->api.End();
    if (d->osd)
        d->osd->End();
}

QString PageRecognizer::dataCodes() const
{
    return d->codes;
}

Result PageRecognizer::init()
{
    // Tesseract prints its diagnostics to stderr unless told otherwise.
    d->api.SetVariable("debug_file", "/dev/null");
    if (d->api.Init(d->dataPath.toLocal8Bit().constData(), d->codes.toLatin1().constData(),
                    tesseract::OEM_LSTM_ONLY) != 0)
        return ErrorInfo::fail(result::UnknownLanguage,
                               QStringLiteral("Cannot load the recognition data \"%1\" from %2")
                                   .arg(d->codes, d->dataPath));
    return result::Ok;
}

Result PageRecognizer::recognize(const QByteArray& data, int frame, const QString& path,
                                 const ProcessingParams& params, const std::atomic<bool>& cancel,
                                 std::atomic<int>& progress, PageResult& out)
{
    auto cancelled = [&] {
        return cancel.load() ? ErrorInfo::fail(result::Cancelled, QStringLiteral("Processing was cancelled"))
                             : result::Ok;
    };
    out = PageResult();
    limitTeamsOfThisThread();
    Result code = result::Ok;
    PixHolder source(ImageLoader::decode(data, frame, path, code));
    if (!source)
        return code;
    progress = 3;

    // Colour copy for pictures and colour sampling, grey copy for the
    // recogniser.
    if (pixGetDepth(source.get()) == 16)
        source.reset(pixConvert16To8(source.get(), L_MS_BYTE));
    // Transparent parts of an image are paper: put them on white, or the
    // black behind them would swallow the text.
    if (source && pixGetDepth(source.get()) == 32 && pixGetSpp(source.get()) == 4)
        source.reset(pixAlphaBlendUniform(source.get(), 0xffffff00));
    PixHolder rgb(source ? pixConvertTo32(source.get()) : nullptr);
    if (!rgb)
        return ErrorInfo::fail(result::OutOfMemory, QStringLiteral("Not enough memory to decode \"%1\"").arg(path));
    PixHolder gray(pixConvertRGBToLuminance(rgb.get()));
    if (!gray)
        return ErrorInfo::fail(result::OutOfMemory, QStringLiteral("Not enough memory to decode \"%1\"").arg(path));

    // Resolution: the file's own when plausible, else the caller's default,
    // else an estimate from the image.
    int dpi = pixGetXRes(source.get());
    source.reset();
    if (dpi < 70 || dpi > 2400) {
        if (params.defaultResolution() > 0) {
            dpi = params.defaultResolution();
        } else {
            dpi = estimateResolution(gray.get());
        }
        out.resolutionEstimated = true;
    }
    out.resolution = dpi;
    if (Result r = cancelled(); failed(r))
        return r;

    if (params.detectOrientation()) {
        // Photos and noise can look like text turned any way; the detector
        // sees the page without them.
        PixHolder textOnly(pixCopy(nullptr, gray.get()));
        if (textOnly)
            for (const QRect& r : d->findPictures(gray.get(), dpi)) {
                Box* box = boxCreate(r.x(), r.y(), r.width(), r.height());
                pixSetInRectArbitrary(textOnly.get(), box, 255);
                boxDestroy(&box);
            }
        const int turns = d->detectOrientation(textOnly ? textOnly.get() : gray.get(), dpi);
        if (turns != 0) {
            gray.reset(pixRotateOrth(gray.get(), turns));
            rgb.reset(pixRotateOrth(rgb.get(), turns));
            if (!gray || !rgb)
                return ErrorInfo::fail(result::OutOfMemory, QStringLiteral("Not enough memory to turn \"%1\"").arg(path));
            out.quarterTurns = turns;
            out.warnings.push_back({PageWarning::TurnedUpright,
                                    QStringLiteral("Page \"%1\" was turned by %2 degrees to read it upright")
                                        .arg(path).arg(turns * 90)});
        }
    }
    progress = 8;
    if (Result r = cancelled(); failed(r))
        return r;

    if (params.correctSkew()) {
        PixHolder binary(pixConvertTo1(gray.get(), 160));
        l_float32 angle = 0, conf = 0;
        if (binary && pixFindSkew(binary.get(), &angle, &conf) == 0 && conf >= 3.0f
            && std::abs(angle) >= 0.15f && std::abs(angle) <= 10.0f) {
            const float radians = float(angle * M_PI / 180.0);
            PixHolder g(pixRotate(gray.get(), radians, L_ROTATE_AREA_MAP, L_BRING_IN_WHITE, 0, 0));
            PixHolder c(pixRotate(rgb.get(), radians, L_ROTATE_AREA_MAP, L_BRING_IN_WHITE, 0, 0));
            if (g && c) {
                gray.reset(g.release());
                rgb.reset(c.release());
                out.skewAngle = angle;
            }
        }
    }
    progress = 12;
    if (Result r = cancelled(); failed(r))
        return r;

    const int width = pixGetWidth(gray.get()), height = pixGetHeight(gray.get());
    out.size = QSize(width, height);

    std::vector<Block> pictures;
    if (params.detectPictures()) {
        for (const QRect& r : d->findPictures(gray.get(), dpi)) {
            Box* box = boxCreate(r.x(), r.y(), r.width(), r.height());
            PixHolder crop(pixClipRectangle(rgb.get(), box, nullptr));
            // The recogniser must not read text into a photo.
            pixSetInRectArbitrary(gray.get(), box, 255);
            boxDestroy(&box);
            Block block(BlockType::Picture, r);
            if (crop) {
                l_uint8* png = nullptr;
                size_t size = 0;
                if (pixWriteMemPng(&png, &size, crop.get(), 0.0f) == 0 && png) {
                    block.setPicturePng(QByteArray(reinterpret_cast<const char*>(png), int(size)));
                    lept_free(png);
                }
            }
            pictures.push_back(std::move(block));
        }
    }
    progress = 15;

    Monitor monitor;
    monitor.cancelFlag = &cancel;
    monitor.pageProgress = &progress;
    monitor.base = 15;
    monitor.span = 80;
    monitor.cancel = &monitorCancel;
    monitor.cancel_this = &monitor;
    monitor.progress_callback2 = &monitorProgress;

    tesseract::TessBaseAPI& api = d->api;
    api.SetPageSegMode(tesseract::PSM_AUTO);
    // Even out the paper: shaded boxes, uneven lighting and yellowed scans
    // become white, so the recogniser reads the text on them instead of
    // taking a grey box for a picture.
    PixHolder flat(pixBackgroundNorm(gray.get(), nullptr, nullptr, 10, 15, 100, 50, 255, 2, 1));
    std::vector<Block> tables;
    if (params.detectTables() && flat)
        tables = TableReader::readAll(api, flat.get(), gray.get(), dpi, params.suspiciousThreshold(), cancel);
    api.SetImage(flat ? flat.get() : gray.get());
    api.SetSourceResolution(dpi);
    const int rc = api.Recognize(&monitor);
    if (Result r = cancelled(); failed(r)) {
        api.Clear();
        return r;
    }
    if (rc != 0) {
        api.Clear();
        return ErrorInfo::fail(result::RecognitionFailed, QStringLiteral("Recognition of \"%1\" failed").arg(path));
    }

    const int threshold = params.suspiciousThreshold();
    // Words read with look-alike letters of the other alphabet.
    const AlphabetCheck::Fixes alphabetFixes =
        params.correctAlphabets() ? d->alphabets->check(api, flat ? flat.get() : gray.get(), dpi, threshold, cancel)
                                  : AlphabetCheck::Fixes();
    if (Result r = cancelled(); failed(r)) {
        api.Clear();
        return r;
    }
    std::vector<Block> textBlocks;
    // Stroke width of each word against its line height, to find bold words
    // (the recogniser does not report them).
    struct WordStroke
    {
        size_t block, paragraph, line;
        int start, length;
        float ratio;
    };
    std::vector<WordStroke> strokes;
    PixHolder binary(pixConvertTo1(flat ? flat.get() : gray.get(), 128));

    std::unique_ptr<tesseract::ResultIterator> it(api.GetIterator());
    bool more = it != nullptr;
    if (it)
        it->Begin();
    while (more) {
        const tesseract::PolyBlockType type = it->BlockType();
        const QRect blockRect = boxAt(it.get(), tesseract::RIL_BLOCK);
        if (tesseract::PTIsImageType(type)) {
            Block block(BlockType::Picture, blockRect);
            if (params.detectPictures()) {
                Box* box = boxCreate(blockRect.x(), blockRect.y(), blockRect.width(), blockRect.height());
                PixHolder crop(pixClipRectangle(rgb.get(), box, nullptr));
                boxDestroy(&box);
                l_uint8* png = nullptr;
                size_t size = 0;
                if (crop && pixWriteMemPng(&png, &size, crop.get(), 0.0f) == 0 && png) {
                    block.setPicturePng(QByteArray(reinterpret_cast<const char*>(png), int(size)));
                    lept_free(png);
                }
                pictures.push_back(std::move(block));
            }
            more = it->Next(tesseract::RIL_BLOCK);
            continue;
        }
        if (tesseract::PTIsLineType(type)) {
            textBlocks.emplace_back(BlockType::Separator, blockRect);
            more = it->Next(tesseract::RIL_BLOCK);
            continue;
        }
        if (!tesseract::PTIsTextType(type) || it->Empty(tesseract::RIL_WORD)) {
            more = it->Next(tesseract::RIL_BLOCK);
            continue;
        }

        Block block(BlockType::Text, blockRect);
        do { // paragraphs
            Paragraph paragraph;
            do { // lines
                QString lineText;
                Color lineInk = NoColor, linePaper = NoColor;
                std::vector<CharFormat> formats;
                const QRect lineRect = boxAt(it.get(), tesseract::RIL_TEXTLINE);
                float rowHeight = 0, descenders = 0, ascenders = 0;
                it->RowAttributes(&rowHeight, &descenders, &ascenders);
                const double points = std::round(rowHeight * 72.0 / dpi * 2.0) / 2.0;
                int bx1 = 0, by1 = 0, bx2 = 0, by2 = 0;
                TextLine line;
                line.rect = lineRect;
                if (it->Baseline(tesseract::RIL_TEXTLINE, &bx1, &by1, &bx2, &by2))
                    line.baseline = std::clamp((by1 + by2) / 2 - lineRect.top(), 0, lineRect.height());
                std::vector<WordBox> words;
                std::vector<FontClassifier::Glyph> glyphs;
                do { // words
                    const QRect wordRect = boxAt(it.get(), tesseract::RIL_WORD);
                    WordBox word;
                    word.rect = wordRect;
                    if (it->Baseline(tesseract::RIL_WORD, &bx1, &by1, &bx2, &by2))
                        word.baseline = std::clamp((by1 + by2) / 2 - wordRect.top(), 0, wordRect.height());
                    const float wordConfidence = it->Confidence(tesseract::RIL_WORD);
                    Color ink = NoColor, paper = NoColor;
                    sampleColors(rgb.get(), wordRect, ink, paper);
                    // Neighbouring words of one colour sample a shade apart;
                    // keeping the line's colour avoids a run per word.
                    ink = similarColor(ink, lineInk) ? lineInk : ink;
                    paper = similarColor(paper, linePaper) ? linePaper : paper;
                    lineInk = ink;
                    linePaper = paper;
                    bool bold = false, italic = false, underlined = false, mono = false, serif = false,
                         caps = false;
                    int size = 0, fontId = 0;
                    it->WordFontAttributes(&bold, &italic, &underlined, &mono, &serif, &caps, &size, &fontId);
                    const int wordStart = lineText.size() + (lineText.isEmpty() ? 0 : 1);
                    if (!lineText.isEmpty() && !formats.empty()) {
                        CharFormat blank = formats.back();
                        blank.setSuspicious(false);
                        lineText += QLatin1Char(' ');
                        formats.push_back(blank);
                    }
                    do { // symbols
                        const QString symbol = utf8At(it.get(), tesseract::RIL_SYMBOL);
                        const float conf = it->Confidence(tesseract::RIL_SYMBOL);
                        glyphs.push_back({int(lineText.size()), symbol.isEmpty() ? QChar() : symbol.at(0),
                                          boxAt(it.get(), tesseract::RIL_SYMBOL)});
                        CharFormat f;
                        f.setFontSize(points);
                        f.setBold(bold);
                        f.setItalic(italic);
                        f.setTextColor(ink);
                        f.setBackgroundColor(paper);
                        // The recogniser is often sure of each glyph of a word it
                        // could barely read as a whole; either doubt counts.
                        f.setSuspicious(threshold > 0 && (conf < threshold || wordConfidence < threshold));
                        for (int i = 0; i < symbol.size(); ++i)
                            formats.push_back(f);
                        lineText += symbol;
                    } while (!it->IsAtFinalElement(tesseract::RIL_WORD, tesseract::RIL_SYMBOL)
                             && it->Next(tesseract::RIL_SYMBOL));
                    AlphabetCheck::apply(alphabetFixes, wordRect, wordStart, lineText, formats);
                    word.start = wordStart;
                    word.length = int(lineText.size()) - wordStart;
                    words.push_back(word);
                    if (binary && lineText.size() - wordStart >= 2 && rowHeight > 0) {
                        Box* box = boxCreate(wordRect.x(), wordRect.y(), wordRect.width(), wordRect.height());
                        PixHolder clip(pixClipRectangle(binary.get(), box, nullptr));
                        boxDestroy(&box);
                        l_float32 width = 0;
                        Numa* histogram = nullptr;
                        const bool measured = clip && pixFindStrokeWidth(clip.get(), 0.1f, nullptr, &width, &histogram) == 0;
                        numaDestroy(&histogram);
                        if (measured && width > 0)
                            strokes.push_back({textBlocks.size(), block.paragraphs().size(), paragraph.lines().size(),
                                               wordStart, lineText.size() - wordStart, width / rowHeight});
                    }
                } while (!it->IsAtFinalElement(tesseract::RIL_TEXTLINE, tesseract::RIL_WORD)
                         && it->Next(tesseract::RIL_WORD));
                const FontClass font = FontClassifier::classify(glyphs, binary.get());
                for (WordBox& w : words)
                    w.font = font;
                if (!lineText.trimmed().isEmpty())
                    paragraph.appendLine(lineText, formats, line, words);
            } while (!it->IsAtFinalElement(tesseract::RIL_PARA, tesseract::RIL_TEXTLINE)
                     && it->Next(tesseract::RIL_TEXTLINE));
            if (paragraph.length() > 0) {
                if (params.findHyperlinks())
                    LinkFinder::apply(paragraph);
                block.paragraphs().push_back(std::move(paragraph));
            }
        } while (!it->IsAtFinalElement(tesseract::RIL_BLOCK, tesseract::RIL_PARA)
                 && it->Next(tesseract::RIL_PARA));
        if (block.paragraphCount() > 0)
            textBlocks.push_back(std::move(block));
        more = it->Next(tesseract::RIL_BLOCK);
    }
    it.reset();
    api.Clear();

    // Bold: strokes clearly thicker than the page's usual ones for their size.
    if (strokes.size() >= 3) {
        std::vector<float> ratios;
        for (const WordStroke& w : strokes)
            ratios.push_back(w.ratio);
        std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
        const float usual = ratios[ratios.size() / 2];
        CharFormat bold;
        bold.setBold(true);
        for (const WordStroke& w : strokes) {
            // Regular words spread about +-15% around the usual ratio, bold
            // ones sit 60-80% above it.
            if (w.ratio < usual * 1.5f || w.block >= textBlocks.size())
                continue;
            auto& paragraphs = textBlocks[w.block].paragraphs();
            if (w.paragraph >= paragraphs.size() || w.line >= paragraphs[w.paragraph].lines().size())
                continue;
            Paragraph& p = paragraphs[w.paragraph];
            p.setCharFormat(p.lines()[w.line].start + w.start, w.length, bold, 0, charmask::Bold);
        }
        // A blank between two bold words is bold too, so a bold phrase is
        // one run for the exporters.
        for (Block& b : textBlocks)
            for (Paragraph& p : b.paragraphs())
                for (int i = 1; i + 1 < p.length(); ++i)
                    if (p.text().at(i) == QLatin1Char(' ') && p.formatAt(i - 1).isBold() && p.formatAt(i + 1).isBold())
                        p.setCharFormat(i, 1, bold, 0, charmask::Bold);
    }

    // Paragraph geometry in points relative to the block.
    for (Block& block : textBlocks)
        for (Paragraph& p : block.paragraphs()) {
            if (p.lines().empty())
                continue;
            const QRect pr = p.rect();
            const double toPt = 72.0 / dpi;
            ParagraphFormat& f = p.format();
            f.setLeftIndent((pr.left() - block.rect().left()) * toPt);
            f.setFirstLineIndent((p.lines().front().rect.left() - pr.left()) * toPt);
            const QRect br = block.rect();
            bool centred = br.width() > 0;
            for (const TextLine& l : p.lines()) {
                const int leftGap = l.rect.left() - br.left(), rightGap = br.right() - l.rect.right();
                if (std::abs(leftGap - rightGap) > br.width() / 20 || leftGap < br.width() / 10)
                    centred = false;
            }
            if (centred)
                f.setAlignment(Alignment::Center);
            else if (p.lines().size() > 2) {
                bool justified = true;
                for (size_t i = 0; i + 1 < p.lines().size(); ++i)
                    if (std::abs(p.lines()[i].rect.right() - pr.right()) > std::max(4, pr.width() / 50))
                        justified = false;
                if (justified)
                    f.setAlignment(Alignment::Justified);
            }
        }

    // Pictures and tables join the reading order before the first text
    // below their top.
    for (Block& table : tables)
        pictures.push_back(std::move(table));
    for (Block& pic : pictures) {
        auto pos = std::find_if(textBlocks.begin(), textBlocks.end(),
                                [&](const Block& b) { return b.rect().top() >= pic.rect().top(); });
        textBlocks.insert(pos, std::move(pic));
    }
    if (std::none_of(textBlocks.begin(), textBlocks.end(), [](const Block& b) { return b.type() == BlockType::Text || b.type() == BlockType::Table; }))
        out.warnings.push_back({PageWarning::NoText, QStringLiteral("No text was found on page \"%1\"").arg(path)});
    out.blocks = std::move(textBlocks);
    progress = 100;
    return result::Ok;
}

} // namespace vorlix::engine

// Entry point of the recogniser module.
extern "C" __attribute__((visibility("default"))) vorlix::engine::Recognizer*
vorlix_create_recognizer(const QString& dataPath, const QString& dataCodes)
{
    try {
        return new vorlix::engine::PageRecognizer(dataPath, dataCodes);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
