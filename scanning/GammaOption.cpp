/*
 * Converts between a device's tone-curve table and the three values brightness, contrast and
 * gamma. write builds a power-curve table scaled to the range maximum, keeps it in m_table and
 * sends it to the device. decode compares a table read back with m_table and calls estimate only
 * for a new one. estimate fits the three values by sampling the table's slopes and levels.
 */
#include "GammaOption.h"

#include "Log.h"
#include "SaneValues.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace SaneCore {

namespace {

// A device table can be anything (falling, flat in parts); an estimate that
// comes out as infinity or NaN keeps the neutral value rather than turning
// into an undefined integer.
int truncatedOr(double value, int fallback)
{
    return std::isfinite(value) ? saturatedInt(value, fallback) : fallback;
}

} // namespace

GammaOption::GammaOption(SANE_Handle handle, int index, QObject *parent)
    : ValueOption(handle, index, parent)
{
}

int GammaOption::rangeMaximum() const
{
    const SANE_Range *r = range();
    // Without a range the maximum is 0, so write produces a table of zeros.
    return r ? r->max : 0;
}

QVariant GammaOption::maximumValue() const
{
    if (!descriptor())
        return QVariant();
    return float(rangeMaximum());
}

int GammaOption::valueSize() const
{
    return 3;
}

bool GammaOption::write(const ToneCurve &curve)
{
    const int size = descriptorSize();
    const int n = size / int(sizeof(SANE_Word));
    const double maximum = rangeMaximum();
    const double half = 0.5 * maximum;
    // Contrast 0 gives slope 1 and contrast 50 gives 3; contrast 100 divides by zero.
    const double slope = 200.0 / (100.0 - curve.contrast) - 1.0;
    const double offset = curve.brightness * maximum / 100.0;
    // Gamma 100 makes the curve linear, and gamma 200 makes it a square root.
    const double exponent = 100.0 / curve.gamma;

    QVector<int> table(n);
    for (int i = 0; i < n; ++i) {
        // With maximum 255, n 256 and neutral values, entry i is i * 255 / 256 + 0.5, truncated,
        // so entry 128 is 128.
        double v = (std::pow(double(i) / n, exponent) * maximum - half) * slope + half + (0.5 + offset);
        // Written as comparisons that also send NaN (contrast 100) to 0.
        if (!(v >= 0.0))
            v = 0.0;
        if (v > maximum)
            v = maximum;
        table[i] = int(v);
    }
    // Keep what we wrote: reading it back later must not re-estimate and
    // drift the three values away from what the user set.
    m_table = table;
    m_tableMaximum = rangeMaximum();
    if (n < 1)
        return false;
    // The backend reads the option's full size, also a tail shorter than a
    // word.
    RawValue raw;
    raw.resize(size);
    std::memset(raw.data(), 0, size_t(size));
    for (int i = 0; i < n; ++i)
        setSaneWord(raw.data(), i, table[i]);
    return writeValue(raw.data());
}

bool GammaOption::decode(const RawValue &raw, ToneCurve &curve)
{
    const int n = descriptorSize() / int(sizeof(SANE_Word));
    QVector<int> table(n);
    for (int i = 0; i < n; ++i)
        table[i] = saneWord(raw.constData(), i);
    // Our own table, or one estimated already: nothing new to estimate.
    if (table == m_table)
        return false;
    m_table = table;
    m_tableMaximum = rangeMaximum();
    return estimate(curve);
}

bool GammaOption::estimate(ToneCurve &curve)
{
    const QVector<int> &t = m_table;
    const int n = t.size();
    if (n < 1)
        return false;

    int start = 0;
    int end = n - 1;
    // start ends at the first entry that differs from t[0], and end at the last entry that differs
    // from t[n - 1]. This cuts off flat, clipped ends.
    while (start < end && t[start] == t[0])
        ++start;
    while (start < end && t[end] == t[n - 1])
        --end;

    if (start == end) {
        VLOG(info) << "Ignoring gamma table: horizontal line at " << t[0];
        setValue(QVariantList{0, 0, 100});
        return false;
    }

    const double maximum = m_tableMaximum;
    float g = 0, c = 0, b = 0;

    // For t ~ x^g the slope ratio s2/s1 is (p2/p1)^(g-1); multiplied by p2/p1 it becomes
    // (p2/p1)^g, so the quotient of the logs is g. A flat slope skips the sample.
    auto gammaSample = [&](int p1, int p2, int d) {
        const int s1 = t[p1 + d] - t[p1 - d];
        const int s2 = t[p2 + d] - t[p2 - d];
        if (s1 == 0 || s2 == 0)
            return;
        const float positions = float(p2) / float(p1);
        const float ratio = (float(s2) / float(s1)) * positions;
        g += float(std::log(double(ratio)) / std::log(double(positions)));
    };
    // Recovers the slope that write derived from contrast: the level difference divided by the
    // difference of x^g.
    auto contrastSample = [&](int p1, int p2) {
        c += float(((t[p2] - t[p1]) / maximum)
                   / (std::pow(double(p2) / n, double(g)) - std::pow(double(p1) / n, double(g))));
    };
    // What remains after the slope and midpoint is the offset, which is brightness / 100 of the
    // maximum.
    auto brightnessSample = [&](int p1) {
        b += float(t[p1] / maximum - (c * (std::pow(double(p1) / n, double(g)) - 0.5) + 0.5));
    };

    const int span = end - start;
    if (span > 32) {
        const int q = span / 8;
        const int draw = span - 2 * q - 2;
        // Setting p = x + q + 1 keeps p - q and p + q inside start + 1 to end - 2. Retrying until
        // the pair is at least 4q apart keeps the slopes distinct. With span 40, q is 5 and draw
        // is 28.
        auto drawPair = [&](int &p1, int &p2) {
            for (;;) {
                const int x1 = start + std::rand() % draw;
                const int x2 = start + std::rand() % draw;
                if (x2 - x1 < 4 * q)
                    continue;
                p1 = x1 + q + 1;
                p2 = x2 + q + 1;
                return;
            }
        };
        int p1 = 0, p2 = 0;
        for (int i = 0; i < 16; ++i) {
            drawPair(p1, p2);
            gammaSample(p1, p2, q);
        }
        g *= 0.0625f;
        for (int i = 0; i < 16; ++i) {
            drawPair(p1, p2);
            contrastSample(p1, p2);
        }
        c *= 0.0625f;
        for (int i = 0; i < 16; ++i) {
            drawPair(p1, p2);
            brightnessSample(p1);
        }
        b *= 0.0625f;
    } else {
        // The table is too short to measure slopes, so the curve is taken as linear.
        if (span <= 4)
            g = 1;
        else
            gammaSample(start + 2, end - 2, 2);
        contrastSample(start, end);
        brightnessSample((start + end) / 2);
    }

    // These invert the formulas in write: g 0.5 gives gamma 200, and c 3 gives contrast 50. A g
    // left at 0 yields infinity or NaN, which truncatedOr replaces.
    curve.gamma = truncatedOr(100.0 / g, 100);
    curve.contrast = truncatedOr(100.0 - 200.0 / (c + 1.0), 0);
    curve.brightness = truncatedOr(b * 100.0, 0);
    return true;
}

} // namespace SaneCore
