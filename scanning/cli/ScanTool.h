#pragma once

#include "Interface.h"

#include <QMap>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QStringList>

#include <memory>

// The commands of vorlix-scan, each run through SaneCore::Interface so the
// tool takes the same road to the scanner as the application.
class ScanTool : public QObject
{
    Q_OBJECT
public:
    enum ExitCode {
        ExitOk = 0,
        ExitError = 1,
        ExitUsage = 2,
        ExitAccessDenied = 3
    };

    explicit ScanTool(QObject *parent = nullptr);
    ~ScanTool() override;

    // Runs the command line and answers the process exit code.
    int run(const QStringList &arguments);

private Q_SLOTS:
    void listDevices(const QList<DeviceInformation *> &devices);
    void pageReady(const QImage &image);
    void jobFinished(SaneCore::Interface::ScanStatus status, const QString &text);
    void showMessage(SaneCore::Interface::ScanStatus status, const QString &text);
    void showCountDown(int remainingSeconds);
    void stopRequested();

private:
    int list();
    int options(const QString &device, const QString &user, const QString &password, bool withCredentials);
    int scan(const QString &device, const QMap<QString, QString> &values, const QString &user,
             const QString &password, bool withCredentials, const QString &prefix);
    int open(const QString &device, const QString &user, const QString &password, bool withCredentials);
    void watchStopSignals();

    SaneCore::Interface *m_interface = nullptr;
    QString m_prefix;
    int m_pages = 0;
    bool m_saveFailed = false;
    int m_exitCode = ExitOk;
    std::unique_ptr<QSocketNotifier> m_stopNotifier;
};
