#include "GammaOption.h"

#include "Log.h"
#include "SaneValues.h"

#include <QStringList>

#include <climits>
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
    if (!std::isfinite(value))
        return fallback;
    if (value >= double(INT_MAX))
        return INT_MAX;
    if (value <= double(INT_MIN))
        return INT_MIN;
    return int(value);
}

} // namespace

GammaOption::GammaOption(SANE_Handle handle, int index, QObject *parent)
    : BaseOption(handle, index, parent)
{
    setType(Option::TypeGamma);
}

int GammaOption::rangeMaximum() const
{
    const SANE_Option_Descriptor *d = descriptor();
    if (d && saneInt(d->constraint_type) == SANE_CONSTRAINT_RANGE && d->constraint.range)
        return d->constraint.range->max;
    return 0;
}

QVariant GammaOption::maximumValue() const
{
    if (!descriptor())
        return QVariant();
    return float(rangeMaximum());
}

QVariant GammaOption::value() const
{
    if (state() == Option::StateHidden)
        return QVariant();
    return QVariantList{m_brightness, m_contrast, m_gamma};
}

int GammaOption::valueSize() const
{
    return 3;
}

QString GammaOption::valueAsString() const
{
    if (state() == Option::StateHidden)
        return QString();
    return QString::asprintf("%d:%d:%d", m_brightness, m_contrast, m_gamma);
}

bool GammaOption::setValue(const QVariant &value)
{
    if (state() == Option::StateHidden)
        return false;
    if (value.userType() == QMetaType::QString) {
        const QStringList parts = value.toString().split(QLatin1Char(':'), Qt::KeepEmptyParts);
        if (parts.size() != 3)
            return false;
        bool ok1 = false, ok2 = false, ok3 = false;
        const int b = parts[0].toInt(&ok1, 10);
        const int c = parts[1].toInt(&ok2, 10);
        const int g = parts[2].toInt(&ok3, 10);
        if (ok1 && ok2 && ok3)
            applyValues(b, c, g);
        return true;
    }
    if (!value.canConvert<QVariantList>())
        return false;
    const QVariantList list = value.toList();
    if (list.size() != 3)
        return false;
    for (const QVariant &element : list) {
        if (element.userType() != QMetaType::Int)
            return false;
    }
    applyValues(list[0].toInt(), list[1].toInt(), list[2].toInt());
    return true;
}

bool GammaOption::applyValues(int brightness, int contrast, int gamma)
{
    if (brightness == m_brightness && contrast == m_contrast && gamma == m_gamma)
        return false;
    m_brightness = brightness;
    m_contrast = contrast;
    m_gamma = gamma;
    writeTable();
    return true;
}

void GammaOption::writeTable()
{
    const int n = qMax(0, descriptorSize() / int(sizeof(SANE_Word)));
    const double maximum = rangeMaximum();
    const double half = 0.5 * maximum;
    const double slope = 200.0 / (100.0 - m_contrast) - 1.0;
    const double offset = m_brightness * maximum / 100.0;
    const double exponent = 100.0 / m_gamma;

    QVector<int> table(n);
    for (int i = 0; i < n; ++i) {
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
    QVector<SANE_Word> words(n);
    for (int i = 0; i < n; ++i)
        words[i] = table[i];
    if (n > 0)
        writeValue(words.data());
    emit valueChanged(QVariantList{m_brightness, m_contrast, m_gamma});
}

void GammaOption::readValue()
{
    RawValue raw;
    if (!readRawValue(raw))
        return;
    const int n = descriptorSize() / int(sizeof(SANE_Word));
    QVector<int> table(n);
    for (int i = 0; i < n; ++i) {
        SANE_Word word;
        std::memcpy(&word, raw.constData() + i * sizeof(SANE_Word), sizeof word);
        table[i] = word;
    }
    if (table == m_table)
        return;
    m_table = table;
    m_tableMaximum = rangeMaximum();
    estimateValues();
}

void GammaOption::estimateValues()
{
    const QVector<int> &t = m_table;
    const int n = t.size();
    if (n < 1)
        return;

    int start = 0;
    int end = n - 1;
    while (start < end && t[start] == t[0])
        ++start;
    while (start < end && t[end] == t[n - 1])
        --end;

    if (start == end) {
        VLOG(info) << "Ignoring gamma table: horizontal line at " << t[0];
        setValue(QVariantList{0, 0, 100});
        return;
    }

    const double maximum = m_tableMaximum;
    float g = 0, c = 0, b = 0;

    auto gammaSample = [&](int p1, int p2, int d) {
        const int s1 = t[p1 + d] - t[p1 - d];
        const int s2 = t[p2 + d] - t[p2 - d];
        if (s1 == 0 || s2 == 0)
            return;
        const float positions = float(p2) / float(p1);
        const float ratio = (float(s2) / float(s1)) * positions;
        g += float(std::log(double(ratio)) / std::log(double(positions)));
    };
    auto contrastSample = [&](int p1, int p2) {
        c += float(((t[p2] - t[p1]) / maximum)
                   / (std::pow(double(p2) / n, double(g)) - std::pow(double(p1) / n, double(g))));
    };
    auto brightnessSample = [&](int p1) {
        b += float(t[p1] / maximum - (c * (std::pow(double(p1) / n, double(g)) - 0.5) + 0.5));
    };

    const int span = end - start;
    if (span > 32) {
        const int q = span / 8;
        const int draw = span - 2 * q - 2;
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
        if (span <= 4)
            g = 1;
        else
            gammaSample(start + 2, end - 2, 2);
        contrastSample(start, end);
        brightnessSample((start + end) / 2);
    }

    const int gamma = truncatedOr(100.0 / g, 100);
    const int contrast = truncatedOr(100.0 - 200.0 / (c + 1.0), 0);
    const int brightness = truncatedOr(b * 100.0, 0);
    if (gamma != m_gamma || contrast != m_contrast || brightness != m_brightness) {
        m_brightness = brightness;
        m_contrast = contrast;
        m_gamma = gamma;
        emit valueChanged(QVariantList{m_brightness, m_contrast, m_gamma});
    }
}

} // namespace SaneCore
