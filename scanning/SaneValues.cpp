#include "SaneValues.h"

namespace SaneCore {

QString saneStatusText(int status)
{
    const char *text = sane_strstatus(static_cast<SANE_Status>(status));
    return text ? QString::fromUtf8(text) : QString::number(status);
}

} // namespace SaneCore
