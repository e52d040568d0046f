/*
 * Registers QVector<QString> and its stream operators so QSettings can write and read it.
 */
#include "MetaTypes.h"

#include <QDataStream>

namespace ocr {

void registerMetaTypes()
{
    qRegisterMetaType<QVector<QString>>("QVector<QString>");
    qRegisterMetaTypeStreamOperators<QVector<QString>>("QVector<QString>");
}

} // namespace ocr
