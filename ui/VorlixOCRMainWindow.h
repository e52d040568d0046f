#pragma once

#include <QMainWindow>
#include <QScopedPointer>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <cstddef>
#include <vector>

class FRService;
class ImagesContainer;
class QLabel;
class SettingsForm;
class VorlixOCRMainWindowPrivate;

// The document window: thumbnails, zoomable page view, HTML preview of the
// recognised page, navigation and the flows behind the actions. Owns the page
// container, the recognition service and the Preferences form; the page list,
// the page view, the preview controls and the export are left to controllers.
class VorlixOCRMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit VorlixOCRMainWindow(QWidget *parent = nullptr);
    ~VorlixOCRMainWindow() override;

    void openFile(const QString &path);
    void loadSelectedFiles(const QStringList &fileNames);
    void loadLanguage(const QString &lang);

    // The interface exists in Russian and English only: "ru" stays "ru",
    // every other code (empty, "de", "uk", ...) becomes "en", so catalogue
    // and the texts chosen by language code always agree.
    static QString supportedUiLanguage(const QString &lang);

    void loadSettings();
    void saveSettings();

    size_t zoom() const;
    FRService *service() const;
    ImagesContainer *container() const;
    SettingsForm *settingsForm() const;
    QLabel *statusLabel() const { return m_statusLabel; }

    // Text of the status label for a UI language and display names, cut to
    // 175 characters and "... " when longer.
    static QString languagesLabelText(const QStringList &names);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

protected slots:
    void slot_languageChanged(QString lang);
    void slot_recognitionLanguageChanged(QStringList qstrList);
    void slot_resiveScannerPref(std::vector<QString> _scanners);
    void slot_sendLastUseScanener(QString pref_scan);

private slots:
    void on_action_About_triggered();
    void on_action_OCR_triggered();
    void on_action_AddFile_triggered();
    void on_action_AddScanner_triggered();
    void on_action_ScreenFit_toggled(bool toggled);
    void on_action_Export_triggered();
    void on_action_ZoomIn_triggered();
    void on_action_ZoomOut_triggered();
    void on_action_SaveProjectAsPdf_triggered();
    void on_previewPasswordButton_toggled(bool checked);
    void slot_action_Pref_triggered();
    void slot_actionExportImage_triggered();
    void slot_actionExportPDF_triggered();
    void on_actionTips_triggered();
    void on_actionHot_keys_triggered();

private:
    void retranslateForm();
    void updateLanguagesLabel(const QString &uiLanguage, const QStringList &names);

    QLabel *m_statusLabel = nullptr;
    QTranslator m_appTranslator;
    // Qt's own texts (standard buttons, file dialogs); installed for Russian only.
    QTranslator m_qtTranslator;
    QScopedPointer<VorlixOCRMainWindowPrivate> d;
};
