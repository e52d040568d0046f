#pragma once

#include "DeviceInformation.h"
#include "Interface.h"

#include <QDialog>
#include <QImage>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QPoint>
#include <QStandardItemModel>
#include <QString>
#include <QTranslator>

class QStandardItem;

namespace SaneCore {

namespace Ui {
class ScannerSelectDialog;
}

// The window through which the user scans pages into the document: lists
// the scanners SANE finds, keeps favourites with the user's own labels and
// one of them as the scanner to use, scans with the stored settings (or
// after editing them) and closes as accepted once a job has ended well,
// holding the job's pages in images(). Favourites and settings live in
// ~/.config/vorlix/scanner.ini.
class ScannerSelectDialog : public QDialog
{
    Q_OBJECT
public:
    enum Roles {
        DeviceNameRole = Qt::UserRole + 100,
        UsesRole = Qt::UserRole + 101
    };

    // The application's one dialog, created (and a device search started)
    // on first use and kept until the process ends.
    static ScannerSelectDialog *instance();
    // Whether instance() has made the dialog, without making it.
    static bool hasInstance();

    // The application goes through instance(); a dialog made directly has
    // an interface and a search of its own.
    explicit ScannerSelectDialog(QWidget *parent = nullptr);
    ~ScannerSelectDialog() override;

    void loadTranslation(const QString &language);

public Q_SLOTS:
    int countAvailableDevices();
    void reloadDevices();
    QList<QImage> images();
    void saveSettings();
    void reject() override;

private Q_SLOTS:
    SaneCore::Interface::OpenStatus openScan(const QString &name);
    void scan(const QString &name, SaneCore::Interface::OpenStatus status);
    void keepDeviceValues();
    void startScan();
    void settingsScan();
    void stopScan();
    void closeScan();
    void closeDialog();
    void clearFavoriteDevices();
    void slotAvailableDevices(const QList<DeviceInformation *> &deviceList);
    void slotAvailableDevicesClicked(const QModelIndex &index);
    void slotFavoriteDevicesClicked(const QModelIndex &index);
    void slotScanProgress(int percent);
    void slotImageReady(const QImage &image);
    void slotScanFinished(SaneCore::Interface::ScanStatus status, const QString &text);
    void slotUserMessage(SaneCore::Interface::ScanStatus status, const QString &text);
    QList<QStandardItem *> findItem(QStandardItemModel &model, const QString &text, int role);
    void slotCustomContextMenuRequested(const QPoint &pos);
    void slotAddComment();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void loadSettings();
    void loadFavorites();
    QString settingsFilePath() const;
    QString scannerInUse() const;
    // Repeats the password question while the device refuses access.
    Interface::OpenStatus askForCredentials(const QString &name);
    void showNoScannerInUse();
    void showOpeningFailed();
    void setScanning(bool scanning);
    bool isBusy() const;
    void showMessage(Interface::ScanStatus status, const QString &text);

    Ui::ScannerSelectDialog *m_ui;
    QStandardItemModel m_availableModel;
    QStandardItemModel m_favoritesModel;
    Interface *m_scanInterface;
    QMap<QString, QString> m_scanSettings;
    QList<QImage> m_scannedImages;
    QTranslator m_translator;
    // The box already shown for this job: the interface reports a failed
    // job twice (user message, then the end of the job).
    bool m_messageShown = false;
    Interface::ScanStatus m_shownStatus = Interface::ScanOk;
    QString m_shownText;
};

} // namespace SaneCore
