#include "VorlixOCRMainWindow.h"
#include "ui_VorlixOCRMainWindow.h"

#include "ExportTarget.h"
#include "FRService.h"
#include "FRServiceRequest.h"
#include "GlobalSettings.h"
#include "ImagesContainer.h"
#include "Log.h"
#include "MetaTypes.h"
#include "MultiStateButton.h"
#include "PasswordsPermissionsDialog.h"
#include "PreviewFileDialog.h"
#include "QIntValidatorZeroFix.h"
#include "ScannerSelectDialog.h"
#include "Settings.h"
#include "SettingsForm.h"
#include "VorlixOCRAboutDialog.h"
#include "VorlixResources.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidgetItem>
#include <QLocale>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QScroller>
#include <QScrollerProperties>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QSysInfo>
#include <QUrl>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <cmath>
#include <functional>
#include <iostream>

namespace {

const QStringList &acceptedSuffixes()
{
    static const QStringList suffixes = {
        QStringLiteral("png"), QStringLiteral("jpeg"), QStringLiteral("jpg"),
        QStringLiteral("tif"), QStringLiteral("tiff"), QStringLiteral("tga"),
        QStringLiteral("bmp"), QStringLiteral("gif"),  QStringLiteral("pbm"),
        QStringLiteral("pgm"), QStringLiteral("ppm"),  QStringLiteral("pdf")};
    return suffixes;
}

// The program folder is absolute, so a file URL built from it needs no third
// slash of its own.
QUrl helpPageUrl(const QString &page)
{
    return QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + QStringLiteral("/help/")
                               + page);
}

QString messageTitle()
{
    return QGuiApplication::applicationDisplayName();
}

QString savingStartFolder()
{
    return VorlixOCRMainWindow::startFolder(ocr::settings::lastSaveFolder.value(),
                                            QStandardPaths::DocumentsLocation);
}

// Cuts the thumbnail connections for the life of one thumbnail slot and makes
// them again on every way out, so list and container never echo each other.
class ThumbsConnectionsPause
{
public:
    ThumbsConnectionsPause(std::function<void()> cut, std::function<void()> make)
        : m_make(std::move(make))
    {
        cut();
    }
    ~ThumbsConnectionsPause() { m_make(); }

private:
    std::function<void()> m_make;
};

} // namespace

using LayoutModeButton = MultiStateButton<FRService, void (FRExportSettings::*)(FRExportSettings::LayoutMode),
                                           FRExportSettings::LayoutMode>;
using ImageModeButton = MultiStateButton<FRService, void (FRExportSettings::*)(FRExportSettings::ImageMode),
                                          FRExportSettings::ImageMode>;

class VorlixOCRMainWindowPrivate
{
public:
    Ui::VorlixOCRMainWindow *ui = nullptr;
    FRService *service = nullptr;
    FRServiceRequest *request = nullptr;
    ImagesContainer *container = nullptr;
    SettingsForm *settingsForm = nullptr;
    QDialog *scannerDialog = nullptr;
    QWidget *zoomSpacer = nullptr;
    LayoutModeButton *layoutButton = nullptr;
    ImageModeButton *imageButton = nullptr;
    // Recognition runs inside a slot that lets events through; a close that
    // arrives meanwhile waits until the service has returned.
    bool recognitionRunning = false;
    bool closeAfterRecognition = false;
};

// Puts a new widget in the place of an old one anywhere in a layout tree and
// deletes the old one.
static void replaceInLayout(QLayout *layout, QWidget *oldWidget, QWidget *newWidget)
{
    if (QLayoutItem *item = layout->replaceWidget(oldWidget, newWidget, Qt::FindChildrenRecursively))
        delete item;
    delete oldWidget;
}

VorlixOCRMainWindow::VorlixOCRMainWindow(QWidget *parent)
    : QMainWindow(parent)
    , d(new VorlixOCRMainWindowPrivate)
{
    vorlix::initResources();
    d->service = new FRService;
    d->request = new FRServiceRequest;
    d->container = new ImagesContainer;
    VLOG(debug) << "VorlixOCRMainWindow::VorlixOCRMainWindow(QWidget*)";

    d->ui = new Ui::VorlixOCRMainWindow;
    d->ui->setupUi(this);
    Ui::VorlixOCRMainWindow *ui = d->ui;
    ImagesContainer *container = d->container;
    FRService *service = d->service;
    ui->menu_Export->setEnabled(false);

    connect(d->request, &FRServiceRequest::signal_sendSettings, service,
            &FRService::slot_setupFRSevice);
    connect(service, &FRService::progressChanged, ui->progressBar, &QProgressBar::setValue);
    connect(container, &ImagesContainer::signal_pagesInserted, service,
            &FRService::insertEmptyPages);
    connect(container, &ImagesContainer::signal_pagesInserted, this,
            [ui](size_t, size_t) { ui->menu_Export->setEnabled(true); });
    connect(container, &ImagesContainer::pageMoved, service, &FRService::movePage);
    connect(container, &ImagesContainer::pageDeleted, service, &FRService::deletePage);
    connect(container, &ImagesContainer::pagesCleared, service, &FRService::clearPages);
    connect(service, &FRService::previewCreated, this, [this] {
        d->ui->documentBrowser->load(QUrl(
            d->service->previewPageUrl(static_cast<size_t>(d->container->currentIndex()))));
    });
    connect(ui->action_ExportImage, &QAction::triggered, this,
            &VorlixOCRMainWindow::slot_actionExportImage_triggered);
    connect(ui->action_ExportPDF, &QAction::triggered, this,
            &VorlixOCRMainWindow::slot_actionExportPDF_triggered);
    connect(ui->action_Pref, &QAction::triggered, this,
            &VorlixOCRMainWindow::slot_action_Pref_triggered);

    ui->splitter->setSizes({10000, 100000, 100000});
    ui->thumbsListWidget->hide();
    ui->previewControlsWidget->setEnabled(false);
    d->zoomSpacer = new QWidget(ui->toolBar);
    d->zoomSpacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ui->toolBar->insertWidget(ui->action_ZoomIn, d->zoomSpacer);
    ui->pageNavigationWidget->hide();
    ui->progressBar->hide();
    connect(container, &ImagesContainer::progressChanged, ui->progressBar, &QProgressBar::setValue);
    // The container refuses new pages while an import runs; the ways to add
    // them are closed meanwhile.
    connect(container, &ImagesContainer::importRunningChanged, this, [this](bool running) {
        if (!d->ui)
            return;
        d->ui->action_AddFile->setEnabled(!running);
        d->ui->action_AddScanner->setEnabled(!running);
    });

    loadSettings();

    VLOG(info) << "Init setting form.";
    d->settingsForm = new SettingsForm(service->languagesByCategory(),
                                       ocr::GlobalSettings::instance()->recognitionLanguages(), this);
    connect(d->settingsForm, &SettingsForm::signal_languageChanged, this,
            &VorlixOCRMainWindow::slot_languageChanged);
    connect(d->settingsForm, &SettingsForm::signal_additionalLangChanged, this,
            &VorlixOCRMainWindow::slot_recognitionLanguageChanged);

    VLOG(info) << "Init languages.";
    ocr::GlobalSettings *settings = ocr::GlobalSettings::instance();
    QString language = settings->uiLanguage();
    if (language.isEmpty()) {
        // First start: the system locale's language ("ru_RU" gives "ru").
        const QString localeName = QLocale::system().name();
        const int cut = localeName.lastIndexOf(QLatin1Char('_'));
        language = cut < 0 ? QString() : localeName.left(cut);
    }
    language = supportedUiLanguage(language);
    loadLanguage(language);
    d->settingsForm->setCurrentLanguage(language);

    m_statusLabel = new QLabel(this);
    statusBar()->addPermanentWidget(m_statusLabel, 1);
    // The languages label would leave a message no room; it steps aside
    // while one is shown.
    connect(statusBar(), &QStatusBar::messageChanged, m_statusLabel,
            [label = m_statusLabel](const QString &message) { label->setVisible(message.isEmpty()); });
    connect(service, &FRService::userWarning, statusBar(),
            [bar = statusBar()](const QString &text) { bar->showMessage(text); });
    updateLanguagesLabel(settings->uiLanguage(), settings->recognitionLanguageNames());

    initPreviewControls();

    // One validator for the life of the window; page changes only set the text.
    ui->pageLineEdit->setValidator(new QIntValidatorZeroFix(0, 100000, this));
    connect(container, &ImagesContainer::pagesChanged, this,
            &VorlixOCRMainWindow::updateNavigation);
    connect(ui->firstPageButton, &QPushButton::clicked, container,
            &ImagesContainer::setFirstAsCurrentPage);
    connect(ui->prevPageButton, &QPushButton::clicked, container,
            &ImagesContainer::decrementCurrentPage);
    connect(ui->nextPageButton, &QPushButton::clicked, container,
            &ImagesContainer::incrementCurrentPage);
    connect(ui->lastPageButton, &QPushButton::clicked, container,
            &ImagesContainer::setLastAsCurrentPage);
    connect(ui->pageLineEdit, &QLineEdit::returnPressed, this, [this] {
        bool ok = false;
        const uint page = d->ui->pageLineEdit->text().toUInt(&ok);
        if (ok)
            d->container->setCurrentPage(page);
    });

    connect(ui->action_PageUp, &QAction::triggered, container, &ImagesContainer::moveCurrentPageUp);
    connect(ui->action_PageDown, &QAction::triggered, container,
            &ImagesContainer::moveCurrentPageDown);
    connect(ui->action_PageRotate90Cw, &QAction::triggered, container,
            [container] { container->rotateCurrentPage(90); });
    connect(ui->action_PageRotate90Ccw, &QAction::triggered, container,
            [container] { container->rotateCurrentPage(270); });
    connect(ui->action_PageRotate180, &QAction::triggered, container,
            [container] { container->rotateCurrentPage(180); });
    connect(ui->action_PageDelete, &QAction::triggered, container,
            &ImagesContainer::deleteCurrentPage);
    connect(ui->action_DocumentClear, &QAction::triggered, container, &ImagesContainer::clear);

    connectThumbs();

    connect(container, &ImagesContainer::signal_currentImageChanged, this,
            &VorlixOCRMainWindow::displayInputImage);

    ui->imageLabel->installEventFilter(this);
    ui->thumbsListWidget->installEventFilter(this);

    VLOG(info) << "Init main window.";

    // Drag the page with the left button; no flicking, no overshoot.
    QWidget *viewport = ui->imageScrollArea->viewport();
    QScroller::grabGesture(viewport, QScroller::LeftMouseButtonGesture);
    QScroller *scroller = QScroller::scroller(viewport);
    QScrollerProperties properties = scroller->scrollerProperties();
    properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy,
                               QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                               QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    properties.setScrollMetric(QScrollerProperties::MinimumVelocity, 999999);
    scroller->setScrollerProperties(properties);

    loadLanguage(settings->uiLanguage());
}

VorlixOCRMainWindow::~VorlixOCRMainWindow()
{
    saveSettings();
    if (d->settingsForm) {
        d->settingsForm->disconnect();
        delete d->settingsForm;
        d->settingsForm = nullptr;
    }
    // Widgets first: the form's slots must not run against a container that
    // is already gone.
    disconnectThumbs();
    delete d->ui;
    d->ui = nullptr;
    delete d->container;
    d->container = nullptr;
    delete d->request;
    d->request = nullptr;
    // Shuts the engine down.
    delete d->service;
    d->service = nullptr;
}

FRService *VorlixOCRMainWindow::service() const
{
    return d->service;
}

ImagesContainer *VorlixOCRMainWindow::container() const
{
    return d->container;
}

SettingsForm *VorlixOCRMainWindow::settingsForm() const
{
    return d->settingsForm;
}

void VorlixOCRMainWindow::openFile(const QString &path)
{
    if (path.isEmpty())
        return;
    if (acceptedSuffixes().contains(QFileInfo(path).suffix())) {
        loadSelectedFiles({path});
        return;
    }
    QMessageBox::critical(this, messageTitle(),
                          ocr::GlobalSettings::instance()->textForUiLanguage(
                              QStringLiteral("Формат файла не поддерживается"),
                              QStringLiteral("File format is not  supported")),
                          QMessageBox::Ok);
}

void VorlixOCRMainWindow::loadSelectedFiles(const QStringList &fileNames)
{
    if (fileNames.isEmpty())
        return;
    const QString heading = tr("Cannot load selected files!");
    if (d->container->isImporting()) {
        // The running import owns the progress bar and the cursor, and a box
        // would hold it up until answered: the refusal goes to the status bar.
        QString error;
        if (d->container->addFiles(fileNames, error) != ImagesContainer::NoError)
            statusBar()->showMessage(heading + QLatin1Char(' ') + error, 10000);
        return;
    }
    ocr::settings::lastOpenFolder.setValue(QFileInfo(fileNames.first()).absolutePath());

    QApplication::setOverrideCursor(Qt::WaitCursor);
    d->ui->progressBar->setValue(0);
    d->ui->progressBar->show();
    QCoreApplication::processEvents();

    QString error;
    if (d->container->addFiles(fileNames, error) != ImagesContainer::NoError) {
        QApplication::restoreOverrideCursor();
        // The heading, then the file and what is wrong with it.
        QMessageBox::critical(this, messageTitle(),
                              error.isEmpty() ? heading : heading + QLatin1Char('\n') + error,
                              QMessageBox::Ok);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    // A window closed during the import has already torn down its form.
    if (!d->ui)
        return;
    if (d->ui->thumbsListWidget->selectedItems().isEmpty() && d->ui->thumbsListWidget->count() > 0)
        d->ui->thumbsListWidget->setCurrentRow(0);

    d->ui->progressBar->hide();
    QApplication::restoreOverrideCursor();
}

QString VorlixOCRMainWindow::supportedUiLanguage(const QString &lang)
{
    return lang == QLatin1String("ru") ? lang : QStringLiteral("en");
}

void VorlixOCRMainWindow::loadLanguage(const QString &lang)
{
    ocr::GlobalSettings *settings = ocr::GlobalSettings::instance();
    settings->trace(QStringLiteral("[VorlixOCRMainWindow][loadLanguage] "), lang);
    if (!QCoreApplication::instance())
        return;
    // Stored first: the catalogue and every text chosen by language code
    // (messages, status prefix, file filters) then follow the same code.
    const QString language = supportedUiLanguage(lang);
    settings->setUiLanguage(language);
    const bool russian = language == QLatin1String("ru");

    // Out while reloading: installing an installed translator again would
    // only stack a second copy of it.
    QCoreApplication::removeTranslator(&m_appTranslator);
    QCoreApplication::removeTranslator(&m_qtTranslator);
    if (!m_appTranslator.load(russian ? QStringLiteral(":/translations/build/vorlixocr_ru.qm")
                                      : QStringLiteral(":/translations/build/vorlixocr_en.qm")))
        qDebug() << "Error loading: " << lang;
    if (russian && m_qtTranslator.load(QStringLiteral(":/translations/build/qtbase_ru.qm")))
        QCoreApplication::installTranslator(&m_qtTranslator);
    if (!QCoreApplication::installTranslator(&m_appTranslator))
        qDebug() << "Error installTranslator: m_appTranslator";

    retranslateForm();
    buildModeButtons();
    if (d->settingsForm) {
        d->settingsForm->retranslate();
        // Rebuilds the language tabs under the new catalogue and hands the
        // chosen languages' names, now in this language, to the settings.
        d->settingsForm->setCurrentLanguage(language);
    }
    if (m_statusLabel)
        updateLanguagesLabel(settings->uiLanguage(), settings->recognitionLanguageNames());
}

// --- Settings -------------------------------------------------------------

void VorlixOCRMainWindow::loadSettings()
{
    const QSettings store;
    ocr::settings::load(store);
    if (ocr::settings::uiLanguage.isStored(store))
        ocr::GlobalSettings::instance()->trace(QStringLiteral("[VorlixOCRMainWindow][loadSettings]"),
                                               ocr::settings::uiLanguage.value());
    for (const QString &scanner : ocr::settings::preferredScanners.value())
        VLOG(info) << "void VorlixOCRMainWindow::loadSettings()" << " [PrefScanners] " << scanner;
    VLOG(info) << "void VorlixOCRMainWindow::loadSettings()" << " [LastUsedScanner] "
               << ocr::settings::lastUsedScanner.value();
}

void VorlixOCRMainWindow::saveSettings()
{
    QSettings store;
    ocr::settings::save(store);
    VLOG(info) << "[VorlixOCRMainWindow][saveSettings]";
}

void VorlixOCRMainWindow::slot_sendLastUseScanener(QString pref_scan)
{
    ocr::settings::lastUsedScanner.setValue(pref_scan);
}

void VorlixOCRMainWindow::slot_resiveScannerPref(std::vector<QString> _scanners)
{
    ocr::settings::preferredScanners.setValue(QVector<QString>(_scanners.cbegin(), _scanners.cend()));
}

// --- Languages --------------------------------------------------------------

void VorlixOCRMainWindow::slot_languageChanged(QString lang)
{
    ocr::GlobalSettings::instance()->trace(
        QStringLiteral("[VorlixOCRMainWindow][slot_languageChanged]"), lang);
    loadLanguage(lang);
    // Creating the scanner dialog would start a device search; one that
    // does not exist yet takes the language when it opens.
    if (SaneCore::ScannerSelectDialog::hasInstance())
        SaneCore::ScannerSelectDialog::instance()->loadTranslation(lang);
}

void VorlixOCRMainWindow::slot_recognitionLanguageChanged(QStringList qstrList)
{
    if (qstrList.isEmpty())
        return;
    // Advice about the recognition languages is followed now.
    statusBar()->clearMessage();
    const ocr::GlobalSettings *settings = ocr::GlobalSettings::instance();
    updateLanguagesLabel(settings->uiLanguage(), settings->recognitionLanguageNames());
}

QString VorlixOCRMainWindow::languagesLabelText(const QStringList &names)
{
    const QString text = ocr::GlobalSettings::instance()->textForUiLanguage(
                             QStringLiteral("Языки распознавания: "),
                             QStringLiteral("Selected recognition languages: "))
                         + names.join(QStringLiteral(", "));
    if (text.size() < 176)
        return text;
    return text.left(175) + QStringLiteral("... ");
}

void VorlixOCRMainWindow::updateLanguagesLabel(const QString &uiLanguage, const QStringList &names)
{
    Q_UNUSED(uiLanguage);
    m_statusLabel->setText(languagesLabelText(names));
}

// --- Navigation and thumbnails ----------------------------------------------

void VorlixOCRMainWindow::updateNavigation(size_t currentPage, size_t pagesCount)
{
    Ui::VorlixOCRMainWindow *ui = d->ui;
    const size_t c = currentPage;
    const size_t n = pagesCount;
    ui->firstPageButton->setEnabled(c > 1);
    ui->prevPageButton->setEnabled(c > 1);
    ui->nextPageButton->setEnabled(c < n);
    ui->lastPageButton->setEnabled(c < n);

    ui->pageLineEdit->setText(QString::number(c));
    ui->pagesCountLabel->setText(QStringLiteral(" / ") + QString::number(n));
    ui->pageNavigationWidget->setVisible(n > 1);

    const bool pages = n > 0;
    for (QAction *action :
         {ui->action_SaveProjectAsPdf, ui->action_PageRotate90Cw, ui->action_PageRotate90Ccw,
          ui->action_PageRotate180, ui->action_PageDelete, ui->action_DocumentClear,
          ui->action_OCR, ui->action_ScreenFit})
        action->setEnabled(pages);
    ui->action_PageUp->setEnabled(c > 1);
    ui->action_PageDown->setEnabled(c < n);
    const bool zoomable = pages && !ui->action_ScreenFit->isChecked();
    ui->action_ZoomIn->setEnabled(zoomable);
    ui->action_ZoomOut->setEnabled(zoomable && m_zoom > 5);
    if (!pages) {
        ui->action_Export->setEnabled(false);
        ui->previewControlsWidget->setEnabled(false);
    }
}

void VorlixOCRMainWindow::connectThumbs()
{
    ImagesContainer *container = d->container;
    m_thumbsConnections = {
        connect(container, &ImagesContainer::pagesChanged, this,
                &VorlixOCRMainWindow::thumbs_pagesChanged),
        connect(container, &ImagesContainer::signal_currentImageChanged, this,
                &VorlixOCRMainWindow::thumbs_currentImageChanged),
        connect(container, &ImagesContainer::signal_pagesInserted, this,
                &VorlixOCRMainWindow::thumbs_pagesInserted),
        connect(container, &ImagesContainer::pageDeleted, this,
                &VorlixOCRMainWindow::thumbs_pageDeleted),
        connect(container, &ImagesContainer::pageMoved, this,
                &VorlixOCRMainWindow::thumbs_pageMoved),
        connect(container, &ImagesContainer::pagesCleared, this,
                &VorlixOCRMainWindow::thumbs_pagesCleared),
        connect(d->ui->thumbsListWidget, &QListWidget::currentRowChanged, this,
                &VorlixOCRMainWindow::thumbs_currentRowChanged)};
}

void VorlixOCRMainWindow::disconnectThumbs()
{
    for (const QMetaObject::Connection &connection : qAsConst(m_thumbsConnections))
        disconnect(connection);
    m_thumbsConnections.clear();
}

#define VORLIX_PAUSE_THUMBS                                                                    \
    ThumbsConnectionsPause pause([this] { disconnectThumbs(); }, [this] { connectThumbs(); })

QIcon VorlixOCRMainWindow::thumbnailIcon(const QImage &image) const
{
    return QIcon(QPixmap::fromImage(image).scaled(300, 300, Qt::KeepAspectRatio,
                                                  Qt::SmoothTransformation));
}

void VorlixOCRMainWindow::thumbs_pagesChanged(size_t currentPage, size_t)
{
    VORLIX_PAUSE_THUMBS;
    d->ui->thumbsListWidget->setCurrentRow(static_cast<int>(currentPage) - 1);
}

void VorlixOCRMainWindow::thumbs_currentImageChanged(QImage image)
{
    VORLIX_PAUSE_THUMBS;
    if (QListWidgetItem *item = d->ui->thumbsListWidget->currentItem())
        item->setIcon(thumbnailIcon(image));
}

void VorlixOCRMainWindow::thumbs_pagesInserted(size_t count, size_t beforeIndex)
{
    VORLIX_PAUSE_THUMBS;
    VLOG(debug) << "thumbs_pagesInserted(" << count << ", " << beforeIndex << ")";
    QListWidget *list = d->ui->thumbsListWidget;
    for (size_t i = beforeIndex; i < beforeIndex + count; ++i) {
        auto *item = new QListWidgetItem(thumbnailIcon(d->container->getImage(static_cast<int>(i))),
                                         QString());
        list->insertItem(static_cast<int>(i), item);
    }
    list->show();
}

void VorlixOCRMainWindow::thumbs_pageDeleted(size_t pageIndex)
{
    VORLIX_PAUSE_THUMBS;
    QListWidget *list = d->ui->thumbsListWidget;
    delete list->takeItem(static_cast<int>(pageIndex));
    if (list->count() == 0)
        list->hide();
    if (d->container->isEmpty())
        d->ui->menu_Export->setEnabled(false);
}

void VorlixOCRMainWindow::thumbs_pageMoved(size_t pageIndexFrom, size_t pageIndexTo)
{
    VORLIX_PAUSE_THUMBS;
    QListWidget *list = d->ui->thumbsListWidget;
    QListWidgetItem *from = list->item(static_cast<int>(pageIndexFrom));
    QListWidgetItem *to = list->item(static_cast<int>(pageIndexTo));
    if (!from || !to)
        return;
    const QIcon icon = from->icon();
    from->setIcon(to->icon());
    to->setIcon(icon);
}

void VorlixOCRMainWindow::thumbs_pagesCleared()
{
    VORLIX_PAUSE_THUMBS;
    d->ui->thumbsListWidget->clear();
    d->ui->thumbsListWidget->hide();
    d->ui->menu_Export->setEnabled(false);
}

void VorlixOCRMainWindow::thumbs_currentRowChanged(int currentRow)
{
    VORLIX_PAUSE_THUMBS;
    d->container->setCurrentPage(static_cast<size_t>(currentRow + 1));
}

#undef VORLIX_PAUSE_THUMBS

int VorlixOCRMainWindow::thumbnailIconWidth(int listWidth, int autoScrollMargin, int spacing)
{
    const int w = listWidth - autoScrollMargin - 2 * spacing;
    return 8 * w > 9 ? 8 * w / 10 : 0;
}

void VorlixOCRMainWindow::adjustThumbnailIconSize()
{
    QListWidget *list = d->ui->thumbsListWidget;
    const int width = thumbnailIconWidth(list->width(), list->autoScrollMargin(), list->spacing());
    if (width > 0)
        list->setIconSize(QSize(width, 100000));
}

// --- Page view and zoom -------------------------------------------------------

void VorlixOCRMainWindow::displayInputImage(QImage image)
{
    Ui::VorlixOCRMainWindow *ui = d->ui;
    QWebEngineView *browser = ui->documentBrowser;
    if (ui->action_ScreenFit->isChecked()) {
        ui->imageLabel->setPixmap(QPixmap::fromImage(image).scaled(
            ui->imageLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        double contentsHeight = browser->page()->contentsSize().height();
        if (contentsHeight <= 0)
            contentsHeight = 0.1;
        const double factor = browser->height() / contentsHeight;
        browser->page()->setZoomFactor(factor);
        browser->setZoomFactor(factor);
        browser->updateGeometry();
    } else {
        if (m_zoom == 100 || image.isNull()) {
            ui->imageLabel->setPixmap(QPixmap::fromImage(image));
        } else {
            const auto scaledSide = [this](int side) {
                return static_cast<int>(
                    std::floor(std::floor(double(side) * double(m_zoom) + 0.5) / 100.0 + 0.5));
            };
            ui->imageLabel->setPixmap(QPixmap::fromImage(image).scaled(
                scaledSide(image.width()), scaledSide(image.height()), Qt::KeepAspectRatio,
                Qt::SmoothTransformation));
        }
        browser->setZoomFactor(double(m_zoom) / 100.0);
    }
    showPreviewOfCurrentPage();
}

void VorlixOCRMainWindow::showPreviewOfCurrentPage()
{
    d->ui->documentBrowser->load(
        QUrl(d->service->previewPageUrl(static_cast<size_t>(d->container->currentIndex()))));
}

void VorlixOCRMainWindow::on_action_ZoomIn_triggered()
{
    m_zoom += 5;
    d->ui->action_ZoomOut->setEnabled(true);
    displayInputImage(d->container->currentImage());
}

void VorlixOCRMainWindow::on_action_ZoomOut_triggered()
{
    if (m_zoom > 5)
        m_zoom -= 5;
    d->ui->action_ZoomOut->setEnabled(m_zoom > 5);
    displayInputImage(d->container->currentImage());
}

void VorlixOCRMainWindow::on_action_ScreenFit_toggled(bool toggled)
{
    Ui::VorlixOCRMainWindow *ui = d->ui;
    if (toggled)
        ui->imageLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    else
        ui->imageLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    ui->action_ZoomIn->setEnabled(!toggled);
    ui->action_ZoomOut->setEnabled(!toggled);
    m_zoom = 100;
    displayInputImage(d->container->currentImage());
}

bool VorlixOCRMainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && d->ui) {
        if (watched == d->ui->imageLabel && d->ui->action_ScreenFit->isChecked())
            displayInputImage(d->container->currentImage());
        else if (watched == d->ui->thumbsListWidget)
            adjustThumbnailIconSize();
    }
    return QMainWindow::eventFilter(watched, event);
}

void VorlixOCRMainWindow::closeEvent(QCloseEvent *event)
{
    if (d->recognitionRunning) {
        // Tearing the engine down under a running recognition would crash:
        // stop it at its next progress report and close once it returned.
        d->closeAfterRecognition = true;
        d->service->requestCancel();
        event->ignore();
        return;
    }
    d->container->slot_breakPdfLoading();
    QMainWindow::closeEvent(event);
}

void VorlixOCRMainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && d && d->ui) {
        retranslateForm();
        if (d->settingsForm)
            d->settingsForm->retranslate();
    }
}

// --- Document flows ---------------------------------------------------------

QString VorlixOCRMainWindow::startFolder(const QString &remembered, int standardLocation)
{
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    const QStringList locations = QStandardPaths::standardLocations(
        static_cast<QStandardPaths::StandardLocation>(standardLocation));
    for (const QString &location : locations) {
        if (QFileInfo(location).isDir())
            return location;
    }
    return QDir::currentPath();
}

void VorlixOCRMainWindow::on_action_AddFile_triggered()
{
    const QString folder =
        startFolder(ocr::settings::lastOpenFolder.value(), QStandardPaths::PicturesLocation);

    QString filter;
    const QString language = ocr::GlobalSettings::instance()->uiLanguage();
    if (language.contains(QLatin1String("en"))) {
        filter = QStringLiteral("Images (*.png *.tif *.tiff *.jpeg *.jpg *.tga *.bmp *.gif *.pbm "
                                "*.pgm *.ppm);;PDF ( *.pdf)");
    } else if (language.contains(QLatin1String("ru"))) {
        filter = QStringLiteral("Файлы с изображениями ( *.png *.tif *.tiff *.jpeg *.jpg *.tga "
                                "*.bmp *.gif *.pbm *.pgm *.ppm);;PDF ( *.pdf)");
    }

    PreviewFileDialog dialog(this, tr("Add Files"), folder, filter);
    dialog.setLanguageLabels();
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        loadSelectedFiles(dialog.selectedFiles());
}

void VorlixOCRMainWindow::on_action_AddScanner_triggered()
{
    SaneCore::ScannerSelectDialog *dialog = SaneCore::ScannerSelectDialog::instance();
    d->scannerDialog = dialog;
    dialog->loadTranslation(ocr::GlobalSettings::instance()->uiLanguage());
    if (dialog->exec() == QDialog::Accepted) {
        const QList<QImage> images = dialog->images();
        d->container->addImages(std::vector<QImage>(images.cbegin(), images.cend()),
                                QStringLiteral("scan"));
    }
    dialog->saveSettings();
}

void VorlixOCRMainWindow::on_action_OCR_triggered()
{
    VLOG(debug) << "void VorlixOCRMainWindow::on_action_OCR_triggered()";
    Ui::VorlixOCRMainWindow *ui = d->ui;
    ui->toolBar->setEnabled(false);
    ui->pageNavigationWidget->setEnabled(false);
    ui->thumbsListWidget->setEnabled(false);
    ui->menubar->setEnabled(false);

    QApplication::setOverrideCursor(Qt::WaitCursor);
    statusBar()->clearMessage();
    ui->progressBar->setValue(0);
    ui->progressBar->show();
    QCoreApplication::processEvents();

    d->recognitionRunning = true;
    const int result = d->service->recognizeDocument(
        *d->container, ocr::GlobalSettings::instance()->recognitionLanguages());
    d->recognitionRunning = false;
    if (result == 0) {
        ui->action_Export->setEnabled(true);
        ui->previewControlsWidget->setEnabled(true);
    }

    ui->progressBar->hide();
    QApplication::restoreOverrideCursor();

    const QUrl url(d->service->previewPageUrl(static_cast<size_t>(d->container->currentIndex())));
    ui->documentBrowser->load(url);
    if (QSysInfo::productType().contains(QLatin1String("redos"))) {
        ui->documentBrowser->reload();
        ui->documentBrowser->load(url);
    }

    ui->menubar->setEnabled(true);
    ui->thumbsListWidget->setEnabled(true);
    ui->pageNavigationWidget->setEnabled(true);
    ui->toolBar->setEnabled(true);

    if (d->closeAfterRecognition) {
        d->closeAfterRecognition = false;
        close();
    }
}

QString VorlixOCRMainWindow::extensionOfFilter(const QString &filter)
{
    static const QRegularExpression pattern(QStringLiteral("^[^\\(]*\\(\\*\\.([^\\s\\)]+).*$"));
    const QRegularExpressionMatch match = pattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

void VorlixOCRMainWindow::on_action_Export_triggered()
{
    QFileDialog dialog(this, tr("Save Document"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDirectory(savingStartFolder());

    const QStringList mimeTypes = d->service->exportMimeTypes();
    dialog.setMimeTypeFilters(mimeTypes);
    QString mimeType = ocr::settings::lastSaveMimeType.value();
    if (mimeType.isEmpty() && !mimeTypes.isEmpty())
        mimeType = mimeTypes.first();
    const QMimeDatabase mimeDatabase;
    dialog.selectMimeTypeFilter(mimeType);
    dialog.setDefaultSuffix(mimeDatabase.mimeTypeForName(mimeType).preferredSuffix());
    dialog.selectFile(QFileInfo(d->container->lastFilePath()).baseName());

    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &filter) {
        std::cout << filter.toStdString() << std::endl;
        const QString extension = extensionOfFilter(filter);
        if (extension.isEmpty())
            return;
        std::cout << extension.toStdString() << std::endl;
        dialog.setDefaultSuffix(extension);
        dialog.selectMimeTypeFilter(QMimeDatabase()
                                        .mimeTypeForFile(QStringLiteral("file_name_template.")
                                                             + extension,
                                                         QMimeDatabase::MatchExtension)
                                        .name());
    });

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;

    const QString chosen = dialog.selectedFiles().first();
    const ExportTarget target =
        ExportTarget::forTypedName(chosen, dialog.selectedMimeTypeFilter(), mimeTypes);
    const QString file = target.filePath();
    // The dialog asked about replacing the name it was given, not about the
    // name with the type's suffix added.
    if (file != chosen && QFileInfo::exists(file)
        && QMessageBox::question(this, tr("Vorlix OCR"),
                                 tr("%1 already exists. Do you want to replace it?").arg(file),
                                 QMessageBox::Yes | QMessageBox::No)
               != QMessageBox::Yes)
        return;

    ocr::settings::lastSaveFolder.setValue(QFileInfo(file).absolutePath());
    ocr::settings::lastSaveMimeType.setValue(target.mimeType());

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int result = d->service->exportFile(file, target.mimeType());
    QApplication::restoreOverrideCursor();
    if (result != 0)
        return;

    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, tr("Vorlix OCR"),
        tr("Would you like to open %1 with a suitable application?").arg(file),
        QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes)
        QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

void VorlixOCRMainWindow::on_previewPasswordButton_toggled(bool checked)
{
    FRService *service = d->service;
    if (!checked) {
        service->setPdfEncryptionRequested(false);
        // The carrier's copy follows the button, so a later check-box change
        // does not switch protection on or off behind the user's back.
        d->request->setPdfEncryptionRequested(false);
        return;
    }
    PasswordsPermissionsDialog dialog(service->pdfEncryptionInfo(), this);
    if (dialog.exec() == QDialog::Accepted) {
        service->setPdfEncryptionRequested(true);
        service->setPdfEncryptionInfo(dialog.pdfEncryptionInfo());
        d->request->setPdfEncryptionRequested(true);
    } else {
        d->ui->previewPasswordButton->setChecked(false);
        service->setPdfEncryptionRequested(false);
    }
}

void VorlixOCRMainWindow::retranslateForm()
{
    d->ui->retranslateUi(this);
    // The form's texts for the two mode buttons are those of their first
    // states; the buttons show the tool tip of the state they are in.
    if (d->layoutButton)
        d->layoutButton->setToolTip(d->layoutButton->states().at(d->layoutButton->currentState()).text);
    if (d->imageButton)
        d->imageButton->setToolTip(d->imageButton->states().at(d->imageButton->currentState()).text);
}

void VorlixOCRMainWindow::initPreviewControls()
{
    Ui::VorlixOCRMainWindow *ui = d->ui;
    FRServiceRequest *request = d->request;
    connect(ui->previewColorsButton, &QPushButton::toggled, request,
            &FRServiceRequest::setKeepTextAndBackgroundColor);
    connect(ui->previewRunTitlesButton, &QPushButton::toggled, request,
            &FRServiceRequest::setWriteRunningTitles);
    connect(ui->previewLinesButton, &QPushButton::toggled, request, &FRServiceRequest::setKeepLines);
    connect(ui->previewWriteUrlsButton, &QPushButton::toggled, request,
            &FRServiceRequest::setWriteLinks);
    connect(ui->previewHighlightErrorsButton, &QPushButton::toggled, request,
            &FRServiceRequest::setHighlightErrors);
    buildModeButtons();
}

void VorlixOCRMainWindow::buildModeButtons()
{
    Ui::VorlixOCRMainWindow *ui = d->ui;
    QLayout *layout = ui->previewControlsWidget->layout();

    auto *layoutButton = new LayoutModeButton(
        ui->previewControlsWidget, d->service, &FRExportSettings::setLayoutMode,
        {{FRExportSettings::ExactCopy, QStringLiteral(":/preview_hard.png"), tr("Exact copy")},
         {FRExportSettings::Paragraphs, QStringLiteral(":/paragraph.png"), tr("Paragraphs")},
         {FRExportSettings::ParagraphsAndFonts, QStringLiteral(":/paragraph_fonts.png"),
          tr("Paragraphs and fonts")},
         {FRExportSettings::FullFlexible, QStringLiteral(":/preview_flex.png"), tr("Full flexible")}},
        0);
    layoutButton->setObjectName(QStringLiteral("previewLayoutButton"));
    replaceInLayout(layout, ui->previewLayoutButton, layoutButton);
    ui->previewLayoutButton = layoutButton;
    d->layoutButton = layoutButton;

    auto *imageButton = new ImageModeButton(
        ui->previewControlsWidget, d->service, &FRExportSettings::setImageMode,
        {{FRExportSettings::ImageOnText, QStringLiteral(":/image_on_text.png"), tr("Image on text")},
         {FRExportSettings::TextOnImage, QStringLiteral(":/text_on_image.png"), tr("Text on image")},
         {FRExportSettings::TextWithPictures, QStringLiteral(":/text_with_pictures.png"),
          tr("Text with pictures")},
         {FRExportSettings::TextOnly, QStringLiteral(":/font.png"), tr("Text only")},
         {FRExportSettings::ImageOnly, QStringLiteral(":/image.png"), tr("Image only")}},
        0);
    imageButton->setObjectName(QStringLiteral("previewPicturesButton"));
    replaceInLayout(layout, ui->previewPicturesButton, imageButton);
    ui->previewPicturesButton = imageButton;
    d->imageButton = imageButton;
}

void VorlixOCRMainWindow::on_action_SaveProjectAsPdf_triggered()
{
    VLOG(info) << "Action export PDF.";
    QFileDialog dialog(this, tr("Save project as PDF"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDirectory(savingStartFolder());
    dialog.setMimeTypeFilters({QStringLiteral("application/pdf")});
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(QFileInfo(d->container->lastFilePath()).baseName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;

    const QString file = dialog.selectedFiles().first();
    ocr::settings::lastSaveFolder.setValue(QFileInfo(file).absolutePath());
    ocr::settings::lastSaveMimeType.setValue(dialog.selectedMimeTypeFilter());

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ImagesContainer::Error result = d->container->saveToPdf(file);
    QApplication::restoreOverrideCursor();
    if (result != ImagesContainer::NoError)
        QMessageBox::critical(this, messageTitle(), tr("Cannot save project as pdf!"),
                              QMessageBox::Ok);
}

void VorlixOCRMainWindow::slot_actionExportPDF_triggered()
{
    on_action_SaveProjectAsPdf_triggered();
}

void VorlixOCRMainWindow::slot_actionExportImage_triggered()
{
    const QString name = QFileDialog::getSaveFileName(this, tr("save file"),
                                                      savingStartFolder() + QStringLiteral("/unknown"),
                                                      tr("PNG (*.png)"));
    if (name.isEmpty())
        return;
    ocr::settings::lastSaveFolder.setValue(QFileInfo(name).absolutePath());

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ImagesContainer::Error result = d->container->saveAsImages(name, QStringLiteral("png"));
    QApplication::restoreOverrideCursor();
    if (result != ImagesContainer::NoError)
        QMessageBox::critical(this, messageTitle(), tr("Cannot save project as images!"),
                              QMessageBox::Ok);
}

void VorlixOCRMainWindow::slot_action_Pref_triggered()
{
    d->settingsForm->show();
}

void VorlixOCRMainWindow::on_action_About_triggered()
{
    VorlixOCRAboutDialog dialog(this);
    dialog.exec();
}

void VorlixOCRMainWindow::on_actionHot_keys_triggered()
{
    QDesktopServices::openUrl(helpPageUrl(QStringLiteral("hot_keys.html")));
}

void VorlixOCRMainWindow::on_actionTips_triggered()
{
    QDesktopServices::openUrl(helpPageUrl(QStringLiteral("settings.html")));
}
