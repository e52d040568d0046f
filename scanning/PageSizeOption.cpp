/*
 * Offers standard paper sizes that fit the device's maximum scan area, portrait then landscape,
 * after a leading custom entry. Choosing a preset writes the four corner options through unit
 * conversion. The corners' valueChanged signals return to four slots, which drop to the custom
 * entry once the area no longer matches the preset. m_names, m_keys and m_sizes run in parallel
 * and are indexed by m_index.
 */
#include "PageSizeOption.h"

#include "OptionNames.h"

#include <QPageSize>

namespace SaneCore {

namespace {

// Candidates in the order they are offered.
const QPageSize::PageSizeId candidates[] = {
    QPageSize::A3, QPageSize::A4, QPageSize::A5, QPageSize::A6, QPageSize::Letter, QPageSize::Legal,
    QPageSize::Tabloid, QPageSize::B3, QPageSize::B4, QPageSize::B5, QPageSize::B6, QPageSize::C5E,
    QPageSize::Comm10E, QPageSize::DLE, QPageSize::Executive, QPageSize::Folio, QPageSize::Ledger,
    QPageSize::JisB3, QPageSize::JisB4, QPageSize::JisB5, QPageSize::JisB6,
};

// Presets may be up to this much larger than the scan area: a flatbed of
// 297.18 mm should still offer A4.
const double toleranceMm = 2.0;

} // namespace

PageSizeOption::PageSizeOption(BaseOption *topLeftX, BaseOption *topLeftY, BaseOption *bottomRightX,
                               BaseOption *bottomRightY, BaseOption *resolution, QObject *parent)
    : BaseOption(nullptr, -1, parent)
{
    // Without all four corners nothing can be set, so the type stays undetected and the lists stay
    // empty. The resolution may be null.
    if (!topLeftX || !topLeftY || !bottomRightX || !bottomRightY) {
        setType(Option::TypeDetectFail);
        return;
    }
    connect(topLeftX, &BaseOption::valueChanged, this, &PageSizeOption::optionTopLeftXUpdated);
    connect(topLeftY, &BaseOption::valueChanged, this, &PageSizeOption::optionTopLeftYUpdated);
    connect(bottomRightX, &BaseOption::valueChanged, this, &PageSizeOption::optionBottomRightXUpdated);
    connect(bottomRightY, &BaseOption::valueChanged, this, &PageSizeOption::optionBottomRightYUpdated);
    m_topLeftX = topLeftX;
    m_topLeftY = topLeftY;
    m_bottomRightX = bottomRightX;
    m_bottomRightY = bottomRightY;
    m_resolution = resolution;

    // Index 0 is the custom entry; setValue never writes its size to the geometry.
    m_names << QPageSize::name(QPageSize::Custom);
    m_keys << QPageSize::key(QPageSize::Custom);
    m_sizes << QPageSize::size(QPageSize::Custom, QPageSize::Millimeter);

    // The largest bottom-right values bound the presets, converted to millimetres when the
    // geometry is in pixels.
    const double maxWidth = toMillimetres(bottomRightX, bottomRightX->maximumValue().toDouble());
    const double maxHeight = toMillimetres(bottomRightY, bottomRightY->maximumValue().toDouble());
    auto fits = [&](const QSizeF &size) {
        // A 295 mm high area still offers A4, since 297 - 2 <= 295; both passes share this test.
        return size.width() - toleranceMm <= maxWidth && size.height() - toleranceMm <= maxHeight;
    };

    for (QPageSize::PageSizeId id : candidates) {
        const QSizeF size = QPageSize::size(id, QPageSize::Millimeter);
        if (fits(size)) {
            m_sizes << size;
            m_names << QPageSize::name(id);
            m_keys << QPageSize::key(id);
        }
    }
    // Each fitting size turned sideways follows, so all portrait entries precede the landscape
    // ones.
    for (QPageSize::PageSizeId id : candidates) {
        const QSizeF size = QPageSize::size(id, QPageSize::Millimeter).transposed();
        if (fits(size)) {
            m_sizes << size;
            m_names << tr("Landscape %1", "Page size landscape").arg(QPageSize::name(id));
            m_keys << QStringLiteral("Landscape ") + QPageSize::key(id);
        }
    }

    m_index = 0;
    // Only the custom entry means no real choice, so the option is hidden.
    m_state = m_names.size() >= 2 ? Option::StateActive : Option::StateHidden;
    setType(Option::TypeValueList);
}

QString PageSizeOption::name() const
{
    return PageSizeOptionName;
}

QString PageSizeOption::title() const
{
    return tr("Scan area size");
}

QString PageSizeOption::description() const
{
    return tr("Select a predefined page size for the scanning area.");
}

Option::OptionState PageSizeOption::state() const
{
    return m_state;
}

QVariant PageSizeOption::value() const
{
    if (m_index < 0 || m_index >= m_names.size())
        return QVariant();
    return m_names.at(m_index);
}

QVariantList PageSizeOption::valueList() const
{
    return m_names;
}

QString PageSizeOption::valueAsString() const
{
    return value().toString();
}

bool PageSizeOption::setValue(const QVariant &value)
{
    if (value.userType() != QMetaType::QString)
        return false;
    const QString text = value.toString();
    // Choosing the current entry again writes and emits nothing.
    if (m_index >= 0 && m_index < m_names.size() && m_names.at(m_index).toString() == text)
        return true;
    int found = -1;
    for (int i = 0; i < m_names.size(); ++i) {
        if (m_names.at(i).toString() == text) {
            found = i;
            break;
        }
    }
    // The language-independent keys find settings saved as "A4" or "Landscape A4" under any
    // translation.
    if (found < 0)
        found = m_keys.indexOf(text);
    // Settings files written by the Russian interface hold its name.
    if (found < 0 && text == QString::fromUtf8("Особый"))
        found = 0;
    if (found < 0)
        return false;
    m_index = found;
    // A preset starts at the origin and spans its size; choosing custom keeps the current area.
    if (found > 0) {
        const QSizeF size = m_sizes.at(found);
        m_topLeftX->setValue(toDeviceUnits(m_topLeftX, 0.0));
        m_topLeftY->setValue(toDeviceUnits(m_topLeftY, 0.0));
        // Each write triggers valueChanged, which reaches the update slots while m_index already
        // holds the new preset.
        m_bottomRightX->setValue(toDeviceUnits(m_bottomRightX, size.width()));
        m_bottomRightY->setValue(toDeviceUnits(m_bottomRightY, size.height()));
    }
    // The device may have refused the exact size, and the change slots then
    // went back to the custom entry; announce what is really selected.
    emit valueChanged(this->value());
    return true;
}

bool PageSizeOption::hasSelectedPreset() const
{
    return m_index > 0 && m_index < m_names.size();
}

double PageSizeOption::toMillimetres(const BaseOption *option, double value) const
{
    if (option->valueUnit() == Option::UnitPixel && m_resolution) {
        const double dpi = m_resolution->value().toDouble();
        // Pixels convert through the current resolution: 2480 px at 300 dpi is 2480 / (300 / 25.4)
        // ≈ 209.97 mm. A resolution of 1 or less leaves the value as it is.
        if (dpi > 1.0)
            return value / (dpi / 25.4);
    }
    return value;
}

QVariant PageSizeOption::toDeviceUnits(const BaseOption *option, double millimetres) const
{
    // Geometry in pixels takes whole pixels at the current resolution.
    if (option->valueUnit() == Option::UnitPixel && m_resolution) {
        const double dpi = m_resolution->value().toDouble();
        if (dpi > 1.0)
            return qRound(millimetres * dpi / 25.4);
    }
    return millimetres;
}

bool PageSizeOption::matchesPreset(const BaseOption *option, double presetMillimetres) const
{
    // Compared after the same conversion the preset went through when it was
    // written; for millimetre geometry this is the plain exact comparison.
    const double current = toMillimetres(option, option->value().toDouble());
    const double written = toMillimetres(option, toDeviceUnits(option, presetMillimetres).toDouble());
    // In pixels both sides come to 209.97 mm when the device kept 2480, whereas 210 mm would never
    // match after rounding.
    return current == written;
}

void PageSizeOption::resetToCustom()
{
    m_index = 0;
    emit valueChanged(QPageSize::name(QPageSize::Custom));
}

void PageSizeOption::topLeftUpdated(const BaseOption *option)
{
    if (!hasSelectedPreset())
        return;
    // Presets start at 0, so any non-zero origin leaves the preset's area.
    if (option->value().toDouble() != 0.0)
        resetToCustom();
}

void PageSizeOption::optionTopLeftXUpdated()
{
    topLeftUpdated(m_topLeftX);
}

void PageSizeOption::optionTopLeftYUpdated()
{
    topLeftUpdated(m_topLeftY);
}

void PageSizeOption::optionBottomRightXUpdated()
{
    // The right edge must still equal the width written for the selected preset.
    if (hasSelectedPreset() && !matchesPreset(m_bottomRightX, m_sizes.at(m_index).width()))
        resetToCustom();
}

void PageSizeOption::optionBottomRightYUpdated()
{
    // Likewise the bottom edge against the preset's height.
    if (hasSelectedPreset() && !matchesPreset(m_bottomRightY, m_sizes.at(m_index).height()))
        resetToCustom();
}

} // namespace SaneCore
