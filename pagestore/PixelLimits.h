#pragma once

#include <QtGlobal>

// The largest page the recognition engine accepts. The page store refuses
// larger pages from the file header, before anything is decoded, so a hostile
// header cannot exhaust memory. The page store does not link the engine,
// hence the copy; recognition/FRService.cpp, which sees both, checks at
// compile time that it matches engine/ImageLoader.h.
namespace PixelLimits {

constexpr qint64 MaxSide = 32767;
constexpr qint64 MaxPixels = 300LL * 1000 * 1000;

constexpr bool fits(qint64 width, qint64 height)
{
    return width > 0 && height > 0 && width <= MaxSide && height <= MaxSide
           && width * height <= MaxPixels;
}

} // namespace PixelLimits
