#pragma once

#include "BaseOption.h"

namespace SaneCore {

// Keeps a scan job going page after page, with a pause in between.
class BatchModeOption : public BaseOption
{
    Q_OBJECT
public:
    explicit BatchModeOption(QObject *parent = nullptr);

    QString name() const override;
    QString title() const override;
    QString description() const override;
    Option::OptionState state() const override;
    QVariant value() const override;
    QString valueAsString() const override;

public Q_SLOTS:
    bool setValue(const QVariant &value) override;

private:
    bool m_value = false;
};

} // namespace SaneCore
