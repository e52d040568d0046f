#include "engine/FontClassifier.h"

#include <leptonica/allheaders.h>

#include <QString>

#include <algorithm>
#include <cmath>

namespace vorlix::engine {

namespace {

double median(std::vector<double> v)
{
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// Letters whose stems stand on the baseline with nothing across them at mid
// height: the feet of a serif face show on them and not on a sans one.
const QString StemLetters = QStringLiteral("ilnmhrIT\u0438\u043F\u0442\u0448\u0433\u041F\u0422\u0413\u0428");

int inkInRow(const Pix* binary, const QRect& r, int y)
{
    int ink = 0;
    for (int x = r.left(); x <= r.right(); ++x) {
        l_uint32 v = 0;
        if (pixGetPixel(const_cast<Pix*>(binary), x, y, &v) == 0 && v)
            ++ink;
    }
    return ink;
}

} // namespace

bool FontClassifier::isMonospace(const std::vector<Glyph>& glyphs)
{
    // Centres of neighbouring glyphs of one word lie one pitch apart in a
    // monospace face; proportional faces vary by half the pitch and more.
    std::vector<double> advances;
    for (size_t i = 1; i < glyphs.size(); ++i) {
        const int step = glyphs[i].index - glyphs[i - 1].index;
        if (step != 1 || glyphs[i].letter.isSpace() || glyphs[i - 1].letter.isSpace())
            continue;
        const double a = (glyphs[i].rect.center().x() - glyphs[i - 1].rect.center().x());
        if (a > 0)
            advances.push_back(a);
    }
    if (advances.size() < 4)
        return false;
    const double pitch = median(advances);
    std::vector<double> deviations;
    for (double a : advances)
        deviations.push_back(std::abs(a - pitch));
    return median(deviations) < pitch * 0.06 && *std::max_element(deviations.begin(), deviations.end()) < pitch * 0.3;
}

double FontClassifier::footRatio(const Glyph& g, const Pix* binary)
{
    const QRect& r = g.rect;
    if (!StemLetters.contains(g.letter) || r.height() < 12 || r.width() < 2 || r.left() < 0 || r.top() < 0
        || r.right() >= int(pixGetWidth(const_cast<Pix*>(binary)))
        || r.bottom() >= int(pixGetHeight(const_cast<Pix*>(binary))))
        return -1;
    const int mid = inkInRow(binary, r, r.top() + r.height() * 6 / 10);
    int foot = 0;
    for (int y = r.bottom() - 2; y <= r.bottom(); ++y)
        foot = std::max(foot, inkInRow(binary, r, y));
    return mid > 0 ? double(foot) / mid : -1;
}

FontClass FontClassifier::classify(const std::vector<Glyph>& glyphs, const Pix* binary)
{
    if (isMonospace(glyphs))
        return FontClass::Monospace;
    if (!binary)
        return FontClass::Serif;
    std::vector<double> ratios;
    for (const Glyph& g : glyphs)
        if (const double r = footRatio(g, binary); r > 0)
            ratios.push_back(r);
    // A sans stem ends as wide as it runs; serif feet span about twice that.
    if (ratios.size() >= 2 && median(ratios) < 1.4)
        return FontClass::SansSerif;
    return FontClass::Serif;
}

} // namespace vorlix::engine
