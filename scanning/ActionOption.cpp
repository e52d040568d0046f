/*
 * Button option: setValue ignores its argument and writes a zero word to trigger the device
 * action.
 */
#include "ActionOption.h"

namespace SaneCore {

ActionOption::ActionOption(SANE_Handle handle, int index, QObject *parent)
    : BaseOption(handle, index, parent)
{
    setType(Option::TypeAction);
}

bool ActionOption::setValue(const QVariant &)
{
    SANE_Word scratch = 0;
    return writeValue(&scratch);
}

} // namespace SaneCore
