#pragma once

#include "engine/Result.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <vector>

struct Pix;

namespace vorlix::engine {

// Reads and checks image files. Every check that can be made from the file
// header is made before any pixel is decoded, so a hostile header cannot
// make the engine allocate gigabytes.
class ImageLoader
{
public:
    // Largest side the recogniser accepts, and a cap on the pixel count that
    // keeps one decoded page within a few hundred megabytes.
    static constexpr int MaxSide = 32767;
    static constexpr qint64 MaxPixels = 300LL * 1000 * 1000;

    // Reads the file and lists the size of every frame it holds.
    static Result probe(const QString& path, QByteArray& data, std::vector<QSize>& frames);
    // Checks that the frames can be decoded. PNG and JPEG files are checked
    // for their end marker only (a cut file lacks it; decoding a page costs
    // a tenth of a second and happens again during processing anyway); other
    // formats are decoded.
    static Result verify(const QByteArray& data, const std::vector<int>& frames, const QString& path);
    // Decodes one frame; null with the error set on failure. `path` only
    // names the file in error texts.
    static Pix* decode(const QByteArray& data, int frame, const QString& path, Result& code);
};

} // namespace vorlix::engine
