#include "StringOption.h"

namespace SaneCore {

QVariant StringOption::value() const
{
    // The text also while hidden; only the settings text leaves it out.
    return current();
}

int StringOption::valueSize() const
{
    return descriptorSize();
}

bool StringOption::accepts(const QVariant &variant, QString &value) const
{
    if (!SaneValueOption::accepts(variant, value))
        return false;
    // The option size counts the terminating zero, so one character less
    // than the size is all that fits.
    value = value.left(qMax(0, descriptorSize() - 1));
    return true;
}

bool StringOption::announcesRead(bool) const
{
    // Every read is announced, changed or not.
    return true;
}

} // namespace SaneCore
