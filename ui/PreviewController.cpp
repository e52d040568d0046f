#include "PreviewController.h"
#include "ui_VorlixOCRMainWindow.h"

#include "FRService.h"
#include "PasswordsPermissionsDialog.h"

#include <QApplication>
#include <QLayout>
#include <QLayoutItem>

namespace {

// Puts a new widget in the place of an old one anywhere in a layout tree and
// deletes the old one.
void replaceInLayout(QLayout *layout, QWidget *oldWidget, QWidget *newWidget)
{
    if (QLayoutItem *item = layout->replaceWidget(oldWidget, newWidget, Qt::FindChildrenRecursively))
        delete item;
    delete oldWidget;
}

// A new mode button, in its first state, in the place and under the name of
// the current one.
template <typename Button, typename Setter, typename States>
Button *replaceModeButton(QWidget *controls, QPushButton *&current, FRService *service,
                          Setter setter, const States &states)
{
    auto *button = new Button(controls, service, setter, states, 0);
    button->setObjectName(current->objectName());
    replaceInLayout(controls->layout(), current, button);
    current = button;
    return button;
}

// A check button driving one flag of the carrier. The change rewrites the
// shown page's preview before it returns; the busy cursor says so.
template <typename Setter>
void connectFlag(QPushButton *button, FRServiceRequest *request, Setter setter)
{
    QObject::connect(button, &QPushButton::toggled, request, [request, setter](bool on) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        (request->*setter)(on);
        QApplication::restoreOverrideCursor();
    });
}

template <typename Button>
void showStateToolTip(Button *button)
{
    if (button)
        button->setToolTip(button->states().at(button->currentState()).text);
}

} // namespace

PreviewController::PreviewController(Ui::VorlixOCRMainWindow *ui, FRService *service)
    : m_ui(ui)
    , m_service(service)
{
    FRServiceRequest *request = &m_request;
    QObject::connect(request, &FRServiceRequest::signal_sendSettings, service,
                     &FRService::slot_setupFRSevice);
    connectFlag(ui->previewColorsButton, request, &FRServiceRequest::setKeepTextAndBackgroundColor);
    connectFlag(ui->previewRunTitlesButton, request, &FRServiceRequest::setWriteRunningTitles);
    connectFlag(ui->previewLinesButton, request, &FRServiceRequest::setKeepLines);
    connectFlag(ui->previewWriteUrlsButton, request, &FRServiceRequest::setWriteLinks);
    connectFlag(ui->previewHighlightErrorsButton, request, &FRServiceRequest::setHighlightErrors);
    buildModeButtons();
}

void PreviewController::buildModeButtons()
{
    QWidget *controls = m_ui->previewControlsWidget;
    m_layoutButton = replaceModeButton<LayoutModeButton>(controls, m_ui->previewLayoutButton, m_service,
                                                         &FRExportSettings::setLayoutMode,
                                                         FRExportSettings::layoutButtonStates());
    m_imageButton = replaceModeButton<ImageModeButton>(controls, m_ui->previewPicturesButton, m_service,
                                                       &FRExportSettings::setImageMode,
                                                       FRExportSettings::imageButtonStates());
}

void PreviewController::retranslate()
{
    showStateToolTip(m_layoutButton);
    showStateToolTip(m_imageButton);
}

void PreviewController::passwordButtonToggled(bool checked)
{
    FRService *service = m_service;
    if (!checked) {
        service->setPdfEncryptionRequested(false);
        // The carrier's copy follows the button, so a later check-box change
        // does not switch protection on or off behind the user's back.
        m_request.setPdfEncryptionRequested(false);
        return;
    }
    PasswordsPermissionsDialog dialog(service->pdfEncryptionInfo(), m_ui->previewControlsWidget->window());
    if (dialog.exec() == QDialog::Accepted) {
        service->setPdfEncryptionRequested(true);
        service->setPdfEncryptionInfo(dialog.pdfEncryptionInfo());
        m_request.setPdfEncryptionRequested(true);
    } else {
        m_ui->previewPasswordButton->setChecked(false);
        service->setPdfEncryptionRequested(false);
    }
}
