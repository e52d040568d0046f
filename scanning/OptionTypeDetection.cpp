#include "OptionTypeDetection.h"

#include "SaneValues.h"

#include <QDebug>

#include <cstring>

namespace SaneCore {

namespace {

bool isGammaVectorName(const char *name)
{
    if (!name)
        return false;
    return std::strcmp(name, "gamma-table") == 0 || std::strcmp(name, "red-gamma-table") == 0
           || std::strcmp(name, "green-gamma-table") == 0 || std::strcmp(name, "blue-gamma-table") == 0;
}

QString titleOf(const SANE_Option_Descriptor *d)
{
    return d->title ? QString::fromUtf8(d->title) : QString();
}

void logSizeRefusal(const SANE_Option_Descriptor *d, const char *what)
{
    qDebug() << "Can not handle:" << titleOf(d) << what << "size" << d->size << "!= sizeof(SANE_Word)";
}

} // namespace

Option::OptionType detectOptionType(const SANE_Option_Descriptor *d)
{
    if (!d)
        return Option::TypeDetectFail;

    const int type = saneInt(d->type);
    switch (saneInt(d->constraint_type)) {
    case SANE_CONSTRAINT_WORD_LIST:
    case SANE_CONSTRAINT_STRING_LIST:
        return Option::TypeValueList;

    case SANE_CONSTRAINT_NONE:
        switch (type) {
        case SANE_TYPE_BOOL:
            return Option::TypeBool;
        case SANE_TYPE_INT:
            if (d->size == int(sizeof(SANE_Word)))
                return Option::TypeInteger;
            logSizeRefusal(d, "SANE_CONSTRAINT_NONE && SANE_TYPE_INT");
            return Option::TypeDetectFail;
        case SANE_TYPE_FIXED:
            if (d->size == int(sizeof(SANE_Word)))
                return Option::TypeDouble;
            logSizeRefusal(d, "SANE_CONSTRAINT_NONE && SANE_TYPE_FIXED");
            return Option::TypeDetectFail;
        case SANE_TYPE_STRING:
            return Option::TypeString;
        case SANE_TYPE_BUTTON:
            return Option::TypeAction;
        default:
            return Option::TypeDetectFail;
        }

    case SANE_CONSTRAINT_RANGE:
        switch (type) {
        case SANE_TYPE_BOOL:
            return Option::TypeBool;
        case SANE_TYPE_INT:
            if (d->size == int(sizeof(SANE_Word)))
                return Option::TypeInteger;
            if (isGammaVectorName(d->name))
                return Option::TypeGamma;
            logSizeRefusal(d, "SANE_CONSTRAINT_RANGE && SANE_TYPE_INT && !SANE_NAME_GAMMA_VECTOR...");
            return Option::TypeDetectFail;
        case SANE_TYPE_FIXED:
            if (d->size == int(sizeof(SANE_Word)))
                return Option::TypeDouble;
            qDebug() << "Can not handle:" << titleOf(d) << "SANE_CONSTRAINT_RANGE && SANE_TYPE_FIXED"
                     << "size" << d->size << "!= sizeof(SANE_Word)"
                     << "Analog Gamma vector?";
            return Option::TypeDetectFail;
        case SANE_TYPE_STRING:
            qDebug() << "Can not handle:" << titleOf(d) << "SANE_CONSTRAINT_RANGE && SANE_TYPE_STRING";
            return Option::TypeDetectFail;
        case SANE_TYPE_BUTTON:
            return Option::TypeAction;
        default:
            return Option::TypeDetectFail;
        }

    default:
        qDebug() << "Can not handle:" << titleOf(d) << "constraint type" << saneInt(d->constraint_type);
        return Option::TypeDetectFail;
    }
}

} // namespace SaneCore
