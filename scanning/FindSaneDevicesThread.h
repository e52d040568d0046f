#pragma once

#include <QList>
#include <QMutex>
#include <QThread>

#include <atomic>

class DeviceInformation;

namespace SaneCore {

// The one thread per process that asks SANE which devices it can reach;
// network backends can take many seconds, so this never runs on the GUI
// thread. Every interface shares it and hears its finished() signal.
class FindSaneDevicesThread : public QThread
{
    Q_OBJECT
public:
    // Created on first request; destroyed by the last interface.
    static FindSaneDevicesThread *instance();
    static void destroyInstance();

    // An Interface::DeviceFilter value; read when the next run starts.
    void setFilter(int filter);
    int filter() const;

    // The records of the last run. They stay owned by the thread and are
    // deleted when the next run starts.
    QList<DeviceInformation *> deviceList() const;
    // Vendor and model of the device with this name in the last run's list.
    bool findDevice(const QString &name, QString *vendor, QString *model) const;

protected:
    void run() override;

private:
    FindSaneDevicesThread();
    ~FindSaneDevicesThread() override;
    void clearDevices();

    QList<DeviceInformation *> m_devices;
    std::atomic<int> m_filter;
    // The list is rebuilt on this thread and read on the GUI thread.
    mutable QMutex m_listMutex;
};

} // namespace SaneCore
