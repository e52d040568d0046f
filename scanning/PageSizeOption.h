#pragma once

#include "BaseOption.h"

#include <QList>
#include <QSizeF>

namespace SaneCore {

// Standard paper sizes that fit the device's scan area. Choosing one sets
// the four geometry options; editing the area by hand falls back to the
// custom entry so the selection never claims a size that is not set.
class PageSizeOption : public BaseOption
{
    Q_OBJECT
public:
    PageSizeOption(BaseOption *topLeftX, BaseOption *topLeftY, BaseOption *bottomRightX,
                   BaseOption *bottomRightY, BaseOption *resolution, QObject *parent = nullptr);

    QString name() const override;
    QString title() const override;
    QString description() const override;
    Option::OptionState state() const override;
    QVariant value() const override;
    QVariantList valueList() const override;
    QString valueAsString() const override;

public Q_SLOTS:
    bool setValue(const QVariant &value) override;

private Q_SLOTS:
    void optionTopLeftXUpdated();
    void optionTopLeftYUpdated();
    void optionBottomRightXUpdated();
    void optionBottomRightYUpdated();

private:
    bool hasSelectedPreset() const;
    double toMillimetres(const BaseOption *option, double value) const;
    QVariant toDeviceUnits(const BaseOption *option, double millimetres) const;
    bool matchesPreset(const BaseOption *option, double presetMillimetres) const;
    void topLeftUpdated(const BaseOption *option);
    void resetToCustom();

    BaseOption *m_topLeftX = nullptr;
    BaseOption *m_topLeftY = nullptr;
    BaseOption *m_bottomRightX = nullptr;
    BaseOption *m_bottomRightY = nullptr;
    BaseOption *m_resolution = nullptr;
    int m_index = -1;
    Option::OptionState m_state = Option::StateDisabled;
    QVariantList m_names;
    // The same entries in words that do not change with the language
    // ("Custom", "A4", "Landscape A4"), for settings written in either.
    QStringList m_keys;
    QList<QSizeF> m_sizes;
};

} // namespace SaneCore
