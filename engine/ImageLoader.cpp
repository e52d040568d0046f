/*
 * Loads image bytes and checks them in stages with Leptonica before and while decoding them. probe
 * reads the whole file into a byte buffer, rejects non-images and reads only headers to list each
 * frame's size; verify and decode then work on that same buffer, so probe comes first. verify
 * either checks PNG and JPEG end markers or decodes each requested frame once, while decode hands
 * back a Pix the caller owns. checkSize is the shared limit, applied both to header sizes and to
 * decoded pixels.
 */
#include "engine/ImageLoader.h"

#include "engine/ErrorInfo.h"

#include <QFile>
#include <QFileInfo>

#include <leptonica/allheaders.h>

#include <algorithm>
#include <cstdio>

namespace vorlix::engine {

namespace {

// Leptonica takes unsigned byte pointers; the result points into data and is valid only while that
// array is alive and unchanged.
const l_uint8* bytes(const QByteArray& data)
{
    return reinterpret_cast<const l_uint8*>(data.constData());
}

// Rejects zero or negative sizes as NotAnImage, then caps each side and the area; e.g. 20000 x
// 20000 passes the side test, but its 400,000,000 pixels exceed MaxPixels, so it fails with
// ImageTooLarge, whose message gives the cap as 300 megapixels.
Result checkSize(const QString& path, int w, int h)
{
    if (w <= 0 || h <= 0)
        return ErrorInfo::fail(result::NotAnImage,
                               QStringLiteral("The image in \"%1\" has no pixels (%2 x %3)").arg(path).arg(w).arg(h));
    if (w > ImageLoader::MaxSide || h > ImageLoader::MaxSide || qint64(w) * h > ImageLoader::MaxPixels)
        return ErrorInfo::fail(result::ImageTooLarge,
                               QStringLiteral("The image in \"%1\" is too large (%2 x %3 pixels; at most %4 pixels a side and %5 megapixels)")
                                   .arg(path).arg(w).arg(h).arg(ImageLoader::MaxSide)
                                   .arg(ImageLoader::MaxPixels / 1000000));
    return result::Ok;
}

// Counts TIFF frames through an in-memory FILE stream; returns 0 if the stream cannot be opened or
// the count fails, which probe reports as a damaged file.
int tiffFrameCount(const QByteArray& data)
{
    FILE* fp = fopenReadFromMemory(bytes(data), size_t(data.size()));
    if (!fp)
        return 0;
    l_int32 n = 0;
    if (tiffGetCount(fp, &n) != 0)
        n = 0;
    fclose(fp);
    return n;
}

} // namespace

Result ImageLoader::probe(const QString& path, QByteArray& data, std::vector<QSize>& frames)
{
    // Cleared first so frames from an earlier call never mix with this file's list.
    frames.clear();
    if (path.isEmpty())
        return ErrorInfo::fail(result::InvalidArgument, QStringLiteral("No image file name given"));
    QFileInfo info(path);
    if (!info.exists())
        return ErrorInfo::fail(result::FileNotFound, QStringLiteral("Image file \"%1\" does not exist").arg(path));
    if (info.isDir())
        return ErrorInfo::fail(result::FileUnreadable, QStringLiteral("\"%1\" is a folder, not an image file").arg(path));
    // Devices and pipes never end; reading one would hang.
    if (!info.isFile())
        return ErrorInfo::fail(result::FileUnreadable, QStringLiteral("\"%1\" is not a regular file").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ErrorInfo::fail(result::FileUnreadable,
                               QStringLiteral("Cannot read image file \"%1\": %2").arg(path, file.errorString()));
    // Compressed image files that would decode past the pixel cap are larger
    // than this only in pathological cases; refusing them early bounds memory.
    if (file.size() > 2LL * 1024 * 1024 * 1024)
        return ErrorInfo::fail(result::ImageTooLarge, QStringLiteral("Image file \"%1\" is too large").arg(path));
    data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return ErrorInfo::fail(result::FileUnreadable,
                               QStringLiteral("Cannot read image file \"%1\": %2").arg(path, file.errorString()));
    if (data.isEmpty())
        return ErrorInfo::fail(result::NotAnImage, QStringLiteral("Image file \"%1\" is empty").arg(path));

    l_int32 format = IFF_UNKNOWN;
    // Format sniffing works on the bytes in memory; PostScript and PDF are recognised by Leptonica
    // but refused here as well.
    if (data.size() < 12 || findFileFormatBuffer(bytes(data), &format) != 0 || format == IFF_UNKNOWN
        || format == IFF_PS || format == IFF_LPDF)
        return ErrorInfo::fail(result::NotAnImage, QStringLiteral("\"%1\" is not an image file of a known format").arg(path));

    // For TIFF each frame's header is read by index and checked, so a multi-page file yields one
    // size per page in file order; any bad frame fails the whole probe.
    if (L_FORMAT_IS_TIFF(format)) {
        const int n = tiffFrameCount(data);
        if (n <= 0)
            return ErrorInfo::fail(result::NotAnImage, QStringLiteral("\"%1\" is a damaged TIFF file").arg(path));
        for (int i = 0; i < n; ++i) {
            l_int32 w = 0, h = 0, bps, spp, res, cmap, fmt;
            if (readHeaderMemTiff(bytes(data), size_t(data.size()), i, &w, &h, &bps, &spp, &res, &cmap, &fmt) != 0)
                return ErrorInfo::fail(result::NotAnImage,
                                       QStringLiteral("Frame %1 of \"%2\" is damaged").arg(i).arg(path));
            if (Result r = checkSize(path, w, h); failed(r))
                return r;
            frames.emplace_back(w, h);
        }
        return result::Ok;
    }

    l_int32 fmt, w = 0, h = 0, bps, spp, cmap;
    // Every other format counts as one frame, matching decode, which reads non-TIFF data only for
    // frame 0.
    if (pixReadHeaderMem(bytes(data), size_t(data.size()), &fmt, &w, &h, &bps, &spp, &cmap) != 0)
        return ErrorInfo::fail(result::NotAnImage, QStringLiteral("\"%1\" is not a readable image (damaged header)").arg(path));
    if (Result r = checkSize(path, w, h); failed(r))
        return r;
    frames.emplace_back(w, h);
    return result::Ok;
}

Result ImageLoader::verify(const QByteArray& data, const std::vector<int>& frames, const QString& path)
{
    l_int32 format = IFF_UNKNOWN;
    if (data.size() < 12 || findFileFormatBuffer(bytes(data), &format) != 0)
        return ErrorInfo::fail(result::NotAnImage, QStringLiteral("\"%1\" is not an image file").arg(path));
    const QString cut = QStringLiteral("\"%1\" is truncated or damaged").arg(path);
    // A PNG ends with the IEND chunk's length, type and CRC, four bytes each, so the type sits 8
    // bytes from the end.
    if (format == IFF_PNG) {
        // The last chunk of a complete PNG file is IEND.
        if (data.size() < 20 || data.mid(data.size() - 8, 4) != "IEND")
            return ErrorInfo::fail(result::NotAnImage, cut);
        return result::Ok;
    }
    if (format == IFF_JFIF_JPEG) {
        // A complete JPEG ends with the EOI marker, possibly followed by
        // padding that some cameras add.
        const QByteArray tail = data.right(4096);
        if (!tail.contains("\xff\xd9"))
            return ErrorInfo::fail(result::NotAnImage, cut);
        return result::Ok;
    }
    std::vector<int> checked;
    // Other formats decode each distinct requested frame once, found by a linear search of
    // checked; e.g. frames {0, 2, 0} decodes 0 and 2. The first failure's code is returned, and
    // each Pix is freed at once.
    for (int f : frames) {
        if (std::find(checked.begin(), checked.end(), f) != checked.end())
            continue;
        Result code = result::Ok;
        Pix* pix = decode(data, f, path, code);
        if (!pix)
            return code;
        pixDestroy(&pix);
        checked.push_back(f);
    }
    return result::Ok;
}

// code is always written: Ok with a Pix the caller must free with pixDestroy, or an error with
// null.
Pix* ImageLoader::decode(const QByteArray& data, int frame, const QString& path, Result& code)
{
    l_int32 format = IFF_UNKNOWN;
    if (data.size() < 12 || findFileFormatBuffer(bytes(data), &format) != 0) {
        code = ErrorInfo::fail(result::NotAnImage, QStringLiteral("\"%1\" is not an image file").arg(path));
        return nullptr;
    }
    Pix* pix = nullptr;
    if (L_FORMAT_IS_TIFF(format)) {
        pix = pixReadMemTiff(bytes(data), size_t(data.size()), frame);
    } else if (format == IFF_JFIF_JPEG) {
        // A truncated JPEG decodes with warnings into a grey tail; treat it
        // as damaged rather than recognising half a page.
        l_int32 warnings = 0;
        // Reads at full size (reduction 1) with no colormap, counting libjpeg warnings so a
        // damaged stream can be rejected below.
        pix = pixReadMemJpeg(bytes(data), size_t(data.size()), 0, 1, &warnings, 0);
        if (pix && warnings > 0)
            pixDestroy(&pix);
    } else if (frame == 0) {
        pix = pixReadMem(bytes(data), size_t(data.size()));
    }
    if (!pix) {
        code = ErrorInfo::fail(result::NotAnImage,
                               QStringLiteral("Cannot decode frame %1 of \"%2\": the file is damaged or truncated")
                                   .arg(frame).arg(path));
        return nullptr;
    }
    // Decoded sizes are checked again, so a Pix beyond the caps is freed and never returned, even
    // when no probe preceded this call.
    if (Result r = checkSize(path, pixGetWidth(pix), pixGetHeight(pix)); failed(r)) {
        pixDestroy(&pix);
        code = r;
        return nullptr;
    }
    code = result::Ok;
    return pix;
}

} // namespace vorlix::engine
