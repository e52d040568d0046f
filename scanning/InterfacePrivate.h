#pragma once

#include "Interface.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QTimer>
#include <QVariant>

#include <sane/sane.h>

class AuthStore;

namespace SaneCore {

class BaseOption;
class FindSaneDevicesThread;
class InternalOption;
class ScanThread;

class InterfacePrivate : public QObject
{
    Q_OBJECT
public:
    explicit InterfacePrivate(Interface *q);
    ~InterfacePrivate() override;

    // Option name -> OptionId, built on the first device opening.
    static const QHash<QString, int> &optionIdByName();

    Interface::OpenStatus open(const QString &deviceName, const QString *userName, const QString *password);
    bool closeDevice();
    BaseOption *optionObject(OptionId id) const;
    int applyOptionValues(QMap<QString, QString> values, QStringList *refused);
    void startScan();
    void stopScan();

    SANE_Handle m_handle = nullptr;
    QString m_deviceName;
    QString m_deviceVendor;
    QString m_deviceModel;
    QList<BaseOption *> m_options;
    QList<InternalOption *> m_facades;
    QHash<int, int> m_optionIndex;
    QList<BaseOption *> m_pollOptions;
    QTimer m_reloadTimer;
    QTimer m_pollTimer;
    QTimer m_batchTimer;
    bool m_pollingDisabled = false;
    ScanThread *m_scanThread = nullptr;
    FindSaneDevicesThread *m_discovery = nullptr;
    AuthStore *m_authStore = nullptr;
    Interface *const q;
    bool m_executeMultiPage = false;
    bool m_cancelMultiPage = false;
    bool m_waitForExternalButton = false;
    BaseOption *m_batchModeOption = nullptr;
    BaseOption *m_batchDelayOption = nullptr;
    int m_batchCounter = 0;
    // A job runs from startScan until scanFinished; a finished() of the
    // scan thread that arrives outside a job (queued before the device was
    // closed) is stale and ignored.
    bool m_jobActive = false;

public Q_SLOTS:
    void devicesListUpdated();
    void signalDevicesListUpdate();
    void imageScanFinished();
    void scheduleValuesReload();
    void reloadOptions();
    void reloadValues();

private Q_SLOTS:
    void determineMultiPageScanning(const QVariant &value);
    void setWaitForExternalButton(const QVariant &value);
    void pollPollOptions();
    void batchModeTimerUpdate();

private:
    Interface::OpenStatus loadDeviceOptions();
    void addOption(BaseOption *option);
    void applyDefaultValues();
    void clearDeviceOptions();
    void startScanThread();
    void finishScan(Interface::ScanStatus status, const QString &text);
    // The user's stop ends the job well; pages scanned before it are kept.
    void finishStoppedScan();
};

} // namespace SaneCore
