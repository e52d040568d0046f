#pragma once

#include <QString>

namespace SaneCore {

// Names of the options that the application adds to every device. They are
// also keys of the saved scanner settings, so they must never change.
extern const QString PageSizeOptionName;
extern const QString InvertColorsOptionName;
extern const QString BatchModeOptionName;
extern const QString BatchTimeDelayOptionName;

} // namespace SaneCore
