#pragma once

#include "FRExportSettings.h"

#include "engine/DocumentEvents.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <atomic>

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

class ImagesContainer;

namespace vorlix::engine {
class IntCollection;
class ProcessingParams;
}

// The recognition service the main window talks to: recognises the page
// list, keeps a map from display positions to per-page HTML previews,
// exports the recognised document and lists the engine's languages.
class FRService : public FRExportSettings
{
    Q_OBJECT

public:
    // Events sink of one recognition, living on the stack of
    // recognizeDocument(): forwards progress and passes on a cancel request.
    class ProgressCallback : public vorlix::engine::DocumentEvents
    {
    public:
        explicit ProgressCallback(FRService *service) : m_service(service) {}
        void onProgress(int percentage, bool &cancel) override;
        void onWarning(int index, const vorlix::engine::Warning &warning, bool &cancel) override;
        void onPageProcessed(int index) override;

    private:
        template <typename Work>
        void onServiceThread(Work work);

        FRService *m_service;
    };

    explicit FRService(QObject *parent = nullptr);
    ~FRService() override;

    QStringList exportMimeTypes() const;
    // The preview of a display position, written first when the document or
    // the settings changed since it was last written: only the pages shown
    // ever cost an export, however long the document.
    QString previewPageUrl(size_t pageIndex);
    std::map<QString, QStringList> languagesByCategory();

    const std::vector<qint32> &pagePreviewIds() const { return m_pagePreviewIds; }
    QString previewPath() const { return m_previewDir.path(); }

public slots:
    int recognizeDocument(const ImagesContainer &imagesData, const QStringList &languagesList);
    int exportFile(QString fileName, QString qtMimeType);
    void onProgress(int percentage);

    void insertEmptyPages(size_t countPages, size_t beforeIndex);
    void deletePage(size_t pageIndex);
    void movePage(size_t pageIndexFrom, size_t pageIndexTo);
    void clearPages();

    void slot_setupFRSevice(QJsonObject settings);

    // Asks a running recognition to stop at its next progress report; it
    // then returns the cancelled code without an error box and keeps no
    // result. Does nothing when no recognition runs.
    void requestCancel();

signals:
    void progressChanged(int percentage);
    void previewCreated();
    // An engine warning the user can act on, translated, for the status bar.
    // Every engine warning goes to the application log.
    void userWarning(const QString &text);

protected:
    void onExportSettingsChanged() override;

    // Starts a new preview of the whole document: the pages are written when
    // they are asked for (previewPageUrl).
    void createPreview(bool resetPageMap);
    void addPagesToDocument(const QStringList &pageFiles);
    virtual void addFilePagesToDocument(const QString &path, const vorlix::engine::IntCollection &pages);
    vorlix::engine::ProcessingParams createProcessingParams(const QStringList &languagesList);
    // Groups engine languages (name, category number) under category titles.
    std::map<QString, QStringList> groupLanguages(const std::vector<std::pair<QString, int>> &languages);

    QTemporaryDir m_previewDir;
    std::vector<qint32> m_pagePreviewIds;
    std::map<int, QString> m_languageCategories;
    std::map<QString, int> m_exportFormats;

private:
    void reportWarning(int index, const vorlix::engine::Warning &warning);
    // Number (from 1) of the listed page that engine page `index` now is;
    // -1 when it was deleted while the document was being processed.
    int pageNumberOfEnginePage(int index) const;

    // The page list was cleared while the document was being processed.
    bool m_pagesClearedWhileBusy = false;
    // Read by the engine's thread through the events sink.
    std::atomic<bool> m_cancelRequested{false};
    // Where the pages being recognised stand after page edits made during
    // processing, so that the new previews land on the right pages.
    std::vector<qint32> m_busyPageIds;
    bool m_pagesEditedWhileBusy = false;
    // Preview files are current when written in the current generation;
    // one entry per engine page.
    int m_previewGeneration = 0;
    std::vector<int> m_previewWritten;
    // A preview was asked for while an export had the document.
    bool m_previewRefusedWhileBusy = false;

    bool writePagePreview(int enginePage);
    vorlix::engine::Result exportInBackground(const QString &fileName, int formatCode,
                                              const vorlix::engine::ExportParams &params, QString &errorText);
    // Runs a long engine call (processing, export) on a worker thread while
    // the event loop goes on, so the window answers meanwhile; the engine's
    // error text of a failure comes back in errorText.
    template <typename Work>
    vorlix::engine::Result inBackground(Work work, QString &errorText);
};
