#pragma once

namespace vorlix::engine {

class Paragraph;

// Finds web and e-mail addresses in recognised text and makes them links.
class LinkFinder
{
public:
    // Returns how many links were set.
    static int apply(Paragraph& paragraph);
};

} // namespace vorlix::engine
