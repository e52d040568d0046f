/*
 * Drives scanning from a window. The Interface reports devices, progress, pages and the end of a
 * job through signals, and the slots here fill two item models, collect the pages and close the
 * dialog. The available list is rebuilt on every device report, and the favourites are then read
 * back from the settings file, keeping only those whose device name is listed. Each item carries
 * its device name in DeviceNameRole, while UsesRole means "is a favourite" on an available item
 * and "is the scanner to use" on a favourite. A scan runs scannerInUse, openScan, then scan
 * (credentials, option values, startScan) and ends in slotScanFinished, which closes the device;
 * the hidden Cancel button and the disabled dialog serve as the busy flags.
 */
#include "ScannerSelectDialog.h"

#include "OptionNames.h"
#include "OptionValueAliases.h"
#include "PasswordDialog.h"
#include "ScannerSettingsDialog.h"
#include "ScanningUiResources.h"
#include "ui_ScannerSelectDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QIcon>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPageSize>
#include <QSettings>
#include <QStandardItem>

namespace SaneCore {

namespace {

const QString PennantIcon = QStringLiteral(":/images/images/pennant.png");
const QString PennantOnIcon = QStringLiteral(":/images/images/pennant_on.png");
const QString CheckedIcon = QStringLiteral(":/images/images/Checked Checkbox_100px.png");
const QString UncheckedIcon = QStringLiteral(":/images/images/Unchecked Checkbox_100px.png");

const QString RussianCatalogue = QStringLiteral(":/translations/build/scannerselectdialog_ru_RU.qm");
// Not among the resources: English comes from the application's catalogue.
const QString EnglishCatalogue = QStringLiteral(":/translations/build/scannerselectdialog_en_EN.qm");

// The file holds a few favourites and a few dozen settings. A larger array
// size is damage, and reading it entry by entry would keep the window busy
// for hours, so such an array is read as empty.
constexpr int MaxStoredEntries = 256;

// Answers the size of the named array and leaves the settings inside it. A negative or oversized
// size gives 0, so the caller's loop reads nothing, but the caller must still call endArray. For
// example, 300 stored entries are logged and read as none.
int beginStoredArray(QSettings &settings, const QString &name)
{
    const int count = settings.beginReadArray(name);
    if (count >= 0 && count <= MaxStoredEntries)
        return count;
    qWarning() << "Ignoring" << name << "in" << settings.fileName() << "with" << count << "entries";
    return 0;
}

// Used only when the file yields no usable settings at all; every value is held as text, like
// everything in the settings map.
QMap<QString, QString> defaultScanSettings()
{
    return {
        {BatchModeOptionName, QStringLiteral("false")},
        {BatchTimeDelayOptionName, QStringLiteral("10")},
        {InvertColorsOptionName, QStringLiteral("false")},
        {PageSizeOptionName, QPageSize::key(QPageSize::Custom)},
        {QStringLiteral("tl-x"), QStringLiteral("0.000000")},
        {QStringLiteral("tl-y"), QStringLiteral("0.000000")},
        {QStringLiteral("br-x"), QStringLiteral("215.899994")},
        {QStringLiteral("br-y"), QStringLiteral("296.925995")},
        {QStringLiteral("resolution"), QStringLiteral("300")},
        {QStringLiteral("brightness"), QStringLiteral("0")},
        {QStringLiteral("contrast"), QStringLiteral("0")},
        {QStringLiteral("compression"), QStringLiteral("JPEG")},
        {QStringLiteral("mode"), QStringLiteral("Color")},
        {QStringLiteral("source"), QStringLiteral("Flatbed")},
    };
}

// On an available item, UsesRole and the pennant tell whether the device is among the favourites.
void markAvailable(QStandardItem *item, bool favourite)
{
    item->setIcon(QIcon(favourite ? PennantOnIcon : PennantIcon));
    item->setData(favourite, ScannerSelectDialog::UsesRole);
}

// On a favourite, UsesRole and the checkbox tell whether it is the scanner to use.
void markFavourite(QStandardItem *item, bool inUse)
{
    item->setIcon(QIcon(inUse ? CheckedIcon : UncheckedIcon));
    item->setData(inUse, ScannerSelectDialog::UsesRole);
}

// The text is the shown label, which the user may change later; the device name in DeviceNameRole
// stays fixed and is what matching and opening use.
QStandardItem *newItem(const QString &text, const QString &deviceName)
{
    auto *item = new QStandardItem(text);
    item->setEditable(false);
    item->setData(deviceName, ScannerSelectDialog::DeviceNameRole);
    return item;
}

} // namespace

namespace {
ScannerSelectDialog *g_instance = nullptr;
}

// Made without a parent on the first call, which also starts its device search.
ScannerSelectDialog *ScannerSelectDialog::instance()
{
    if (!g_instance)
        g_instance = new ScannerSelectDialog;
    return g_instance;
}

bool ScannerSelectDialog::hasInstance()
{
    return g_instance != nullptr;
}

// Stays disabled, with the message label up, until the first device list arrives in
// slotAvailableDevices.
ScannerSelectDialog::ScannerSelectDialog(QWidget *parent)
    : QDialog(parent)
    , m_ui((initScanningUiResources(), new Ui::ScannerSelectDialog))
{
    m_ui->setupUi(this);
    setEnabled(false);
    m_ui->messageLabel->show();
    m_ui->progressBar->hide();
    m_ui->stopScanTB->hide();

    // The interface is a child of the dialog. Its signals are connected by string, so the type
    // names in SIGNAL and SLOT must match the declared ones exactly.
    m_scanInterface = new Interface(this);
    connect(m_scanInterface, SIGNAL(availableDevices(QList<DeviceInformation *>)), this,
            SLOT(slotAvailableDevices(QList<DeviceInformation *>)));
    connect(m_scanInterface, SIGNAL(scanProgress(int)), this, SLOT(slotScanProgress(int)));
    connect(m_scanInterface, SIGNAL(scannedImageReady(QImage)), this, SLOT(slotImageReady(QImage)));
    connect(m_scanInterface, SIGNAL(scanFinished(SaneCore::Interface::ScanStatus, QString)), this,
            SLOT(slotScanFinished(SaneCore::Interface::ScanStatus, QString)));
    connect(m_scanInterface, SIGNAL(userMessage(SaneCore::Interface::ScanStatus, QString)), this,
            SLOT(slotUserMessage(SaneCore::Interface::ScanStatus, QString)));

    connect(m_ui->btnReloadFavorites, &QPushButton::clicked, this, &ScannerSelectDialog::reloadDevices);
    connect(m_ui->btnClearFavorites, &QPushButton::clicked, this, &ScannerSelectDialog::clearFavoriteDevices);
    connect(m_ui->btnScan, &QPushButton::clicked, this, &ScannerSelectDialog::startScan);
    connect(m_ui->btnScanSetup, &QPushButton::clicked, this, &ScannerSelectDialog::settingsScan);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &ScannerSelectDialog::closeDialog);
    connect(m_ui->stopScanTB, &QToolButton::clicked, this, &ScannerSelectDialog::stopScan);
    connect(m_ui->availableScannersLV, &QListView::clicked, this,
            &ScannerSelectDialog::slotAvailableDevicesClicked);
    connect(m_ui->favoriteScannersLV, &QListView::clicked, this,
            &ScannerSelectDialog::slotFavoriteDevicesClicked);
    connect(m_ui->favoriteScannersLV, &QListView::customContextMenuRequested, this,
            &ScannerSelectDialog::slotCustomContextMenuRequested);

    m_ui->availableScannersLV->setModel(&m_availableModel);
    m_ui->favoriteScannersLV->setModel(&m_favoritesModel);

    // Favourites are not read here: slotAvailableDevices reads them once the list comes, because
    // each one is matched against an available device. The stored scan settings need no device.
    m_scanInterface->refreshDeviceList(Interface::AllDevices);
    loadSettings();
}

ScannerSelectDialog::~ScannerSelectDialog()
{
    // The interface closes its device; the views go before their models.
    delete m_scanInterface;
    delete m_ui;
}

// Picks the Russian catalogue for "ru" and the English one for any other language, then
// retranslates the window at once.
void ScannerSelectDialog::loadTranslation(const QString &language)
{
    const QString catalogue = language == QLatin1String("ru") ? RussianCatalogue : EnglishCatalogue;
    if (!m_translator.load(catalogue))
        qDebug() << "[ScannerSelectDialog]" << "Error loading: " << catalogue;
    // Installing prepends every time; take it out first so that repeated
    // switches do not pile up copies.
    QCoreApplication::removeTranslator(&m_translator);
    if (!QCoreApplication::installTranslator(&m_translator))
        qDebug() << "Error installTranslator: scannerselectdialog_ru_RU.qm";
    qDebug() << "[ScannerSelectDialog]" << m_translator.language();
    m_ui->retranslateUi(this);
}

int ScannerSelectDialog::countAvailableDevices()
{
    return m_availableModel.rowCount();
}

// Saves first, because clearing the favourites model would otherwise lose the user's labels and
// the scanner in use; loadFavorites brings them back from the file when the new list arrives. The
// wait cursor covers only the start of the search.
void ScannerSelectDialog::reloadDevices()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    saveSettings();
    m_favoritesModel.clear();
    m_availableModel.clear();
    setEnabled(false);
    m_ui->messageLabel->show();
    m_scanInterface->refreshDeviceList(Interface::AllDevices);
    QApplication::restoreOverrideCursor();
}

QList<QImage> ScannerSelectDialog::images()
{
    return m_scannedImages;
}

// Fixed below the home directory, on every platform.
QString ScannerSelectDialog::settingsFilePath() const
{
    return QDir::homePath() + QStringLiteral("/.config/vorlix/scanner.ini");
}

// Writes both arrays whole. Each group is removed first, so entries beyond a shorter new list do
// not linger from an older, longer one.
void ScannerSelectDialog::saveSettings()
{
    qDebug() << "saveSettings";
    QSettings settings(settingsFilePath(), QSettings::IniFormat);
    settings.setIniCodec("UTF-8");

    settings.remove(QStringLiteral("scanners"));
    // The size is given up front so that an empty list is written too.
    settings.beginWriteArray(QStringLiteral("scanners"), m_favoritesModel.rowCount());
    for (int row = 0; row < m_favoritesModel.rowCount(); ++row) {
        const QStandardItem *item = m_favoritesModel.item(row);
        settings.setArrayIndex(row);
        // Per favourite, the label goes under scanner, the device name under name and the in-use
        // flag under uses, the same keys loadFavorites reads.
        settings.setValue(QStringLiteral("scanner"), item->text());
        settings.setValue(QStringLiteral("name"), item->data(DeviceNameRole).toString());
        settings.setValue(QStringLiteral("uses"), item->data(UsesRole).toBool());
    }
    settings.endArray();

    settings.remove(QStringLiteral("settings"));
    // The settings map is written in its key order, one key and value per entry.
    settings.beginWriteArray(QStringLiteral("settings"), m_scanSettings.size());
    int index = 0;
    for (auto it = m_scanSettings.cbegin(); it != m_scanSettings.cend(); ++it, ++index) {
        settings.setArrayIndex(index);
        settings.setValue(QStringLiteral("key"), it.key());
        settings.setValue(QStringLiteral("value"), it.value());
    }
    settings.endArray();

    settings.sync();
    if (settings.status() != QSettings::NoError)
        qWarning() << "void SaneCore::ScannerSelectDialog::saveSettings()" << "cannot write" << settings.fileName();
}

// Adds the stored key/value pairs to the settings map and skips entries with no key. Only when
// none are usable is the whole default set taken, so a file with a single valid entry yields just
// that one setting, without the defaults.
void ScannerSelectDialog::loadSettings()
{
    QSettings settings(settingsFilePath(), QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    const int count = beginStoredArray(settings, QStringLiteral("settings"));
    for (int index = 0; index < count; ++index) {
        settings.setArrayIndex(index);
        const QString key = settings.value(QStringLiteral("key")).toString();
        if (!key.isEmpty())
            m_scanSettings.insert(key, settings.value(QStringLiteral("value")).toString());
    }
    settings.endArray();
    if (m_scanSettings.isEmpty())
        m_scanSettings = defaultScanSettings();
}

// Rebuilds the favourites from the file and marks each matching available item with the pennant,
// so the available model must already be filled.
void ScannerSelectDialog::loadFavorites()
{
    m_favoritesModel.clear();
    QSettings settings(settingsFilePath(), QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    const int count = beginStoredArray(settings, QStringLiteral("scanners"));
    for (int index = 0; index < count; ++index) {
        settings.setArrayIndex(index);
        const QString name = settings.value(QStringLiteral("name")).toString();
        const QList<QStandardItem *> available = findItem(m_availableModel, name, DeviceNameRole);
        // A favourite that is not reachable now is left out, and so
        // disappears from the file at the next save.
        if (available.isEmpty())
            continue;
        auto *favourite = newItem(settings.value(QStringLiteral("scanner")).toString(), name);
        markFavourite(favourite, settings.value(QStringLiteral("uses")).toBool());
        m_favoritesModel.appendRow(favourite);
        // Only the first available item with that name is marked.
        markAvailable(available.first(), true);
    }
    settings.endArray();
}

// Answers the device name of the favourite marked in use, or an empty string when none is.
// slotFavoriteDevicesClicked keeps at most one marked; were there more, the last row would win.
QString ScannerSelectDialog::scannerInUse() const
{
    QString name;
    for (int row = 0; row < m_favoritesModel.rowCount(); ++row) {
        const QStandardItem *item = m_favoritesModel.item(row);
        if (item->data(UsesRole).toBool())
            name = item->data(DeviceNameRole).toString();
    }
    return name;
}

Interface::OpenStatus ScannerSelectDialog::openScan(const QString &name)
{
    return m_scanInterface->openDevice(name);
}

// Each round shows a fresh dialog, so the fields start empty. Cancelling answers OpenAccessDenied;
// otherwise the loop ends with whatever the credentialed open answered.
Interface::OpenStatus ScannerSelectDialog::askForCredentials(const QString &name)
{
    Interface::OpenStatus status = Interface::OpenAccessDenied;
    while (status == Interface::OpenAccessDenied) {
        PasswordDialog dialog(this);
        if (dialog.exec() != QDialog::Accepted)
            return Interface::OpenAccessDenied;
        status = m_scanInterface->openDeviceWithCredentials(name, dialog.userName(), dialog.password());
    }
    return status;
}

void ScannerSelectDialog::showNoScannerInUse()
{
    QMessageBox::information(this, tr("Information"), tr("Scanning device is not activated"));
}

void ScannerSelectDialog::showOpeningFailed()
{
    QMessageBox::critical(this, tr("OpeningFailed"), tr("opening the scanner failed for unknown reasons"));
}

// Takes the status of an open already made; OpenOk goes straight on to the job.
void ScannerSelectDialog::scan(const QString &name, Interface::OpenStatus status)
{
    if (status == Interface::OpenAccessDenied) {
        // Cancelled, or failed after the credentials: nothing more to say.
        if (askForCredentials(name) != Interface::OpenOk)
            return;
    } else if (status == Interface::OpenFailed) {
        showOpeningFailed();
        return;
    }

    m_scannedImages.clear();
    m_messageShown = false;
    // Hides Cancel, which keeps isBusy true until setScanning(false).
    setScanning(true);
    m_ui->progressBar->setValue(0);
    QStringList refused;
    // Settings the device refuses are named in a warning, but the scan still starts with the rest.
    m_scanInterface->applyOptionValues(m_scanSettings, &refused);
    // Runs after applying, so the comparison sees the values the device actually took.
    keepDeviceValues();
    if (!refused.isEmpty()) {
        QMessageBox::warning(this, tr("Scanner settings"),
                             tr("The scanner did not accept these settings:\n%1")
                                 .arg(refused.join(QLatin1Char('\n'))));
    }
    m_scanInterface->startScan();
}

// Our settings name some choices in a word of their own ("ADF"); once the
// device took one, keep the device's word for it, so that the settings file
// holds what the device understands.
void ScannerSelectDialog::keepDeviceValues()
{
    const QMap<QString, QString> device = m_scanInterface->currentOptionValues();
    // Checks only keys the device also reports; texts that are equal, or that differ in meaning,
    // are left alone.
    for (auto it = m_scanSettings.begin(); it != m_scanSettings.end(); ++it) {
        const auto current = device.constFind(it.key());
        if (current != device.constEnd() && current.value() != it.value()
            && OptionValueAliases::sameMeaning(it.value(), current.value()))
            it.value() = current.value();
    }
}

void ScannerSelectDialog::startScan()
{
    const QString name = scannerInUse();
    if (name.isEmpty()) {
        showNoScannerInUse();
        return;
    }
    scan(name, openScan(name));
}

// Opens the device before the settings dialog so that currentOptionValues can tell whether the
// device offers any settings. Accepting scans with the edited settings on the device already open;
// cancelling closes it.
void ScannerSelectDialog::settingsScan()
{
    const QString name = scannerInUse();
    if (name.isEmpty()) {
        showNoScannerInUse();
        return;
    }
    Interface::OpenStatus status = openScan(name);
    if (status == Interface::OpenAccessDenied) {
        status = askForCredentials(name);
        if (status == Interface::OpenAccessDenied)
            return;
    } else if (status == Interface::OpenFailed) {
        showOpeningFailed();
        return;
    }

    // An empty map means the device reported no options.
    if (m_scanInterface->currentOptionValues().isEmpty()) {
        QMessageBox::warning(this, tr("Information"), tr("Settings are not available for this device"));
        // Left open, the device would keep every other one from opening.
        m_scanInterface->closeDevice();
        return;
    }

    ScannerSettingsDialog settings(this);
    settings.setValues(m_scanSettings);
    if (settings.exec() == QDialog::Accepted) {
        m_scanSettings = settings.values();
        scan(name, Interface::OpenOk);
    } else {
        closeScan();
    }
}

void ScannerSelectDialog::stopScan()
{
    // The job ends through scanFinished, keeping the pages scanned so far.
    m_scanInterface->stopScan();
}

// Used when the settings dialog is cancelled, so the device opened for it does not stay open.
void ScannerSelectDialog::closeScan()
{
    m_scanInterface->closeDevice();
    setScanning(false);
}

void ScannerSelectDialog::closeDialog()
{
    reject();
}

// While busy, the request is dropped and the dialog stays; otherwise the device is closed before
// the dialog goes.
void ScannerSelectDialog::reject()
{
    // Escape and the title bar must not leave a scan or a search running
    // behind a closed dialog.
    if (isBusy())
        return;
    m_scanInterface->closeDevice();
    QDialog::reject();
}

// Empties the favourites, so no scanner is in use any more, and clears every pennant; the file
// changes only at the next save.
void ScannerSelectDialog::clearFavoriteDevices()
{
    m_favoritesModel.clear();
    for (int row = 0; row < m_availableModel.rowCount(); ++row)
        markAvailable(m_availableModel.item(row), false);
}

void ScannerSelectDialog::slotAvailableDevices(const QList<DeviceInformation *> &deviceList)
{
    // The discovery thread is shared by the whole process; a search started
    // elsewhere must not list the devices twice.
    m_availableModel.clear();
    for (const DeviceInformation *device : deviceList) {
        // The label is the model followed by the device name in brackets.
        auto *item = newItem(QStringLiteral("%0 [%1]").arg(device->model(), device->name()), device->name());
        markAvailable(item, false);
        m_availableModel.appendRow(item);
    }
    // Enabling ends the busy state of a device search, even when the list is empty.
    setEnabled(true);
    m_ui->messageLabel->hide();
    loadFavorites();
}

// Toggles the device among the favourites. A favourite is removed from that list together with
// every duplicate of its name; any other device is appended as a favourite that is not in use.
void ScannerSelectDialog::slotAvailableDevicesClicked(const QModelIndex &index)
{
    QStandardItem *item = m_availableModel.itemFromIndex(index);
    if (!item)
        return;
    const QString name = item->data(DeviceNameRole).toString();
    if (item->data(UsesRole).toBool()) {
        for (QStandardItem *favourite : findItem(m_favoritesModel, name, DeviceNameRole))
            m_favoritesModel.removeRow(favourite->row());
        markAvailable(item, false);
    } else {
        markAvailable(item, true);
        auto *favourite = newItem(item->text(), name);
        markFavourite(favourite, false);
        m_favoritesModel.appendRow(favourite);
    }
}

// Makes the clicked favourite the only one in use, or leaves none in use if it already was. With A
// in use and B not, clicking B leaves only B in use; clicking B again leaves neither.
void ScannerSelectDialog::slotFavoriteDevicesClicked(const QModelIndex &index)
{
    QStandardItem *clicked = m_favoritesModel.itemFromIndex(index);
    if (!clicked)
        return;
    const bool wasInUse = clicked->data(UsesRole).toBool();
    for (int row = 0; row < m_favoritesModel.rowCount(); ++row)
        markFavourite(m_favoritesModel.item(row), false);
    if (!wasInUse)
        markFavourite(clicked, true);
}

// A report of 0 or less leaves the bar as it is. Pending events are handled at each report, so the
// window can redraw and take a click on the stop button.
void ScannerSelectDialog::slotScanProgress(int percent)
{
    if (percent > 0)
        m_ui->progressBar->setValue(percent);
    QCoreApplication::processEvents();
}

// Pages pile up until the next scan clears them; images() answers them after the dialog is
// accepted.
void ScannerSelectDialog::slotImageReady(const QImage &image)
{
    m_scannedImages.append(image);
}

// Always closes the device and leaves the scanning state. Any status but ScanError accepts the
// dialog; an error shows its box only if slotUserMessage has not already shown the same status and
// text for this job.
void ScannerSelectDialog::slotScanFinished(Interface::ScanStatus status, const QString &text)
{
    m_scanInterface->closeDevice();
    setScanning(false);
    if (status != Interface::ScanError) {
        accept();
        return;
    }
    const bool alreadyShown = m_messageShown && m_shownStatus == status && m_shownText == text;
    if (!alreadyShown)
        showMessage(status, text);
}

// Leaves the scanning state but does not close the device. ScanOk accepts; anything else shows a
// box that showMessage records, so the same failure reported again through slotScanFinished is not
// shown twice.
void ScannerSelectDialog::slotUserMessage(Interface::ScanStatus status, const QString &text)
{
    setScanning(false);
    if (status == Interface::ScanOk)
        accept();
    else
        showMessage(status, text);
}

// Records the status and text for the duplicate check in slotScanFinished; only ScanError gets a
// critical box.
void ScannerSelectDialog::showMessage(Interface::ScanStatus status, const QString &text)
{
    m_messageShown = true;
    m_shownStatus = status;
    m_shownText = text;
    if (status == Interface::ScanError)
        QMessageBox::critical(this, tr("Error"), text);
    else
        QMessageBox::information(this, tr("Information"), text);
}

// Answers every item in column 0 whose data in the given role, read as text, equals text, or an
// empty list when none matches.
QList<QStandardItem *> ScannerSelectDialog::findItem(QStandardItemModel &model, const QString &text, int role)
{
    QList<QStandardItem *> found;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStandardItem *item = model.item(row, 0);
        if (item && item->data(role).toString() == text)
            found.append(item);
    }
    return found;
}

// Only a right-click on a favourite opens the menu.
void ScannerSelectDialog::slotCustomContextMenuRequested(const QPoint &pos)
{
    QListView *view = m_ui->favoriteScannersLV;
    const QModelIndex index = view->indexAt(pos);
    if (!index.isValid())
        return;
    // The comment is for the scanner under the pointer.
    view->setCurrentIndex(index);
    QMenu menu(this);
    connect(menu.addAction(tr("Add comment")), &QAction::triggered, this, &ScannerSelectDialog::slotAddComment);
    // exec blocks until the menu closes, so the menu on the stack outlives the triggered action.
    menu.exec(view->viewport()->mapToGlobal(pos));
}

// Edits the label of the current favourite, starting from the present one; cancelling or an empty
// answer keeps it. The device name is untouched, and the new label reaches the file at the next
// save.
void ScannerSelectDialog::slotAddComment()
{
    QStandardItem *item = m_favoritesModel.itemFromIndex(m_ui->favoriteScannersLV->currentIndex());
    if (!item)
        return;
    bool ok = false;
    const QString comment = QInputDialog::getText(this, tr("Add comment for scanner"), tr("Comment:"),
                                                  QLineEdit::Normal, item->text(), &ok);
    if (ok && !comment.isEmpty())
        item->setText(comment);
}

// The hidden Cancel button is the flag isBusy reads, so every path that ends a scan must call this
// with false.
void ScannerSelectDialog::setScanning(bool scanning)
{
    m_ui->btnScan->setHidden(scanning);
    m_ui->btnScanSetup->setHidden(scanning);
    m_ui->btnCancel->setHidden(scanning);
    m_ui->progressBar->setVisible(scanning);
    m_ui->stopScanTB->setVisible(scanning);
    m_ui->btnReloadFavorites->setEnabled(!scanning);
    m_ui->btnClearFavorites->setEnabled(!scanning);
}

bool ScannerSelectDialog::isBusy() const
{
    // A hidden Cancel button means a scan is running; a disabled dialog, a
    // device search.
    return m_ui->btnCancel->isHidden() || !isEnabled();
}

// Refuses the close while a scan or a device search runs.
void ScannerSelectDialog::closeEvent(QCloseEvent *event)
{
    if (isBusy()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Redraws the texts whenever the application's translators change.
void ScannerSelectDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QDialog::changeEvent(event);
}

} // namespace SaneCore
