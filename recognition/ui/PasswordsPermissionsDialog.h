#pragma once

#include "FRExportSettings.h"

#include <QDialog>
#include <QScopedPointer>

namespace Ui {
class PasswordsPermissionsDialog;
}

// Edits a copy of the passwords and permissions a PDF export is protected
// with; the caller takes the result when the dialog is accepted.
class PasswordsPermissionsDialog : public QDialog
{
    Q_OBJECT

public:
    PasswordsPermissionsDialog(const FRExportSettings::PdfEncryptionInfo &info,
                               QWidget *parent = nullptr);
    ~PasswordsPermissionsDialog() override;

    FRExportSettings::PdfEncryptionInfo pdfEncryptionInfo() const;

private:
    QScopedPointer<Ui::PasswordsPermissionsDialog> ui;
};
