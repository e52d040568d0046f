#pragma once

#include <QtGlobal>

// The largest page the recognition engine accepts (engine/ImageLoader uses the
// same numbers). The page store refuses larger pages from the file header,
// before anything is decoded, so a hostile header cannot exhaust memory; the
// page store does not link the engine, hence the copy.
namespace PixelLimits {

constexpr qint64 MaxSide = 32767;
constexpr qint64 MaxPixels = 300LL * 1000 * 1000;

constexpr bool fits(qint64 width, qint64 height)
{
    return width > 0 && height > 0 && width <= MaxSide && height <= MaxSide
           && width * height <= MaxPixels;
}

} // namespace PixelLimits
