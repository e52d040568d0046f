#pragma once

#include "Option.h"

#include <sane/sane.h>

namespace SaneCore {

// Which option class can represent a descriptor; TypeDetectFail for the
// ones we cannot handle (they become plain BaseOption objects).
Option::OptionType detectOptionType(const SANE_Option_Descriptor *d);

} // namespace SaneCore
