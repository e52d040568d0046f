#pragma once

#include "engine/Result.h"

#include <vector>

namespace vorlix::engine {

class Page;
class HtmlExportParams;

// Writes pages as one UTF-8 HTML5 file; pictures go as PNG side files into
// the folder "<name>_files" beside it.
class HtmlExporter
{
public:
    static Result write(const std::vector<const Page*>& pages, const HtmlExportParams& params,
                        const QString& path);
};

} // namespace vorlix::engine
