#pragma once

#include <QImage>
#include <QMainWindow>
#include <QMetaObject>
#include <QScopedPointer>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QVector>

#include <cstddef>
#include <vector>

class FRService;
class ImagesContainer;
class QLabel;
class SettingsForm;
class VorlixOCRMainWindowPrivate;

// The document window: thumbnails, zoomable page view, HTML preview of the
// recognised page, navigation and the flows behind the actions. Owns the page
// container, the recognition service and the Preferences form.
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

    size_t zoom() const { return m_zoom; }
    FRService *service() const;
    ImagesContainer *container() const;
    SettingsForm *settingsForm() const;
    QLabel *statusLabel() const { return m_statusLabel; }

    // Text of the status label for a UI language and display names, cut to
    // 175 characters and "... " when longer.
    static QString languagesLabelText(const QStringList &names);

    // Icon width for a thumbnail list of the given usable width: 80 %, or 0
    // while the list is too narrow for an icon.
    static int thumbnailIconWidth(int listWidth, int autoScrollMargin, int spacing);

    // Start folder of a file dialog: the remembered folder while it exists,
    // otherwise the first standard location of the given kind.
    static QString startFolder(const QString &remembered, int standardLocation);

    // The extension a save-dialog filter names ("DOCX (*.docx)" gives
    // "docx"); empty when the filter names none.
    static QString extensionOfFilter(const QString &filter);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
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
    void displayInputImage(QImage image);
    void thumbs_pagesChanged(size_t currentPage, size_t);
    void thumbs_currentImageChanged(QImage image);
    void thumbs_pagesInserted(size_t count, size_t beforeIndex);
    void thumbs_pageDeleted(size_t pageIndex);
    void thumbs_pageMoved(size_t pageIndexFrom, size_t pageIndexTo);
    void thumbs_pagesCleared();
    void thumbs_currentRowChanged(int currentRow);
    void slot_action_Pref_triggered();
    void slot_actionExportImage_triggered();
    void slot_actionExportPDF_triggered();
    void on_actionTips_triggered();
    void on_actionHot_keys_triggered();

private:
    void retranslateForm();
    void initPreviewControls();
    void buildModeButtons();
    void updateLanguagesLabel(const QString &uiLanguage, const QStringList &names);
    void updateNavigation(size_t currentPage, size_t pagesCount);
    void connectThumbs();
    void disconnectThumbs();
    void adjustThumbnailIconSize();
    void showPreviewOfCurrentPage();
    QIcon thumbnailIcon(const QImage &image) const;

    size_t m_zoom = 100;
    QVector<QMetaObject::Connection> m_thumbsConnections;
    QLabel *m_statusLabel = nullptr;
    QTranslator m_appTranslator;
    // Qt's own texts (standard buttons, file dialogs); installed for Russian only.
    QTranslator m_qtTranslator;
    QScopedPointer<VorlixOCRMainWindowPrivate> d;
};
