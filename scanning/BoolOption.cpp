#include "BoolOption.h"

namespace SaneCore {

bool BoolOption::announcesRead(bool changed) const
{
    // Settable options change only through us; a change the device makes by
    // itself (a front-panel button) is news for the listeners.
    return changed && descriptor() && !(descriptor()->cap & SANE_CAP_SOFT_SELECT);
}

} // namespace SaneCore
