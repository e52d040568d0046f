/*
 * Shows a PDF export's owner and user passwords and six permission flags in a dialog, then reads
 * them back. The constructor copies each field of the given encryption info into its widget.
 * pdfEncryptionInfo builds a new info from the widgets' current state, so nothing typed reaches
 * the caller's copy until it asks.
 */
#include "PasswordsPermissionsDialog.h"
#include "ui_PasswordsPermissionsDialog.h"

#include "GlobalSettings.h"

#include <QPushButton>

PasswordsPermissionsDialog::PasswordsPermissionsDialog(
    const FRExportSettings::PdfEncryptionInfo &info, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::PasswordsPermissionsDialog)
{
    ui->setupUi(this);
    const ocr::GlobalSettings *settings = ocr::GlobalSettings::instance();
    // The Ok and Cancel captions are picked by the global settings from a Russian and an English
    // text, so the buttons follow the interface language rather than the Designer text.
    ui->buttonBox->button(QDialogButtonBox::Ok)
        ->setText(settings->textForUiLanguage(QStringLiteral("Да"), QStringLiteral("OK")));
    ui->buttonBox->button(QDialogButtonBox::Cancel)
        ->setText(settings->textForUiLanguage(QStringLiteral("Отмена"), QStringLiteral("Cancel")));

    ui->ownerPasswordLineEdit->setText(info.ownerPassword);
    ui->userPasswordLineEdit->setText(info.userPassword);
    ui->addAnnotationsPermissionCheckBox->setChecked(info.addAnnotations);
    ui->assembleDocPermissionCheckBox->setChecked(info.assembleDocument);
    ui->extractTextAndGraphicsPermissionCheckBox->setChecked(info.extractTextAndGraphics);
    ui->fillFormFieldsPermissionCheckBox->setChecked(info.fillFormFields);
    ui->modifyContentPermissionCheckBox->setChecked(info.modifyContent);
    ui->printPermissionCheckBox->setChecked(info.print);
}

PasswordsPermissionsDialog::~PasswordsPermissionsDialog() = default;

FRExportSettings::PdfEncryptionInfo PasswordsPermissionsDialog::pdfEncryptionInfo() const
{
    // Starts from a default-constructed info, so any field not set below keeps its default value;
    // only the two passwords and the six permission flags come from the widgets.
    FRExportSettings::PdfEncryptionInfo info;
    info.ownerPassword = ui->ownerPasswordLineEdit->text();
    info.userPassword = ui->userPasswordLineEdit->text();
    info.addAnnotations = ui->addAnnotationsPermissionCheckBox->isChecked();
    info.assembleDocument = ui->assembleDocPermissionCheckBox->isChecked();
    info.extractTextAndGraphics = ui->extractTextAndGraphicsPermissionCheckBox->isChecked();
    info.fillFormFields = ui->fillFormFieldsPermissionCheckBox->isChecked();
    info.modifyContent = ui->modifyContentPermissionCheckBox->isChecked();
    info.print = ui->printPermissionCheckBox->isChecked();
    return info;
}
