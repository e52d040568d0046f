#pragma once

#include <vector>

namespace vorlix::engine {

class Page;

// Finds headers and footers repeated across pages (including page numbers)
// and marks their paragraphs as running titles.
class RunningTitles
{
public:
    // Returns how many paragraphs were marked.
    static int mark(std::vector<Page>& pages);
};

} // namespace vorlix::engine
