#pragma once

#include "engine/ExportOptions.h"
#include "engine/Result.h"

#include <QString>

#include <vector>

namespace vorlix::engine {

class Block;
class ExportSink;
class Page;
class Paragraph;

// The one walk over the page model behind every export format: pages, their
// blocks in reading order (by kind: text, table, picture, separator), a
// table's grid row by row and a text
// block's paragraphs as runs, handed to an ExportSink with the options
// applied. The options are applied here and nowhere else.
class ExportWalker
{
public:
    ExportWalker(const ExportOptions& options, ExportSink& sink);

    Result walk(const std::vector<const Page*>& pages);
    // Walks, then writes the file the sink built to `path`, together with
    // the files it staged beside it: all of them or none, any file there
    // before kept on failure.
    Result write(const std::vector<const Page*>& pages, const QString& path);

private:
    enum class Handover { Written, Hidden, LeftOut };

    Result page(const Page& page, int index, bool last);
    Result block(const Block& block, bool showsContent);
    Result text(const Block& block, bool showsContent);
    Result table(const Block& block);
    Result paragraphs(const std::vector<Paragraph>& paragraphs);
    Handover handover(const Paragraph& paragraph) const;
    bool showsContent(const Block& block) const;

    const ExportOptions& m_options;
    ExportSink& m_sink;
};

} // namespace vorlix::engine
