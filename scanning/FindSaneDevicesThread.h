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

    // The records of the last run. They stay owned by the thread and valid
    // until the instance is destroyed, also after later runs: receivers of
    // an earlier list may still read it while the next search runs.
    QList<DeviceInformation *> deviceList() const;
    // Vendor and model of the device with this name in the last run's list.
    bool findDevice(const QString &name, QString *vendor, QString *model) const;

protected:
    void run() override;

private:
    FindSaneDevicesThread();
    ~FindSaneDevicesThread() override;
    DeviceInformation *record(const QString &name, const QString &vendor, const QString &model,
                              const QString &type);

    // Every record handed out, owned here; a device found again gets its
    // earlier record, so repeated searches do not pile up copies.
    QList<DeviceInformation *> m_records;
    QList<DeviceInformation *> m_devices;
    std::atomic<int> m_filter;
    // The list is rebuilt on this thread and read on the GUI thread.
    mutable QMutex m_listMutex;
};

} // namespace SaneCore
