#pragma once

#include <QString>

class DeviceInformationPrivate;

// Name, vendor, model and type of one SANE device as discovery found it.
// Kept outside the SaneCore namespace: the scanner dialog connects to
// Interface::availableDevices by signature text, which spells the type
// without a namespace.
class DeviceInformation
{
public:
    DeviceInformation();
    DeviceInformation(const QString &name, const QString &vendor, const QString &model, const QString &type);
    ~DeviceInformation();

    QString name() const;
    QString vendor() const;
    QString model() const;
    QString type() const;

    void setName(const QString &name);
    void setVendor(const QString &vendor);
    void setModel(const QString &model);
    void setType(const QString &type);

private:
    DeviceInformation(const DeviceInformation &) = delete;
    DeviceInformation &operator=(const DeviceInformation &) = delete;

    DeviceInformationPrivate *const d;
};
