#pragma once

#include "engine/Block.h"

#include <leptonica/allheaders.h>

#include <atomic>
#include <vector>

namespace tesseract {
class TessBaseAPI;
}

namespace vorlix::engine {

// Reads the text of a detected table: the recogniser reads the table's
// region once, from the page with its rules wiped, and each word goes to
// the cell that holds its centre (the nearest cell when it stands on a
// border), so a cell's lines stay together and a row's cells never mix. No
// word is dropped. Also finds each cell's shading and a shaded header row.
class TableReader
{
public:
    // `text`: the page as the recogniser reads it (rules wiped); `gray`: the
    // page as printed, for the shading. Both 8 bits per pixel.
    TableReader(tesseract::TessBaseAPI& api, Pix* text, Pix* gray, int dpi, int suspiciousThreshold);

    // Finds the tables of a page, wipes their rules from `text`, reads them
    // and blanks their regions on `text`, so that the page's own pass reads
    // only what stands around them. Tables top to bottom.
    static std::vector<Block> readAll(tesseract::TessBaseAPI& api, Pix* text, Pix* gray, int dpi,
                                      int suspiciousThreshold, const std::atomic<bool>& cancel);

    // False when the recogniser failed; the cells are then left empty.
    bool read(Block& table, const std::atomic<bool>& cancel);

private:
    void shade(Table& table) const;
    void wipeUnderlines(const QRect& region) const;

    tesseract::TessBaseAPI& m_api;
    Pix* m_text;
    Pix* m_gray;
    int m_dpi;
    int m_threshold;
};

} // namespace vorlix::engine
