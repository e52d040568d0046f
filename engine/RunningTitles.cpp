/*
 * Finds headers and footers that repeat across recognised pages and flags their paragraphs as
 * running titles. mark collects short paragraphs lying near the top or bottom edge and reduces
 * their text to a key with numbers folded. It flags each one whose key is similar to keys in the
 * same zone on enough distinct pages, and returns how many it flagged.
 */
#include "engine/RunningTitles.h"

#include "engine/Page.h"

#include <QSet>

#include <algorithm>

namespace vorlix::engine {

namespace {

// Header text with numbers folded, so "Page 3" matches "Page 14".
QString normalize(const QString& text)
{
    QString out;
    bool inNumber = false;
    for (const QChar c : text) {
        if (c.isDigit()) {
            if (!inNumber)
                out += QLatin1Char('#');
            inNumber = true;
            continue;
        }
        inNumber = false;
        if (c.isLetter())
            out += c.toLower();
    }
    // Text with no letters or digits that is not blank, such as "* * *", keys as "-"; blank text
    // keys as empty, and equal keys always match.
    return out.isEmpty() && !text.trimmed().isEmpty() ? QStringLiteral("-") : out;
}

int editDistance(const QString& a, const QString& b)
{
    // Levenshtein distance kept in two rows: "page#" to "pag#" is 1.
    std::vector<int> prev(size_t(b.size()) + 1), cur(size_t(b.size()) + 1);
    for (int j = 0; j <= b.size(); ++j)
        prev[size_t(j)] = j;
    for (int i = 1; i <= a.size(); ++i) {
        cur[0] = i;
        for (int j = 1; j <= b.size(); ++j)
            cur[size_t(j)] = std::min({prev[size_t(j)] + 1, cur[size_t(j - 1)] + 1,
                                       prev[size_t(j - 1)] + (a[i - 1] == b[j - 1] ? 0 : 1)});
        std::swap(prev, cur);
    }
    return prev[size_t(b.size())];
}

// OCR may read a repeated header slightly differently on each page.
bool similar(const QString& a, const QString& b)
{
    if (a == b)
        return true;
    const int longest = std::max(a.size(), b.size());
    // Keys shorter than 6 must match exactly; a 20-character key allows 3 edits, since 3 × 100 ≤
    // 20 × 15.
    return longest >= 6 && editDistance(a, b) * 100 <= longest * 15;
}

struct Candidate
{
    int page;
    Paragraph* paragraph;
    bool top;
    QString key;
};

} // namespace

int RunningTitles::mark(std::vector<Page>& pages)
{
    int recognised = 0;
    std::vector<Candidate> candidates;
    for (int pi = 0; pi < int(pages.size()); ++pi) {
        Page& page = pages[size_t(pi)];
        if (!page.isRecognized())
            continue;
        ++recognised;
        const int h = page.size().height();
        for (Block& block : page.blocks()) {
            if (block.type() != BlockType::Text)
                continue;
            for (Paragraph& p : block.paragraphs()) {
                // Flags are cleared first, so a paragraph no longer qualifying does not stay
                // marked.
                p.setRunningTitle(false);
                // Headers and footers are short and sit in the outer eighth
                // of the page.
                if (p.lines().size() > 2)
                    continue;
                // With h = 3300, the top zone needs a bottom edge under 412 and the bottom zone a
                // top edge over 2888.
                if (p.rect().bottom() < h / 8)
                    candidates.push_back({pi, &p, true, normalize(p.text())});
                else if (p.rect().top() > h - h / 8)
                    candidates.push_back({pi, &p, false, normalize(p.text())});
            }
        }
    }
    if (recognised < 2)
        return 0;
    // Ten recognised pages need 4; three need 2.
    const int needed = std::max(2, (recognised * 2 + 4) / 5); // at least 40% of the pages
    int marked = 0;
    for (const Candidate& c : candidates) {
        // Counts distinct pages, the candidate's own included, so a line repeated on one page
        // counts once.
        QSet<int> onPages;
        for (const Candidate& o : candidates)
            if (o.top == c.top && similar(o.key, c.key))
                onPages.insert(o.page);
        if (onPages.size() >= needed) {
            c.paragraph->setRunningTitle(true);
            ++marked;
        }
    }
    return marked;
}

} // namespace vorlix::engine
