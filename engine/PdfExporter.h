#pragma once

#include "engine/Result.h"

#include <QString>

#include <vector>

namespace vorlix::engine {

class Page;
class PdfExportParams;

// Writes pages as one PDF file: the page image, a text layer placed word by
// word on the recognised geometry (invisible under the image or visible),
// pictures, links and optional protection, as the mode of the parameters
// says. Text uses an embedded subset of DejaVu with a ToUnicode map, so any
// script the font covers can be searched and copied.
class PdfExporter
{
public:
    static Result write(const std::vector<const Page*>& pages, const PdfExportParams& params,
                        const QString& path);
};

} // namespace vorlix::engine
