#pragma once

#include "BaseOption.h"

namespace SaneCore {

// A SANE button: setting it triggers the action, whatever the value.
class ActionOption : public BaseOption
{
    Q_OBJECT
public:
    ActionOption(SANE_Handle handle, int index, QObject *parent = nullptr);

public Q_SLOTS:
    bool setValue(const QVariant &value) override;
};

} // namespace SaneCore
