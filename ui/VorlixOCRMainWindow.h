#pragma once

#include <QMainWindow>
#include <QString>

#include <vector>

// The document window. Loads the persisted user settings into the global
// settings when built and writes them back when destroyed.
class VorlixOCRMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit VorlixOCRMainWindow(QWidget *parent = nullptr);
    ~VorlixOCRMainWindow() override;

    void openFile(const QString &path);

    void loadSettings();
    void saveSettings();

protected slots:
    void slot_sendLastUseScanener(QString pref_scan);
    void slot_resiveScannerPref(std::vector<QString> _scanners);
};
