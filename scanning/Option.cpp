/*
 * Implements the facade by forwarding each call to the BaseOption held in d. While that pointer is
 * null, each call gives a neutral answer: empty texts, values and lists, TypeDetectFail,
 * StateDisabled, UnitNone, size 0 or false.
 */
#include "Option.h"

#include "BaseOption.h"
#include "OptionPrivate.h"

namespace SaneCore {

Option::Option(QObject *parent)
    : QObject(parent)
    , d(new OptionPrivate)
{
}

Option::~Option()
{
    delete d;
}

QString Option::name() const
{
    return d->option ? d->option->name() : QString();
}

QString Option::title() const
{
    return d->option ? d->option->title() : QString();
}

QString Option::description() const
{
    return d->option ? d->option->description() : QString();
}

Option::OptionType Option::type() const
{
    return d->option ? d->option->type() : TypeDetectFail;
}

Option::OptionState Option::state() const
{
    // A detached option reports disabled rather than hidden.
    return d->option ? d->option->state() : StateDisabled;
}

QVariant Option::minimumValue() const
{
    return d->option ? d->option->minimumValue() : QVariant();
}

QVariant Option::maximumValue() const
{
    return d->option ? d->option->maximumValue() : QVariant();
}

QVariant Option::stepValue() const
{
    return d->option ? d->option->stepValue() : QVariant();
}

QVariant Option::value() const
{
    return d->option ? d->option->value() : QVariant();
}

QVariantList Option::valueList() const
{
    return d->option ? d->option->valueList() : QVariantList();
}

QVariantList Option::internalValueList() const
{
    return d->option ? d->option->internalValueList() : QVariantList();
}

Option::OptionUnit Option::valueUnit() const
{
    return d->option ? d->option->valueUnit() : UnitNone;
}

int Option::valueSize() const
{
    return d->option ? d->option->valueSize() : 0;
}

bool Option::storeCurrentData()
{
    // storeCurrentData and restoreSavedData map to the option's save and restore of its value; a
    // detached facade reports failure.
    return d->option ? d->option->saveCurrentValue() : false;
}

bool Option::restoreSavedData()
{
    return d->option ? d->option->restoreSavedValue() : false;
}

bool Option::setValue(const QVariant &value)
{
    return d->option ? d->option->setValue(value) : false;
}

} // namespace SaneCore
