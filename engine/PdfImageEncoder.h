#pragma once

#include <QByteArray>

#include <utility>
#include <vector>

struct Pix;

namespace vorlix::engine {

// Compresses a page image or picture for a PDF image object, choosing the
// encoding by content:
// - black-and-white pages (and clean grey text without pictures) as 1-bit
//   CCITT G4, or Flate where that is smaller;
// - noisy scans as JPEG after the paper noise is wiped to white and the rest
//   smoothed, at a quality that keeps text sharp;
// - photos and grey or coloured regions as JPEG in grey or colour;
// - tiny images losslessly when that is no larger.
class PdfImageEncoder
{
public:
    enum class Filter { Flate, Dct, CcittG4 };

    // Pixels ready for a PDF image object: `data` is compressed with
    // `filter`; `decodeParms` are the integer entries of its DecodeParms.
    // Grey and 1-bit images are DeviceGray (1-bit: 0 is black), colour
    // images DeviceRGB.
    struct Encoded
    {
        int width = 0;
        int height = 0;
        int bitsPerComponent = 8;
        bool colour = false;
        Filter filter = Filter::Flate;
        std::vector<std::pair<QByteArray, int>> decodeParms;
        QByteArray data;

        // The PDF name of the filter, e.g. "CCITTFaxDecode".
        const char* filterName() const;
    };

    // False when the image cannot be converted or compressed (out of memory).
    static bool encode(Pix* image, Encoded& out);
    // The image without colour map, alpha or 16-bit samples: what every
    // writer of page images can take. A new reference, or null.
    static Pix* plainPixels(Pix* image);
};

} // namespace vorlix::engine
