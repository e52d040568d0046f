/*
 * Entry points for plain-text export: write checks the layout and writes the walked pages to a
 * file, render returns the same text as a string.
 */
#pragma once

#include "engine/Result.h"

#include <vector>

namespace vorlix::engine {

class Page;
class TextExportParams;

// Writes pages as UTF-8 plain text.
class TextExporter
{
public:
    static Result write(const std::vector<const Page*>& pages, const TextExportParams& params,
                        const QString& path);
    static QString render(const std::vector<const Page*>& pages, const TextExportParams& params);
};

} // namespace vorlix::engine
