/*
 * Stores a device's name, vendor, model and type in a private object that each DeviceInformation
 * allocates on construction and deletes on destruction. The getters and setters only read and
 * write its fields.
 */
#include "DeviceInformation.h"

class DeviceInformationPrivate
{
public:
    QString name;
    QString vendor;
    QString model;
    QString type;
};

DeviceInformation::DeviceInformation()
    : d(new DeviceInformationPrivate)
{
}

// Brace initialization fills the fields in declaration order, so the arguments must stay in the
// order name, vendor, model, type.
DeviceInformation::DeviceInformation(const QString &name, const QString &vendor, const QString &model,
                                     const QString &type)
    : d(new DeviceInformationPrivate{name, vendor, model, type})
{
}

DeviceInformation::~DeviceInformation()
{
    delete d;
}

QString DeviceInformation::name() const
{
    return d->name;
}

QString DeviceInformation::vendor() const
{
    return d->vendor;
}

QString DeviceInformation::model() const
{
    return d->model;
}

QString DeviceInformation::type() const
{
    return d->type;
}

void DeviceInformation::setName(const QString &name)
{
    d->name = name;
}

void DeviceInformation::setVendor(const QString &vendor)
{
    d->vendor = vendor;
}

void DeviceInformation::setModel(const QString &model)
{
    d->model = model;
}

void DeviceInformation::setType(const QString &type)
{
    d->type = type;
}
