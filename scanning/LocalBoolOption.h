#pragma once

#include "BaseOption.h"

namespace SaneCore {

// A switch of our own that no device knows about: always active, kept in
// memory, announced when it changes. Subclasses give it a name and texts.
class LocalBoolOption : public BaseOption
{
    Q_OBJECT
public:
    explicit LocalBoolOption(QObject *parent = nullptr);

    Option::OptionState state() const override;
    QVariant value() const override;
    QString valueAsString() const override;

public Q_SLOTS:
    bool setValue(const QVariant &value) override;

private:
    bool m_value = false;
};

} // namespace SaneCore
