#pragma once

#include "engine/Block.h"
#include "engine/PixHolder.h"

#include <vector>

namespace vorlix::engine {

// Finds ruled tables on a page: long thin horizontal and vertical rules,
// found by morphology on a half-size binary image, whose groups give each
// table its region, rows and columns. A table with horizontal rules only
// takes its columns from the white gaps between its text. Missing rules
// between neighbouring cells make spanning cells. The rules found are kept
// as a mask, so that they can be wiped from the image the recogniser reads
// and never turn into "|", "_" or dashes.
class TableDetector
{
public:
    // `gray`: the page, 8 bits per pixel, after turning and deskewing.
    TableDetector(Pix* gray, int dpi);

    // Table blocks with their grid and empty cells, top to bottom.
    const std::vector<Block>& tables() const { return m_tables; }
    // Regions whose rules were wiped but that hold too few cells to be a
    // table (a frame around a paragraph).
    const std::vector<QRect>& frames() const { return m_frames; }
    // Paints the rules inside tables and frames white on `pix` (8 bits,
    // page size).
    void wipeRules(Pix* pix) const;

private:
    void findTables(Pix* reduced, Pix* horizontal, Pix* vertical);
    bool buildTable(const QRect& region, Pix* reduced, Pix* horizontal, Pix* vertical, Block& out) const;

    int m_dpi;
    PixHolder m_rules; // full-size 1 bpp mask of the rules
    std::vector<Block> m_tables;
    std::vector<QRect> m_frames;
};

} // namespace vorlix::engine
