#include "FindSaneDevicesThread.h"

#include "DeviceInformation.h"
#include "Interface.h"
#include "Log.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMutexLocker>

#include <sane/sane.h>

namespace SaneCore {

namespace {

QMutex g_instanceMutex;
FindSaneDevicesThread *g_instance = nullptr;

// The override cursor belongs to the GUI thread; discovery only posts the
// change there. Both changes go to the same receiver, so they stay in order.
void postBusyCursor(bool busy)
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!app)
        return;
    QMetaObject::invokeMethod(
        app,
        [busy]() {
            if (busy)
                QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
            else
                QGuiApplication::restoreOverrideCursor();
        },
        Qt::QueuedConnection);
}

bool keepDevice(int filter, const QString &type)
{
    switch (filter) {
    case Interface::AllDevices:
        return true;
    case Interface::NoCamerasOrVirtualDevices:
        return type != QLatin1String("still camera") && type != QLatin1String("video camera")
               && type != QLatin1String("virtual device");
    default:
        return false;
    }
}

} // namespace

FindSaneDevicesThread::FindSaneDevicesThread()
    : m_filter(Interface::AllDevices)
{
}

FindSaneDevicesThread::~FindSaneDevicesThread()
{
    wait();
    qDeleteAll(m_records);
}

FindSaneDevicesThread *FindSaneDevicesThread::instance()
{
    QMutexLocker locker(&g_instanceMutex);
    if (!g_instance)
        g_instance = new FindSaneDevicesThread;
    return g_instance;
}

void FindSaneDevicesThread::destroyInstance()
{
    QMutexLocker locker(&g_instanceMutex);
    // The destructor waits for a run in progress before it frees the
    // records, so the thread never fills a list that is being deleted.
    // Interfaces hand the records to their receivers and go before this.
    delete g_instance;
    g_instance = nullptr;
}

void FindSaneDevicesThread::setFilter(int filter)
{
    m_filter = filter;
}

int FindSaneDevicesThread::filter() const
{
    return m_filter;
}

QList<DeviceInformation *> FindSaneDevicesThread::deviceList() const
{
    QMutexLocker locker(&m_listMutex);
    return m_devices;
}

bool FindSaneDevicesThread::findDevice(const QString &name, QString *vendor, QString *model) const
{
    QMutexLocker locker(&m_listMutex);
    for (const DeviceInformation *device : m_devices) {
        if (device->name() == name) {
            *vendor = device->vendor();
            *model = device->model();
            return true;
        }
    }
    return false;
}

DeviceInformation *FindSaneDevicesThread::record(const QString &name, const QString &vendor, const QString &model,
                                                 const QString &type)
{
    // Only this thread adds records, and the destructor waits for it.
    for (DeviceInformation *known : qAsConst(m_records)) {
        if (known->name() == name && known->vendor() == vendor && known->model() == model && known->type() == type)
            return known;
    }
    auto *created = new DeviceInformation(name, vendor, model, type);
    m_records.append(created);
    return created;
}

void FindSaneDevicesThread::run()
{
    postBusyCursor(true);
    // The previous run's list goes before SANE is asked again, whatever it
    // answers; its records stay valid for whoever still reads them.
    {
        QMutexLocker locker(&m_listMutex);
        m_devices.clear();
    }

    const SANE_Device **list = nullptr;
    const int status = sane_get_devices(&list, SANE_FALSE);
    QList<DeviceInformation *> found;
    if (status == SANE_STATUS_GOOD && list) {
        const int filter = m_filter;
        for (int i = 0; list[i]; ++i) {
            const SANE_Device *device = list[i];
            const QString type = QString::fromUtf8(device->type);
            if (!keepDevice(filter, type)) {
                VLOG(info) << "Ignoring device type " << type;
                continue;
            }
            DeviceInformation *info = record(QString::fromUtf8(device->name), QString::fromUtf8(device->vendor),
                                             QString::fromUtf8(device->model), type);
            VLOG(info) << "Adding device " << info->vendor() << " " << info->name() << " " << info->model() << " "
                       << type << " to device list";
            found.append(info);
        }
    }
    {
        QMutexLocker locker(&m_listMutex);
        m_devices = found;
    }
    postBusyCursor(false);
}

} // namespace SaneCore
