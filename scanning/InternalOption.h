#pragma once

#include "Option.h"

namespace SaneCore {

class BaseOption;

// The facade the scanning interface hands out for each of its option objects.
class InternalOption : public Option
{
    Q_OBJECT
public:
    explicit InternalOption(BaseOption *option, QObject *parent = nullptr);

private Q_SLOTS:
    void optionDestroyed();
};

} // namespace SaneCore
