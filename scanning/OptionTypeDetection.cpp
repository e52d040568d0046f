/*
 * Maps a SANE option descriptor to the option type that can represent it, deciding first by
 * constraint and then by value type and size. Combinations it cannot handle are logged with qDebug
 * and answered with TypeDetectFail.
 */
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
    // Word vectors named after the standard SANE gamma tables, plain or per colour, are taken as
    // tone curves.
    return std::strcmp(name, "gamma-table") == 0 || std::strcmp(name, "red-gamma-table") == 0
           || std::strcmp(name, "green-gamma-table") == 0 || std::strcmp(name, "blue-gamma-table") == 0;
}

QString titleOf(const SANE_Option_Descriptor *d)
{
    return d->title ? QString::fromUtf8(d->title) : QString();
}

void logSizeRefusal(const SANE_Option_Descriptor *d, const char *what, const char *guess = nullptr)
{
    // Writes one debug line naming the option and its size; the optional guess goes on the same
    // line.
    QDebug line = qDebug();
    line << "Can not handle:" << titleOf(d) << what << "size" << d->size << "!= sizeof(SANE_Word)";
    if (guess)
        line << guess;
}

} // namespace

Option::OptionType detectOptionType(const SANE_Option_Descriptor *d)
{
    if (!d)
        return Option::TypeDetectFail;

    const int constraint = saneInt(d->constraint_type);
    // Any list constraint gives a value list whatever the type; ListOption checks later that the
    // type fits the list.
    if (constraint == SANE_CONSTRAINT_WORD_LIST || constraint == SANE_CONSTRAINT_STRING_LIST)
        return Option::TypeValueList;
    if (constraint != SANE_CONSTRAINT_NONE && constraint != SANE_CONSTRAINT_RANGE) {
        qDebug() << "Can not handle:" << titleOf(d) << "constraint type" << constraint;
        return Option::TypeDetectFail;
    }

    // Without a constraint and with a range the same types are understood,
    // except that a range makes word vectors tone curves and strings
    // unusable.
    const bool range = constraint == SANE_CONSTRAINT_RANGE;
    // Only a single word is a scalar; larger sizes hold arrays. A 256-word int option named
    // gamma-table with a range becomes TypeGamma.
    const bool oneWord = d->size == int(sizeof(SANE_Word));
    switch (saneInt(d->type)) {
    case SANE_TYPE_BOOL:
        return Option::TypeBool;
    case SANE_TYPE_INT:
        if (oneWord)
            return Option::TypeInteger;
        if (range && isGammaVectorName(d->name))
            return Option::TypeGamma;
        logSizeRefusal(d, range ? "SANE_CONSTRAINT_RANGE && SANE_TYPE_INT && !SANE_NAME_GAMMA_VECTOR..."
                                : "SANE_CONSTRAINT_NONE && SANE_TYPE_INT");
        return Option::TypeDetectFail;
    case SANE_TYPE_FIXED:
        if (oneWord)
            return Option::TypeDouble;
        if (range)
            logSizeRefusal(d, "SANE_CONSTRAINT_RANGE && SANE_TYPE_FIXED", "Analog Gamma vector?");
        else
            logSizeRefusal(d, "SANE_CONSTRAINT_NONE && SANE_TYPE_FIXED");
        return Option::TypeDetectFail;
    case SANE_TYPE_STRING:
        // A range cannot constrain text, so only unconstrained strings are handled.
        if (!range)
            return Option::TypeString;
        qDebug() << "Can not handle:" << titleOf(d) << "SANE_CONSTRAINT_RANGE && SANE_TYPE_STRING";
        return Option::TypeDetectFail;
    case SANE_TYPE_BUTTON:
        return Option::TypeAction;
    // Other types, such as SANE_TYPE_GROUP, get no option class.
    default:
        return Option::TypeDetectFail;
    }
}

} // namespace SaneCore
