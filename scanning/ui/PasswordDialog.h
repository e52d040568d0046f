#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class PasswordDialog;
}

// Asks for the user name and password of a device that refused access.
class PasswordDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PasswordDialog(QWidget *parent = nullptr);
    ~PasswordDialog() override;

    QString userName() const;
    QString password() const;

private Q_SLOTS:
    void slotEcho(bool checked);

private:
    Ui::PasswordDialog *ui;
};
