/*
 * Declares the batch-delay option, overriding the BaseOption queries so that its name, texts,
 * limits, unit and value all come from the class itself.
 */
#pragma once

#include "BaseOption.h"

namespace SaneCore {

// Seconds between two pages of a batch job.
class BatchDelayOption : public BaseOption
{
    Q_OBJECT
public:
    explicit BatchDelayOption(QObject *parent = nullptr);

    QString name() const override;
    QString title() const override;
    QString description() const override;
    Option::OptionState state() const override;
    QVariant minimumValue() const override;
    QVariant maximumValue() const override;
    QVariant stepValue() const override;
    QVariant value() const override;
    Option::OptionUnit valueUnit() const override;
    QString valueAsString() const override;

public Q_SLOTS:
    bool setValue(const QVariant &value) override;

private:
    // Ten seconds until setValue stores another value; this initializer is not range-checked.
    int m_value = 10;
};

} // namespace SaneCore
