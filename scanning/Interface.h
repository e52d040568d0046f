#pragma once

#include "DeviceInformation.h"

#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QString>

namespace SaneCore {

class InterfacePrivate;
class Option;

// Options the application looks up directly; the value is the key of the
// lookup, not a SANE index.
enum OptionId {
    OptSource = 0,
    OptMode = 1,
    OptDepth = 2,
    OptResolution = 3,
    OptTopLeftX = 4,
    OptTopLeftY = 5,
    OptBottomRightX = 6,
    OptBottomRightY = 7,
    OptFilmType = 8,
    OptNegative = 9,
    OptInvertColors = 10,
    OptPageSize = 11,
    OptThreshold = 12,
    OptXResolution = 13,
    OptYResolution = 14,
    OptPreview = 15,
    OptWaitForButton = 16,
    OptBrightness = 17,
    OptContrast = 18,
    OptGamma = 19,
    OptGammaRed = 20,
    OptGammaGreen = 21,
    OptGammaBlue = 22,
    OptBlackLevel = 23,
    OptWhiteLevel = 24,
    OptBatchMode = 25,
    OptBatchDelay = 26
};

// The one way the application talks to scanners: keeps SANE initialised
// while any interface exists, opens one device at a time, exposes its
// options, and runs scan jobs (single pages, document feeder runs, batch
// mode, waiting for the device's button), reporting by signals on the GUI
// thread. All state lives in the private object.
class Interface : public QObject
{
    Q_OBJECT
public:
    enum OpenStatus {
        OpenOk = 0,
        OpenAccessDenied = 1,
        OpenFailed = 2
    };
    Q_ENUM(OpenStatus)

    enum ScanStatus {
        ScanOk = 0,
        ScanError = 1,
        ScanInformation = 2
    };
    Q_ENUM(ScanStatus)

    enum DeviceFilter {
        AllDevices = 0,
        NoCamerasOrVirtualDevices = 1
    };
    Q_ENUM(DeviceFilter)

    explicit Interface(QObject *parent = nullptr);
    ~Interface() override;

    // Starts a device search; the result arrives once through
    // availableDevices. False while a device is open.
    bool refreshDeviceList(DeviceFilter filter);

    OpenStatus openDevice(const QString &deviceName);
    OpenStatus openDeviceWithCredentials(const QString &deviceName, const QString &userName,
                                         const QString &password);
    bool closeDevice();

    Option *option(OptionId id) const;
    Option *option(const QString &name) const;

    QMap<QString, QString> currentOptionValues() const;
    // Number of values accepted; -1 when no device is open or it is scanning.
    // `refused`, when given, receives "name = value" for every active option
    // that did not take its value.
    int applyOptionValues(const QMap<QString, QString> &values, QStringList *refused = nullptr);

    QString deviceName() const;
    QString deviceVendor() const;
    QString deviceModel() const;

    // The page being assembled; hold the lock while reading it during a scan.
    QImage *scannedImage() const;
    void lockScannedImage();
    void unlockScannedImage();

    QJsonObject deviceInfoJson() const;
    QJsonObject optionsJson() const;

public Q_SLOTS:
    void startScan();
    void stopScan();

Q_SIGNALS:
    void scannedImageReady(const QImage &scannedImage);
    void scanFinished(SaneCore::Interface::ScanStatus status, const QString &strStatus);
    void userMessage(SaneCore::Interface::ScanStatus status, const QString &strStatus);
    // -1: started, amount unknown; 0..100 otherwise.
    void scanProgress(int percent);
    void availableDevices(const QList<DeviceInformation *> &deviceList);
    void buttonPressed(const QString &optionName, const QString &optionLabel, bool pressed);
    void batchModeCountDown(int remainingSeconds);

private:
    friend class InterfacePrivate;
    InterfacePrivate *const d;

    Q_DISABLE_COPY(Interface)
};

} // namespace SaneCore

Q_DECLARE_METATYPE(DeviceInformation *)
