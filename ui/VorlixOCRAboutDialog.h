#pragma once

#include <QDialog>
#include <QScopedPointer>
#include <QString>

namespace Ui {
class VorlixOCRAboutDialog;
}

// The About box: product, version, release date and the operating system.
class VorlixOCRAboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit VorlixOCRAboutDialog(QWidget *parent = nullptr);
    ~VorlixOCRAboutDialog() override;

    // Display name and version of the system for a QSysInfo product type and
    // version; both empty for a system the program does not name.
    static QString systemName(const QString &productType);
    static QString systemVersion(const QString &productType, const QString &productVersion);

    QString text() const;

private:
    QScopedPointer<Ui::VorlixOCRAboutDialog> ui;
};
