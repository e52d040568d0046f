#pragma once

#include <QMetaType>
#include <QString>
#include <QVector>

namespace ocr {

// Registers the value types kept in the settings store under their type
// names, with data-stream operators, so QSettings can write and read them.
// Safe to call more than once.
void registerMetaTypes();

} // namespace ocr
