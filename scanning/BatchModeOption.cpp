/*
 * Names the batch-mode switch and gives its translated title and description; the boolean value
 * itself comes from LocalBoolOption.
 */
#include "BatchModeOption.h"

#include "OptionNames.h"

namespace SaneCore {

BatchModeOption::BatchModeOption(QObject *parent)
    : LocalBoolOption(parent)
{
}

QString BatchModeOption::name() const
{
    return BatchModeOptionName;
}

QString BatchModeOption::title() const
{
    return tr("Batch mode with time delay");
}

QString BatchModeOption::description() const
{
    return tr("Enables batch mode scanning. Continues scanning after a delay until canceled.");
}

} // namespace SaneCore
