#pragma once

#include <QDialog>
#include <QMap>
#include <QString>

namespace Ui {
class ScannerSettingsDialog;
}

// Edits the scan settings (option name -> value text) before a scan. It
// knows a fixed set of options and fixed choices for them; a control is
// usable only when the given map holds its option, and only usable controls
// contribute to values(). Accepting means "store these and scan now".
class ScannerSettingsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ScannerSettingsDialog(QWidget *parent = nullptr);
    ~ScannerSettingsDialog() override;

    void setValues(const QMap<QString, QString> &settings);
    QMap<QString, QString> values() const;

private:
    Ui::ScannerSettingsDialog *m_ui;
};
