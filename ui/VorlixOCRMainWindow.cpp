/*
 * Runs the main document window. A private part owns the recognition service, the page controllers
 * and the form, and the window also holds the image container and the settings form as Qt
 * children. The container's page signals are forwarded to the service so that both page lists stay
 * in step. A language change runs through loadLanguage, which swaps the translators and then
 * refreshes the form, the mode buttons, the settings form and the status label. Recognition runs
 * synchronously in on_action_OCR_triggered with the controls disabled, and a close that arrives
 * meanwhile waits for it. Settings are read in the constructor and written in the destructor.
 */
#include "VorlixOCRMainWindow.h"
#include "ui_VorlixOCRMainWindow.h"

#include "ExportController.h"
#include "FRMessageBoxPrompt.h"
#include "FRService.h"
#include "GlobalSettings.h"
#include "ImagesContainer.h"
#include "Log.h"
#include "PageNavigationController.h"
#include "PageViewController.h"
#include "PreviewController.h"
#include "PreviewFileDialog.h"
#include "ScannerSelectDialog.h"
#include "Settings.h"
#include "SettingsForm.h"
#include "StartFolder.h"
#include "VorlixOCRAboutDialog.h"
#include "VorlixResources.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QUrl>

#include <memory>

namespace {

// openFile checks a path's last suffix against this list. The list is built once, on first use,
// and then shared.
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

// Every message box of the window takes the application's display name as its title.
QString messageTitle()
{
    return QGuiApplication::applicationDisplayName();
}

} // namespace

class VorlixOCRMainWindowPrivate
{
public:
    QScopedPointer<Ui::VorlixOCRMainWindow> ui{new Ui::VorlixOCRMainWindow};
    // Owned here in this order, not by a Qt parent: the controllers use the
    // service and go first; the engine then shuts down, and reports any
    // failure, before the window deletes a single widget.
    std::unique_ptr<FRService> service;
    // Qt children of the window; neither sends a signal while destroyed, so
    // when they go among the widgets does not matter.
    ImagesContainer *container = nullptr;
    // Stays null until the constructor creates it, so loadLanguage checks it before use.
    SettingsForm *settingsForm = nullptr;
    std::unique_ptr<PreviewController> preview;
    std::unique_ptr<PageNavigationController> navigation;
    std::unique_ptr<PageViewController> pageView;
    std::unique_ptr<ExportController> exporter;
    // Recognition runs inside a slot that lets events through; a close that
    // arrives meanwhile waits until the service has returned.
    bool recognitionRunning = false;
    // Set by closeEvent and consumed at the end of on_action_OCR_triggered.
    bool closeAfterRecognition = false;
};

VorlixOCRMainWindow::VorlixOCRMainWindow(QWidget *parent)
    : QMainWindow(parent)
    , d(new VorlixOCRMainWindowPrivate)
{
    vorlix::initResources();
    // Being static, the prompt is built with the first window and outlives it, so prompts raised
    // while the service shuts down still have a receiver.
    static FRMessageBoxPrompt messageBoxes; // before the service: its engine start may fail
    FRUserPrompt::install(&messageBoxes);
    d->service = std::make_unique<FRService>();
    d->container = new ImagesContainer(this);
    VLOG(debug) << "VorlixOCRMainWindow::VorlixOCRMainWindow(QWidget*)";

    d->ui->setupUi(this);
    Ui::VorlixOCRMainWindow *ui = d->ui.data();
    ImagesContainer *container = d->container;
    FRService *service = d->service.get();
    ui->menu_Export->setEnabled(false);

    // Mirrors every insert, move, deletion and clearing of container pages in the service, so the
    // service's page list keeps the container's order.
    connect(service, &FRService::progressChanged, ui->progressBar, &QProgressBar::setValue);
    connect(container, &ImagesContainer::signal_pagesInserted, service,
            &FRService::insertEmptyPages);
    connect(container, &ImagesContainer::pageMoved, service, &FRService::movePage);
    connect(container, &ImagesContainer::pageDeleted, service, &FRService::deletePage);
    connect(container, &ImagesContainer::pagesCleared, service, &FRService::clearPages);
    connect(ui->action_ExportImage, &QAction::triggered, this,
            &VorlixOCRMainWindow::slot_actionExportImage_triggered);
    connect(ui->action_ExportPDF, &QAction::triggered, this,
            &VorlixOCRMainWindow::slot_actionExportPDF_triggered);
    connect(ui->action_Pref, &QAction::triggered, this,
            &VorlixOCRMainWindow::slot_action_Pref_triggered);

    // Sizes act as weights of 1:10:10, so the thumbnail column gets about a twenty-first of the
    // width.
    ui->splitter->setSizes({10000, 100000, 100000});
    ui->thumbsListWidget->hide();
    ui->previewControlsWidget->setEnabled(false);
    // The expanding spacer pushes the zoom actions and everything after them to the toolbar's far
    // end.
    auto *zoomSpacer = new QWidget(ui->toolBar);
    zoomSpacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ui->toolBar->insertWidget(ui->action_ZoomIn, zoomSpacer);
    ui->pageNavigationWidget->hide();
    // Shown only while loadSelectedFiles or a recognition runs; both the service and the container
    // feed its value.
    ui->progressBar->hide();
    connect(container, &ImagesContainer::progressChanged, ui->progressBar, &QProgressBar::setValue);
    // The container refuses new pages while an import runs; the ways to add
    // them are closed meanwhile.
    connect(container, &ImagesContainer::importRunningChanged, this, [ui](bool running) {
        ui->action_AddFile->setEnabled(!running);
        ui->action_AddScanner->setEnabled(!running);
    });

    // Stored settings are read before the settings form and the language below are set up.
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
        // A name without an underscore, such as "C", gives an empty code, which
        // supportedUiLanguage turns into "en".
        language = cut < 0 ? QString() : localeName.left(cut);
    }
    language = supportedUiLanguage(language);
    // The controllers do not exist yet, so this call skips the mode buttons; the second call at
    // the end of the constructor builds them.
    loadLanguage(language);
    d->settingsForm->setCurrentLanguage(language);

    m_statusLabel = new QLabel(this);
    // Stretch 1 lets the label take the free width of the status bar.
    statusBar()->addPermanentWidget(m_statusLabel, 1);
    // The languages label would leave a message no room; it steps aside
    // while one is shown.
    connect(statusBar(), &QStatusBar::messageChanged, m_statusLabel,
            [label = m_statusLabel](const QString &message) { label->setVisible(message.isEmpty()); });
    // With no timeout, a warning stays until it is replaced or cleared, which happens at a
    // recognition start or a change of recognition languages.
    connect(service, &FRService::userWarning, statusBar(),
            [bar = statusBar()](const QString &text) { bar->showMessage(text); });
    updateLanguagesLabel(settings->uiLanguage(), settings->recognitionLanguageNames());

    d->preview = std::make_unique<PreviewController>(ui, service);
    d->navigation = std::make_unique<PageNavigationController>(ui, container);
    d->pageView = std::make_unique<PageViewController>(ui, service, container);
    d->exporter = std::make_unique<ExportController>(this, service, container);

    VLOG(info) << "Init main window.";
    // Runs again now that the preview controller exists, so its mode buttons are built under the
    // chosen catalogue.
    loadLanguage(settings->uiLanguage());
}

VorlixOCRMainWindow::~VorlixOCRMainWindow()
{
    // Runs before the private part is destroyed, so the settings are written while the service
    // still exists.
    saveSettings();
}

size_t VorlixOCRMainWindow::zoom() const
{
    return d->pageView->zoom();
}

FRService *VorlixOCRMainWindow::service() const
{
    return d->service.get();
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
    // An empty path is ignored without a message.
    if (path.isEmpty())
        return;
    // Only the text after the last dot counts: "scan.tar.png" passes as "png".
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
    // Remembered for startFolder the next time a file is added.
    ocr::settings::lastOpenFolder.setValue(QFileInfo(fileNames.first()).absolutePath());

    QApplication::setOverrideCursor(Qt::WaitCursor);
    d->ui->progressBar->setValue(0);
    d->ui->progressBar->show();
    // Lets the progress bar and the cursor paint before addFiles blocks.
    QCoreApplication::processEvents();

    QString error;
    if (d->container->addFiles(fileNames, error) != ImagesContainer::NoError) {
        // A normal pointer over the box; override cursors stack, so the wait cursor is set again
        // to keep the final restore balanced.
        QApplication::restoreOverrideCursor();
        // The heading, then the file and what is wrong with it.
        QMessageBox::critical(this, messageTitle(),
                              error.isEmpty() ? heading : heading + QLatin1Char('\n') + error,
                              QMessageBox::Ok);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    // When nothing is selected after a load, the first thumbnail becomes current.
    if (d->ui->thumbsListWidget->selectedItems().isEmpty() && d->ui->thumbsListWidget->count() > 0)
        d->ui->thumbsListWidget->setCurrentRow(0);

    d->ui->progressBar->hide();
    QApplication::restoreOverrideCursor();
}

QString VorlixOCRMainWindow::supportedUiLanguage(const QString &lang)
{
    // Any code other than "ru", an empty one included, gives "en".
    return lang == QLatin1String("ru") ? lang : QStringLiteral("en");
}

void VorlixOCRMainWindow::loadLanguage(const QString &lang)
{
    ocr::GlobalSettings *settings = ocr::GlobalSettings::instance();
    settings->trace(QStringLiteral("[VorlixOCRMainWindow][loadLanguage] "), lang);
    // Without an application object no translator can be installed, so only the trace has been
    // written.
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
    // Qt's own catalogue is loaded for Russian only; for English it stays removed, and Qt's
    // built-in texts stay untranslated.
    if (russian && m_qtTranslator.load(QStringLiteral(":/translations/build/qtbase_ru.qm")))
        QCoreApplication::installTranslator(&m_qtTranslator);
    if (!QCoreApplication::installTranslator(&m_appTranslator))
        qDebug() << "Error installTranslator: m_appTranslator";

    // Done before the mode buttons are rebuilt, because retranslateUi sets the form texts again.
    retranslateForm();
    // New mode buttons, in their first states.
    if (d->preview)
        d->preview->buildModeButtons();
    if (d->settingsForm) {
        d->settingsForm->retranslate();
        // Rebuilds the language tabs under the new catalogue and hands the
        // chosen languages' names, now in this language, to the settings.
        d->settingsForm->setCurrentLanguage(language);
    }
    // The constructor's first call comes before the label exists, and the constructor fills the
    // label itself later.
    if (m_statusLabel)
        updateLanguagesLabel(settings->uiLanguage(), settings->recognitionLanguageNames());
}

// --- Settings -------------------------------------------------------------

void VorlixOCRMainWindow::loadSettings()
{
    // Read-only access to the application's default settings store.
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
    // Kept in memory; saveSettings writes it when the window is destroyed.
    ocr::settings::lastUsedScanner.setValue(pref_scan);
}

void VorlixOCRMainWindow::slot_resiveScannerPref(std::vector<QString> _scanners)
{
    // Copied into the settings' own vector type, in the same order.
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
    // An empty list leaves the label and any message as they are.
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
    // Texts of 176 characters or more are cut to 175 with "... " added, so 200 characters become
    // 179.
    if (text.size() < 176)
        return text;
    return text.left(175) + QStringLiteral("... ");
}

void VorlixOCRMainWindow::updateLanguagesLabel(const QString &uiLanguage, const QStringList &names)
{
    // The label's language comes from the global settings inside languagesLabelText, not from this
    // argument.
    Q_UNUSED(uiLanguage);
    m_statusLabel->setText(languagesLabelText(names));
}

// --- Page view, preview controls and export -----------------------------------

void VorlixOCRMainWindow::on_action_ZoomIn_triggered()
{
    d->pageView->zoomIn();
}

void VorlixOCRMainWindow::on_action_ZoomOut_triggered()
{
    d->pageView->zoomOut();
}

void VorlixOCRMainWindow::on_action_ScreenFit_toggled(bool toggled)
{
    d->pageView->setFitToView(toggled);
}

void VorlixOCRMainWindow::on_previewPasswordButton_toggled(bool checked)
{
    d->preview->passwordButtonToggled(checked);
}

void VorlixOCRMainWindow::on_action_Export_triggered()
{
    d->exporter->exportDocument();
}

void VorlixOCRMainWindow::on_action_SaveProjectAsPdf_triggered()
{
    d->exporter->savePagesAsPdf();
}

void VorlixOCRMainWindow::slot_actionExportPDF_triggered()
{
    // The PDF export action does the same as saving the project as PDF.
    on_action_SaveProjectAsPdf_triggered();
}

void VorlixOCRMainWindow::slot_actionExportImage_triggered()
{
    d->exporter->savePagesAsImages();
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
    // Any PDF load still running is told to stop before the window goes on to close.
    d->container->slot_breakPdfLoading();
    QMainWindow::closeEvent(event);
}

void VorlixOCRMainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Installing a translator posts this event, so after loadLanguage the form is translated once
    // more. The checks cover events that arrive before the private part exists.
    if (event->type() == QEvent::LanguageChange && d && d->ui) {
        retranslateForm();
        if (d->settingsForm)
            d->settingsForm->retranslate();
    }
}

// --- Document flows ---------------------------------------------------------

void VorlixOCRMainWindow::on_action_AddFile_triggered()
{
    const QString folder = vorlix::startFolder(ocr::settings::lastOpenFolder.value(),
                                               QStandardPaths::PicturesLocation);

    QString filter;
    const QString language = ocr::GlobalSettings::instance()->uiLanguage();
    // After loadLanguage the stored code is "ru" or "en", so one branch sets the filter; for any
    // other code it stays empty.
    if (language.contains(QLatin1String("en"))) {
        filter = QStringLiteral("Images (*.png *.tif *.tiff *.jpeg *.jpg *.tga *.bmp *.gif *.pbm "
                                "*.pgm *.ppm);;PDF ( *.pdf)");
    } else if (language.contains(QLatin1String("ru"))) {
        filter = QStringLiteral("Файлы с изображениями ( *.png *.tif *.tiff *.jpeg *.jpg *.tga "
                                "*.bmp *.gif *.pbm *.pgm *.ppm);;PDF ( *.pdf)");
    }

    PreviewFileDialog dialog(this, tr("Add Files"), folder, filter);
    dialog.setLanguageLabels();
    // A dialog that was accepted but returned no files loads nothing.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        loadSelectedFiles(dialog.selectedFiles());
}

void VorlixOCRMainWindow::on_action_AddScanner_triggered()
{
    // One shared dialog; it gets the current language before each opening.
    SaneCore::ScannerSelectDialog *dialog = SaneCore::ScannerSelectDialog::instance();
    dialog->loadTranslation(ocr::GlobalSettings::instance()->uiLanguage());
    if (dialog->exec() == QDialog::Accepted) {
        const QList<QImage> images = dialog->images();
        d->container->addImages(std::vector<QImage>(images.cbegin(), images.cend()),
                                QStringLiteral("scan"));
    }
    // The dialog's settings are saved whether the scan was accepted or cancelled.
    dialog->saveSettings();
}

void VorlixOCRMainWindow::on_action_OCR_triggered()
{
    VLOG(debug) << "void VorlixOCRMainWindow::on_action_OCR_triggered()";
    Ui::VorlixOCRMainWindow *ui = d->ui.data();
    // The service lets events through while it works, so these controls are disabled to keep the
    // user from starting a second run or editing pages meanwhile.
    ui->toolBar->setEnabled(false);
    ui->pageNavigationWidget->setEnabled(false);
    ui->thumbsListWidget->setEnabled(false);
    ui->menubar->setEnabled(false);

    QApplication::setOverrideCursor(Qt::WaitCursor);
    statusBar()->clearMessage();
    ui->progressBar->setValue(0);
    ui->progressBar->show();
    QCoreApplication::processEvents();

    // closeEvent reads this flag to defer a close until recognizeDocument has returned.
    d->recognitionRunning = true;
    const int result = d->service->recognizeDocument(
        *d->container, ocr::GlobalSettings::instance()->recognitionLanguages());
    d->recognitionRunning = false;
    // Only a result of 0 enables export and the preview controls; after a failure they keep their
    // earlier state.
    if (result == 0) {
        ui->action_Export->setEnabled(true);
        ui->previewControlsWidget->setEnabled(true);
    }

    ui->progressBar->hide();
    QApplication::restoreOverrideCursor();

    // The preview is refreshed whatever the result was.
    d->pageView->showRecognisedPreview();

    ui->menubar->setEnabled(true);
    ui->thumbsListWidget->setEnabled(true);
    ui->pageNavigationWidget->setEnabled(true);
    ui->toolBar->setEnabled(true);

    // Runs after the controls are enabled again. The flag is cleared and recognitionRunning is
    // already false, so this close goes through closeEvent's normal path.
    if (d->closeAfterRecognition) {
        d->closeAfterRecognition = false;
        close();
    }
}

void VorlixOCRMainWindow::retranslateForm()
{
    // Resets every form text, the mode buttons' texts included, so their tool tips are then set
    // from their current states.
    d->ui->retranslateUi(this);
    // The form's texts for the two mode buttons are those of their first
    // states.
    if (d->preview)
        d->preview->retranslate();
}

void VorlixOCRMainWindow::slot_action_Pref_triggered()
{
    // Shown without blocking; later calls show the same form again.
    d->settingsForm->show();
}

void VorlixOCRMainWindow::on_action_About_triggered()
{
    VorlixOCRAboutDialog dialog(this);
    dialog.exec();
}

void VorlixOCRMainWindow::on_actionHot_keys_triggered()
{
    // Help pages sit in the help folder next to the program and open in the system's default
    // viewer.
    QDesktopServices::openUrl(helpPageUrl(QStringLiteral("hot_keys.html")));
}

void VorlixOCRMainWindow::on_actionTips_triggered()
{
    QDesktopServices::openUrl(helpPageUrl(QStringLiteral("settings.html")));
}
