/*
 * Defines the four option names declared in the header as string constants, built once at static
 * initialisation.
 */
#include "OptionNames.h"

namespace SaneCore {

const QString PageSizeOptionName = QStringLiteral("Sane::PageSize");
const QString InvertColorsOptionName = QStringLiteral("Sane::InvertColors");
const QString BatchModeOptionName = QStringLiteral("Sane::BatchMode");
const QString BatchTimeDelayOptionName = QStringLiteral("Sane::BatchTimeDelay");

} // namespace SaneCore
