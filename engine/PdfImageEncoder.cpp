#include "engine/PdfImageEncoder.h"

#include "engine/PixHolder.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vorlix::engine {

namespace {

// JPEG qualities: photos on clean pages, and scans after their noise is
// smoothed (text edges stay sharp enough to be recognised again).
constexpr int CleanJpegQuality = 75;
constexpr int NoisyJpegQuality = 50;
// Standard deviation of the paper tone above which a page counts as noisy.
constexpr double NoiseLimit = 3.0;
// Pixels in grey areas (not text edges) above which a clean page keeps its
// tones instead of becoming black and white: an 8 x 8 patch, so that grey
// smudges over a word stay readable.
constexpr qint64 GreyAreaPixels = 64;
// Images up to this many bytes of raw pixels are also tried losslessly.
constexpr int SmallImageBytes = 1 << 20;

QByteArray flate(const QByteArray& raw)
{
    // qCompress writes the length in 4 bytes before the zlib stream.
    const QByteArray z = qCompress(raw, 9);
    return z.size() > 4 ? z.mid(4) : QByteArray();
}

// Progressive: its optimised code tables save a sixth on scanned pages.
QByteArray jpeg(Pix* pix, int quality)
{
    l_uint8* data = nullptr;
    size_t size = 0;
    if (pixWriteMemJpeg(&data, &size, pix, quality, 1) != 0 || !data)
        return QByteArray();
    QByteArray out(reinterpret_cast<const char*>(data), int(size));
    lept_free(data);
    return out;
}

// Rows of packed pixels as PDF wants them: bytes of grey, RGB triplets, or
// bits with 0 for black (Leptonica's 1 is black).
QByteArray rawPixels(Pix* pix)
{
    const int w = pixGetWidth(pix), h = pixGetHeight(pix), d = pixGetDepth(pix), wpl = pixGetWpl(pix);
    const int rowBytes = d == 1 ? (w + 7) / 8 : d == 8 ? w : 3 * w;
    QByteArray out(rowBytes * h, Qt::Uninitialized);
    uchar* dst = reinterpret_cast<uchar*>(out.data());
    for (int y = 0; y < h; ++y) {
        l_uint32* line = pixGetData(pix) + y * wpl;
        for (int x = 0; x < rowBytes && d != 32; ++x)
            *dst++ = d == 1 ? uchar(~GET_DATA_BYTE(line, x)) : uchar(GET_DATA_BYTE(line, x));
        for (int x = 0; x < w && d == 32; ++x) {
            *dst++ = uchar(line[x] >> L_RED_SHIFT);
            *dst++ = uchar(line[x] >> L_GREEN_SHIFT);
            *dst++ = uchar(line[x] >> L_BLUE_SHIFT);
        }
    }
    return out;
}

// Reads the one strip of a G4 TIFF that Leptonica wrote: the bare CCITT
// data a PDF filter takes. Anything unexpected answers empty.
QByteArray g4Strip(const QByteArray& tiff, int width, int height)
{
    if (tiff.size() < 8 || (!tiff.startsWith(QByteArray("II*\0", 4)) && !tiff.startsWith(QByteArray("MM\0*", 4))))
        return QByteArray();
    const bool little = tiff.at(0) == 'I';
    auto u16 = [&](qint64 at) -> quint32 {
        if (at < 0 || at + 2 > tiff.size())
            return 0;
        const uchar* p = reinterpret_cast<const uchar*>(tiff.constData()) + at;
        return little ? quint32(p[0] | p[1] << 8) : quint32(p[0] << 8 | p[1]);
    };
    auto u32 = [&](qint64 at) -> quint32 {
        return little ? u16(at) | u16(at + 2) << 16 : u16(at) << 16 | u16(at + 2);
    };
    const qint64 ifd = u32(4);
    const quint32 entries = u16(ifd);
    quint32 compression = 0, photometric = 1, fillOrder = 1, w = 0, h = 0, offset = 0, length = 0, strips = 0;
    for (quint32 i = 0; i < entries; ++i) {
        const qint64 e = ifd + 2 + 12 * qint64(i);
        const quint32 type = u16(e + 2), count = u32(e + 4);
        const quint32 value = type == 3 ? u16(e + 8) : u32(e + 8); // SHORT or LONG, one value inline
        switch (u16(e)) {
        case 256: w = value; break;
        case 257: h = value; break;
        case 259: compression = value; break;
        case 262: photometric = value; break;
        case 266: fillOrder = value; break;
        case 273: offset = value, strips = count; break;
        case 279: length = value; break;
        default: break;
        }
    }
    // G4, white is 0, first pixel in the high bit, one strip: what the
    // filter's defaults (BlackIs1 false, EncodedByteAlign false) expect.
    if (compression != 4 || photometric != 0 || fillOrder != 1 || strips != 1 || w != quint32(width)
        || h != quint32(height) || length == 0 || qint64(offset) + length > tiff.size())
        return QByteArray();
    return tiff.mid(int(offset), int(length));
}

QByteArray g4(Pix* binary)
{
    l_uint8* data = nullptr;
    size_t size = 0;
    if (pixWriteMemTiff(&data, &size, binary, IFF_TIFF_G4) != 0 || !data)
        return QByteArray();
    const QByteArray tiff(reinterpret_cast<const char*>(data), int(size));
    lept_free(data);
    return g4Strip(tiff, pixGetWidth(binary), pixGetHeight(binary));
}

// Black and white: CCITT G4, or Flate where that is smaller.
bool encodeBilevel(Pix* binary, PdfImageEncoder::Encoded& out)
{
    out.bitsPerComponent = 1;
    out.colour = false;
    const QByteArray fax = g4(binary);
    const QByteArray zipped = flate(rawPixels(binary));
    if (fax.isEmpty() && zipped.isEmpty())
        return false;
    if (!fax.isEmpty() && (zipped.isEmpty() || fax.size() <= zipped.size())) {
        out.filter = PdfImageEncoder::Filter::CcittG4;
        out.decodeParms = {{"K", -1}, {"Columns", out.width}, {"Rows", out.height}};
        out.data = fax;
    } else {
        out.filter = PdfImageEncoder::Filter::Flate;
        out.data = zipped;
    }
    return true;
}

// Grey or colour through JPEG; small images losslessly when that is smaller.
bool encodeTones(Pix* pix, int quality, Pix* lossless, PdfImageEncoder::Encoded& out)
{
    out.bitsPerComponent = 8;
    out.colour = pixGetDepth(pix) == 32;
    out.filter = PdfImageEncoder::Filter::Dct;
    out.data = jpeg(pix, quality);
    const qint64 rawBytes = qint64(out.width) * out.height * (out.colour ? 3 : 1);
    if (rawBytes <= SmallImageBytes) {
        const QByteArray zipped = flate(rawPixels(lossless));
        if (!zipped.isEmpty() && (out.data.isEmpty() || zipped.size() <= out.data.size())) {
            out.filter = PdfImageEncoder::Filter::Flate;
            out.data = zipped;
        }
    }
    return !out.data.isEmpty();
}

// The tones of a page from its grey histogram: the paper (the dominant tone
// of the brighter half), its spread (the noise, robust against text edges),
// how much of the image is paper, and the ink (the darker quarter of what is
// not paper).
struct Tones
{
    int paper = 255;
    double noise = 0;
    double paperShare = 0;
    int ink = 0;
};

Tones tones(Pix* gray)
{
    Tones t;
    const qint64 pixels = qint64(pixGetWidth(gray)) * pixGetHeight(gray);
    NUMA* na = pixGetGrayHistogram(gray, pixels > 1000000 ? 2 : 1);
    if (!na)
        return t;
    std::array<double, 256> hist{};
    double total = 0;
    for (int v = 0; v < 256; ++v) {
        l_float32 n = 0;
        numaGetFValue(na, v, &n);
        hist[size_t(v)] = n;
        total += n;
    }
    numaDestroy(&na);
    if (total <= 0)
        return t;
    int median = 0;
    for (double below = hist[0]; below < total / 2; below += hist[size_t(median)])
        ++median;
    double best = -1;
    for (int v = median; v < 256; ++v) {
        double around = 0;
        for (int k = std::max(0, v - 2); k <= std::min(255, v + 2); ++k)
            around += hist[size_t(k)];
        if (around > best)
            best = around, t.paper = v;
    }
    // Noise: 1.4826 times the median distance from the paper tone (the
    // standard deviation for Gaussian noise), over the pixels within 30
    // levels of it; distance d stands for [d - 0.5, d + 0.5].
    std::array<double, 31> atDistance{};
    double near = 0;
    for (int v = std::max(0, t.paper - 30); v <= std::min(255, t.paper + 30); ++v) {
        atDistance[size_t(std::abs(v - t.paper))] += hist[size_t(v)];
        near += hist[size_t(v)];
    }
    double within = 0;
    for (int d = 0; d <= 30; ++d) {
        if (within + atDistance[size_t(d)] >= near / 2) {
            const double from = d == 0 ? 0 : d - 0.5, width = d == 0 ? 0.5 : 1;
            t.noise = 1.4826 * (from + width * (near / 2 - within) / atDistance[size_t(d)]);
            break;
        }
        within += atDistance[size_t(d)];
    }
    const int paperFrom = std::max(0, int(t.paper - std::max(2.0, 2.5 * t.noise)));
    double paper = 0;
    for (int v = paperFrom; v < 256; ++v)
        paper += hist[size_t(v)];
    t.paperShare = paper / total;
    double dark = 0, counted = 0;
    for (int v = 0; v < paperFrom; ++v)
        dark += hist[size_t(v)];
    for (t.ink = 0; t.ink < paperFrom && counted + hist[size_t(t.ink)] < dark / 4; ++t.ink)
        counted += hist[size_t(t.ink)];
    return t;
}

// Whether the image has grey areas: tones between ink and paper that
// survive an opening, so that anti-aliased text edges do not count.
bool hasGreyAreas(Pix* gray, int paper)
{
    const int w = pixGetWidth(gray), h = pixGetHeight(gray);
    PixHolder dark(pixThresholdToBinary(gray, 48));
    PixHolder notPaper(pixThresholdToBinary(gray, std::max(49, paper - 24)));
    if (!dark || !notPaper)
        return true;
    PixHolder mid(pixSubtract(nullptr, notPaper.get(), dark.get()));
    if (mid)
        mid.reset(pixOpenBrick(nullptr, mid.get(), std::min(5, w), std::min(5, h)));
    l_int32 count = 0;
    if (!mid || pixCountPixels(mid.get(), &count, nullptr) != 0)
        return true;
    return count > std::min(GreyAreaPixels, qint64(w) * h / 100);
}

// True when enough pixels are far from grey to call the image coloured;
// judged on a half-size copy so that sensor noise does not count.
bool isColourful(Pix* rgb)
{
    PixHolder small(pixGetWidth(rgb) >= 4 && pixGetHeight(rgb) >= 4 ? pixScaleAreaMap2(rgb) : pixClone(rgb));
    if (!small)
        return true;
    const int w = pixGetWidth(small.get()), h = pixGetHeight(small.get()), wpl = pixGetWpl(small.get());
    qint64 samples = 0, colourful = 0;
    for (int y = 0; y < h; ++y) {
        const l_uint32* line = pixGetData(small.get()) + y * wpl;
        for (int x = 0; x < w; ++x) {
            const int r = int(line[x] >> L_RED_SHIFT) & 0xff, g = int(line[x] >> L_GREEN_SHIFT) & 0xff,
                      b = int(line[x] >> L_BLUE_SHIFT) & 0xff;
            ++samples;
            if (std::max({r, g, b}) - std::min({r, g, b}) > 48)
                ++colourful;
        }
    }
    return colourful * 200 > samples;
}

// Grey (8-bit) or colour (32-bit) pixels with `gray` their luminance.
bool encodeContinuous(Pix* pix, Pix* gray, PdfImageEncoder::Encoded& out)
{
    const Tones t = tones(gray);
    if (t.noise <= NoiseLimit) {
        // Clean grey text on light paper needs no tones; a flat darker tone
        // is no paper and keeps its grey.
        if (pixGetDepth(pix) == 8 && t.paper >= 200 && !hasGreyAreas(gray, t.paper)) {
            PixHolder binary(pixThresholdToBinary(gray, std::max(1, (t.paper + t.ink + 1) / 2)));
            return binary && encodeBilevel(binary.get(), out);
        }
        return encodeTones(pix, CleanJpegQuality, pix, out);
    }
    // Noise is what costs JPEG most: on a page the paper becomes white, its
    // noise with it, and what remains is smoothed.
    PixHolder work(pixClone(pix));
    if (t.paper >= 160 && t.paperShare >= 0.4)
        work.reset(pixGammaTRC(nullptr, pix, 1.0f, 0, std::max(t.ink + 32, int(t.paper - 2.5 * t.noise))));
    if (work)
        work.reset(pixBlockconv(work.get(), 1, 1));
    return work && encodeTones(work.get(), NoisyJpegQuality, pix, out);
}

} // namespace

const char* PdfImageEncoder::Encoded::filterName() const
{
    switch (filter) {
    case Filter::Dct: return "DCTDecode";
    case Filter::CcittG4: return "CCITTFaxDecode";
    case Filter::Flate: break;
    }
    return "FlateDecode";
}

Pix* PdfImageEncoder::plainPixels(Pix* source)
{
    PixHolder pix(pixClone(source));
    if (pixGetColormap(pix.get()))
        pix.reset(pixRemoveColormap(pix.get(), REMOVE_CMAP_BASED_ON_SRC));
    if (pix && pixGetDepth(pix.get()) == 16)
        pix.reset(pixConvert16To8(pix.get(), L_MS_BYTE));
    if (pix && pixGetDepth(pix.get()) == 32 && pixGetSpp(pix.get()) == 4)
        pix.reset(pixAlphaBlendUniform(pix.get(), 0xffffff00));
    return pix.release();
}

bool PdfImageEncoder::encode(Pix* source, Encoded& out)
{
    out = Encoded();
    if (!source)
        return false;
    PixHolder pix(plainPixels(source));
    if (pix && pixGetDepth(pix.get()) != 1 && pixGetDepth(pix.get()) != 8 && pixGetDepth(pix.get()) != 32)
        pix.reset(pixConvertTo32(pix.get()));
    if (!pix)
        return false;
    out.width = pixGetWidth(pix.get());
    out.height = pixGetHeight(pix.get());
    if (pixGetDepth(pix.get()) == 1)
        return encodeBilevel(pix.get(), out);
    if (pixGetDepth(pix.get()) == 8)
        return encodeContinuous(pix.get(), pix.get(), out);
    PixHolder gray(pixConvertRGBToLuminance(pix.get()));
    if (!gray)
        return false;
    if (isColourful(pix.get()))
        return encodeContinuous(pix.get(), gray.get(), out);
    return encodeContinuous(gray.get(), gray.get(), out);
}

} // namespace vorlix::engine
