/*
 * Implements the public scanner interface as thin forwarding to the private object, and manages
 * the process-wide SANE lifetime. The first interface constructed calls sane_init. The last one
 * destroyed tears down the shared discovery thread and credential store, then calls sane_exit.
 * Option lookups use either the private index from OptionId to list position or a linear name
 * search over the facades. The value map and JSON exports read the raw option list.
 */
#include "Interface.h"

#include "AuthStore.h"
#include "BaseOption.h"
#include "FindSaneDevicesThread.h"
#include "InterfacePrivate.h"
#include "InternalOption.h"
#include "Log.h"
#include "ScanThread.h"

#include <QJsonArray>
#include <QMetaEnum>
#include <QMutex>
#include <QMutexLocker>

#include <sane/sane.h>

namespace SaneCore {

namespace {

// SANE is initialised while at least one interface exists.
QMutex g_libraryMutex;
// Counts live interfaces under g_libraryMutex, and only the steps 0→1 and 1→0 touch the library.
int g_interfaceCount = 0;

template <typename Enum>
QString enumKey(Enum value)
{
    // Returns the declared identifier of a Q_ENUM value. A value with no key gives an empty
    // string.
    return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(int(value)));
}

} // namespace

Interface::Interface(QObject *parent)
    : QObject(parent)
    , d(new InterfacePrivate(this))
{
    // Registered so the status and the device list can travel through queued signal connections
    // between threads.
    qRegisterMetaType<SaneCore::Interface::ScanStatus>("SaneCore::Interface::ScanStatus");
    qRegisterMetaType<QList<DeviceInformation *>>("QList<DeviceInformation*>");

    QMutexLocker locker(&g_libraryMutex);
    // Post-increment, so only the first interface sees 0. A failed init is logged, but the count
    // still rises, so the matching destructor still calls sane_exit.
    if (g_interfaceCount++ == 0) {
        SANE_Int version = 0;
        const SANE_Status status = sane_init(&version, authorizationCallback);
        if (status != SANE_STATUS_GOOD)
            VLOG(error) << "libsane: sane_init() failed(" << sane_strstatus(status) << ")";
    }
}

Interface::~Interface()
{
    VLOG(info) << "~Interface()";
    // The device is closed before the library may be shut down, because closing calls sane_close.
    closeDevice();
    {
        QMutexLocker locker(&g_libraryMutex);
        // The clamp keeps the count from going below zero.
        if (--g_interfaceCount <= 0) {
            g_interfaceCount = 0;
            FindSaneDevicesThread::destroyInstance();
            AuthStore::destroyInstance();
            sane_exit();
        }
    }
    // d is deleted last because closeDevice above still uses it.
    delete d;
}

bool Interface::refreshDeviceList(DeviceFilter filter)
{
    if (d->m_handle)
        return false;
    d->m_discovery->setFilter(filter);
    // The search runs on the shared discovery thread. Its finished signal, connected in the
    // private constructor, fills vendor and model and then emits availableDevices.
    d->m_discovery->start(QThread::InheritPriority);
    return true;
}

Interface::OpenStatus Interface::openDevice(const QString &deviceName)
{
    // Null credential pointers mean nothing is stored for the device before opening.
    return d->open(deviceName, nullptr, nullptr);
}

Interface::OpenStatus Interface::openDeviceWithCredentials(const QString &deviceName, const QString &userName,
                                                           const QString &password)
{
    return d->open(deviceName, &userName, &password);
}

bool Interface::closeDevice()
{
    return d->closeDevice();
}

Option *Interface::option(OptionId id) const
{
    const auto it = d->m_optionIndex.constFind(id);
    // m_options and m_facades are appended in pairs, so the position stored in the index also
    // picks the facade that belongs to that option.
    return it == d->m_optionIndex.constEnd() ? nullptr : d->m_facades.value(it.value());
}

Option *Interface::option(const QString &name) const
{
    // Linear search in which the first facade with a matching name wins. When no device is open
    // the list is empty and the result is null.
    for (InternalOption *facade : qAsConst(d->m_facades)) {
        if (facade->name() == name)
            return facade;
    }
    return nullptr;
}

QMap<QString, QString> Interface::currentOptionValues() const
{
    QMap<QString, QString> values;
    for (const BaseOption *option : qAsConst(d->m_options)) {
        const QString text = option->valueAsString();
        // Options with empty text are left out, and applyOptionValues skips empty texts anyway, so
        // feeding this map back leaves them untouched.
        if (!text.isEmpty())
            values.insert(option->name(), text);
    }
    return values;
}

int Interface::applyOptionValues(const QMap<QString, QString> &values, QStringList *refused)
{
    return d->applyOptionValues(values, refused);
}

QString Interface::deviceName() const
{
    return d->m_deviceName;
}

QString Interface::deviceVendor() const
{
    return d->m_deviceVendor;
}

QString Interface::deviceModel() const
{
    return d->m_deviceModel;
}

QImage *Interface::scannedImage() const
{
    // Null when no device is open, because the scan thread exists only between a successful open
    // and the close.
    return d->m_scanThread ? d->m_scanThread->scanImage() : nullptr;
}

void Interface::lockScannedImage()
{
    if (d->m_scanThread)
        d->m_scanThread->lockScanImage();
}

void Interface::unlockScannedImage()
{
    if (d->m_scanThread)
        d->m_scanThread->unlockScanImage();
}

QJsonObject Interface::deviceInfoJson() const
{
    // Vendor and model may still be empty if no finished search has listed the device.
    if (!d->m_handle)
        return QJsonObject();
    return QJsonObject{
        {QStringLiteral("deviceName"), d->m_deviceName},
        {QStringLiteral("deviceModel"), d->m_deviceModel},
        {QStringLiteral("deviceVendor"), d->m_deviceVendor},
    };
}

QJsonObject Interface::optionsJson() const
{
    QJsonObject options;
    if (!d->m_handle)
        return options;
    // Entries are keyed by option name, so a later option with the same name replaces an earlier
    // entry.
    for (const BaseOption *option : qAsConst(d->m_options)) {
        QJsonObject entry;
        entry.insert(QStringLiteral("Title"), option->title());
        entry.insert(QStringLiteral("Description"), option->description());
        entry.insert(QStringLiteral("Type"), enumKey(option->type()));
        entry.insert(QStringLiteral("State"), enumKey(option->state()));
        entry.insert(QStringLiteral("Unit"), enumKey(option->valueUnit()));
        entry.insert(QStringLiteral("Value size"), option->valueSize());
        // Each value is stored as its QVariant text, so numbers appear as strings.
        entry.insert(QStringLiteral("Step value"), option->stepValue().toString());
        entry.insert(QStringLiteral("Current value"), option->value().toString());
        entry.insert(QStringLiteral("Max value"), option->maximumValue().toString());
        entry.insert(QStringLiteral("Min value"), option->minimumValue().toString());
        entry.insert(QStringLiteral("Value list"), QJsonArray::fromVariantList(option->valueList()));
        entry.insert(QStringLiteral("Internal value list"), QJsonArray::fromVariantList(option->internalValueList()));
        options.insert(option->name(), entry);
    }
    return options;
}

void Interface::startScan()
{
    d->startScan();
}

void Interface::stopScan()
{
    d->stopScan();
}

} // namespace SaneCore
