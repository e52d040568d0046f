/*
 * Wraps the generated form: OK and Cancel end the dialog, and the caller then reads the user name
 * and password fields.
 */
#include "PasswordDialog.h"

#include "ScanningUiResources.h"
#include "ui_PasswordDialog.h"

PasswordDialog::PasswordDialog(QWidget *parent)
    : QDialog(parent)
    , ui((initScanningUiResources(), new Ui::PasswordDialog))
{
    ui->setupUi(this);
    connect(ui->okPB, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->cancelPB, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->echoTB, &QToolButton::toggled, this, &PasswordDialog::slotEcho);
}

PasswordDialog::~PasswordDialog()
{
    delete ui;
}

QString PasswordDialog::userName() const
{
    return ui->userLE->text();
}

QString PasswordDialog::password() const
{
    return ui->passLE->text();
}

// Checked shows the password as plain text; unchecked hides it again.
void PasswordDialog::slotEcho(bool checked)
{
    if (checked) {
        ui->echoTB->setIcon(QIcon(QStringLiteral(":/images/images/Invisible_100px.png")));
        ui->passLE->setEchoMode(QLineEdit::Normal);
    } else {
        ui->echoTB->setIcon(QIcon(QStringLiteral(":/images/images/Hide_100px.png")));
        ui->passLE->setEchoMode(QLineEdit::Password);
    }
}
