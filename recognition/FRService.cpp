/*
 * Drives one engine document through recognition, export and HTML previews that are written only
 * when asked for, while the window stays responsive. Long engine calls run on a worker thread
 * under a nested event loop (inBackground), and m_documentBusy marks that time. While it is set,
 * page edits go to both m_pagePreviewIds and m_busyPageIds, a clear only sets
 * m_pagesClearedWhileBusy, and preview requests are refused and remembered. When the call returns,
 * recognizeDocument and exportInBackground settle those flags: a cleared list closes the document,
 * and edits carry the busy map over into the preview map. Display positions map to engine pages
 * through m_pagePreviewIds, where -1 marks an inserted empty page.
 */
#include "FRService.h"

#include "FRUserPrompt.h"
#include "ImagesContainer.h"
#include "Log.h"
#include "PixelLimits.h"

#include "engine/Engine.h"
#include "engine/ImageLoader.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QScopeGuard>
#include <QThread>

#include <algorithm>
#include <numeric>
#include <thread>

using namespace vorlix::engine;

// Pages reach the engine through the page store, which refuses oversized
// ones by its own copy of the engine's limits.
static_assert(PixelLimits::MaxSide == ImageLoader::MaxSide && PixelLimits::MaxPixels == ImageLoader::MaxPixels,
              "the page store and the engine must agree on the largest page");

// The events arrive on the thread that runs the engine: on the service's own
// thread they act at once, from a worker they are handed over to it.
template <typename Work>
void FRService::ProgressCallback::onServiceThread(Work work)
{
    // The test is against the service object's own thread, so the work runs at once when
    // processing runs there; from any other thread the lambda is queued to the service's event
    // loop.
    if (QThread::currentThread() == m_service->thread())
        work();
    else
        QMetaObject::invokeMethod(m_service, work, Qt::QueuedConnection);
}

void FRService::ProgressCallback::onProgress(int percentage, bool &cancel)
{
    FRService *service = m_service;
    // On the service thread the report goes through onProgress, which also pumps events so a
    // cancel click can land. From a worker only the signal is queued, and the cancel test is
    // repeated when it runs, because a cancel may arrive while the report waits in the queue.
    if (QThread::currentThread() == service->thread())
        service->onProgress(percentage);
    else
        onServiceThread([service, percentage] {
            if (!service->m_cancelRequested)
                emit service->progressChanged(percentage);
        });
    // The flag is read after the report is handed on, so a cancel set meanwhile stops the engine
    // at this report; it is atomic because a worker reads it.
    cancel = service->m_cancelRequested;
}

void FRService::ProgressCallback::onWarning(int index, const Warning &warning, bool &cancel)
{
    FRService *service = m_service;
    // The warning is captured by value, so it outlives this call when it is queued to the service
    // thread.
    onServiceThread([service, index, warning] { service->reportWarning(index, warning); });
    cancel = service->m_cancelRequested;
}

void FRService::ProgressCallback::onPageProcessed(int index)
{
    // Page completions carry nothing the service uses.
    Q_UNUSED(index)
}

FRService::FRService(QObject *parent)
    : FRExportSettings(parent)
{
    // Category numbers that the engine reports are mapped to titles here; groupLanguages looks
    // them up.
    m_languageCategories = {
        {0, tr("Core languages")},
        {1, tr("Additional languages")},
        {2, tr("Constructed languages")},
        {3, tr("Formal languages")},
        {4, tr("Data types")},
    };
    // Maps each MIME type to an engine format code; exportFile looks up the exact string.
    m_exportFormats = {
        {QStringLiteral("application/rtf"), format::Rtf},
        {QStringLiteral("text/html"), format::Html},
        {QStringLiteral("application/pdf"), format::Pdf},
        {QStringLiteral("text/plain"), format::Text},
        {QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document"), format::Docx},
        {QStringLiteral("application/vnd.oasis.opendocument.text"), format::Odt},
    };
}

FRService::~FRService() = default;

QStringList FRService::exportMimeTypes() const
{
    QStringList types;
    // The loop walks a std::map, so the types come out in key order, not in the order of the
    // constructor.
    for (const auto &entry : m_exportFormats)
        types << entry.first;
    return types;
}

// --- Page map ---------------------------------------------------------------

namespace {

// With before == size the ids are appended. Each new slot gets -1, a page with no engine page
// behind it: ids {0,1,2}, count 2, before 1 gives {0,-1,-1,1,2}.
bool insertIds(std::vector<qint32> &ids, size_t count, size_t before)
{
    if (before > ids.size())
        return false;
    ids.insert(ids.begin() + std::ptrdiff_t(before), count, -1);
    return true;
}

bool eraseId(std::vector<qint32> &ids, size_t index)
{
    if (index >= ids.size())
        return false;
    ids.erase(ids.begin() + std::ptrdiff_t(index));
    return true;
}

bool swapIds(std::vector<qint32> &ids, size_t a, size_t b)
{
    if (a >= ids.size() || b >= ids.size())
        return false;
    std::swap(ids[a], ids[b]);
    return true;
}

} // namespace

void FRService::insertEmptyPages(size_t countPages, size_t beforeIndex)
{
    VLOG(debug) << "void FRService::insertEmptyPages(size_t, size_t)" << " " << "count:" << " " << countPages
                << "before index: " << beforeIndex;
    // The preview map is checked first; an index out of range leaves both maps as they were.
    if (!insertIds(m_pagePreviewIds, countPages, beforeIndex)) {
        qCritical() << "void FRService::insertEmptyPages(size_t, size_t)" << "Index out of range:" << beforeIndex
                    << "map size:" << m_pagePreviewIds.size();
        return;
    }
    // During processing the same edit is mirrored in m_busyPageIds so that new previews can follow
    // it; the OR keeps the flag set from an earlier edit even if this mirrored edit fails.
    if (m_documentBusy)
        m_pagesEditedWhileBusy = insertIds(m_busyPageIds, countPages, beforeIndex) || m_pagesEditedWhileBusy;
}

void FRService::deletePage(size_t pageIndex)
{
    // Deleting the only page, or deleting from an empty list, counts as a clear, which also closes
    // the document.
    if (pageIndex == 0 && m_pagePreviewIds.size() <= 1) {
        clearPages();
        return;
    }
    if (!eraseId(m_pagePreviewIds, pageIndex)) {
        qCritical() << "void FRService::deletePage(size_t)" << "Index out of range:" << pageIndex
                    << "map size:" << m_pagePreviewIds.size();
        return;
    }
    if (m_documentBusy)
        m_pagesEditedWhileBusy = eraseId(m_busyPageIds, pageIndex) || m_pagesEditedWhileBusy;
}

void FRService::movePage(size_t pageIndexFrom, size_t pageIndexTo)
{
    // A move swaps the two entries and does not shift the ones in between: moving 0 to 2 in
    // {0,1,2} gives {2,1,0}.
    if (!swapIds(m_pagePreviewIds, pageIndexFrom, pageIndexTo)) {
        qCritical() << "void FRService::movePage(size_t, size_t)" << "Index out of range:" << pageIndexFrom
                    << pageIndexTo << "map size:" << m_pagePreviewIds.size();
        return;
    }
    if (m_documentBusy)
        m_pagesEditedWhileBusy = swapIds(m_busyPageIds, pageIndexFrom, pageIndexTo) || m_pagesEditedWhileBusy;
}

void FRService::clearPages()
{
    // A worker is using the document, so it is not closed here; only the previews and the map go
    // now, and the busy call closes the document once it returns.
    if (m_documentBusy) {
        // The document goes when processing ends; its result is dropped.
        m_pagesClearedWhileBusy = true;
        clearDirectory(m_previewDir.path());
        m_pagePreviewIds.clear();
        m_previewWritten.clear();
        return;
    }
    try {
        // If closing fails, the previews and the map stay, so the list still matches the open
        // document.
        closeDocument();
    } catch (const EngineFailure &) {
        return;
    }
    dropDocumentCopy();
    clearDirectory(m_previewDir.path());
    m_pagePreviewIds.clear();
    m_previewWritten.clear();
}

// --- Recognition --------------------------------------------------------------

int FRService::recognizeDocument(const ImagesContainer &imagesData, const QStringList &languagesList)
{
    // A second recognition started from the nested event loop is refused.
    if (m_documentBusy) {
        qCritical() << "int FRService::recognizeDocument(const ImagesContainer&, const QStringList&)"
                    << "A recognition is already running";
        return int(result::InvalidArgument);
    }
    try {
        ensureDocument();
        checkResult(m_document->close());

        ProgressCallback callback(this);

        QStringList pageFiles;
        // One temp file path per listed page; neighbouring pages that share a file are merged into
        // one call by addPagesToDocument.
        for (int i = 0; i < imagesData.size(); ++i)
            pageFiles << imagesData.getTempFilepath(i);

        // Engine page i is page i of the list as it is now; page edits made
        // while the pages are read and processed are followed in
        // m_busyPageIds.
        m_busyPageIds.resize(size_t(pageFiles.size()));
        // Starts as the identity: for three pages, busy entry i holds engine page i, {0,1,2}.
        std::iota(m_busyPageIds.begin(), m_busyPageIds.end(), 0);
        m_pagesEditedWhileBusy = false;
        m_pagesClearedWhileBusy = false;
        m_cancelRequested = false;
        m_documentBusy = true;
        // Clears the busy flag on every exit, including an EngineFailure thrown by the steps
        // below.
        const auto idle = qScopeGuard([this] { m_documentBusy = false; });
        // Pages are added on this thread, but events are pumped between files, so a clear or a
        // cancel may already be set when this returns.
        addPagesToDocument(pageFiles);
        // Stays Cancelled when processing is skipped.
        Result processed = result::Cancelled;
        QString errorText;
        if (!m_pagesClearedWhileBusy && !m_cancelRequested) {
            const ProcessingParams params = createProcessingParams(languagesList);
            // params and callback are captured by reference; they stay valid because inBackground
            // joins the worker before it returns.
            processed = inBackground([&] { return m_document->process(params, &callback); }, errorText);
        }
        // Busy ends before the clean-up and the preview, so writePagePreview and clearPages act
        // normally again.
        m_documentBusy = false;
        // Read once and reset, so the next recognition starts uncancelled.
        const bool cancelled = m_cancelRequested;
        m_cancelRequested = false;
        // A cleared list or a cancel drops the result with no error box, and Cancelled is returned
        // even if processing had failed.
        if (m_pagesClearedWhileBusy || cancelled) {
            closeDocument();
            dropDocumentCopy();
            return int(result::Cancelled);
        }
        checkResultOf(processed, errorText);

        // Order: the document copy is saved, the marks are applied, then the previews restart with
        // a reset page map.
        saveDocumentCopy();
        applyDocumentMarks();
        createPreview(true);
        return 0;
    } catch (const EngineFailure &failure) {
        return failure.code;
    }
}

void FRService::requestCancel()
{
    // A request made while nothing runs is ignored, so it cannot cancel the next recognition.
    if (m_documentBusy)
        m_cancelRequested = true;
}

void FRService::onProgress(int percentage)
{
    // Reports the engine had queued before it saw the cancel say nothing
    // the window still wants to show.
    if (m_cancelRequested)
        return;
    emit progressChanged(percentage);
    // Pumping events lets a cancel click reach requestCancel while the engine runs on this thread.
    QCoreApplication::processEvents();
}

int FRService::pageNumberOfEnginePage(int index) const
{
    // After a clear, no engine page has a listed page any more.
    if (m_pagesClearedWhileBusy)
        return -1;
    // Without edits, engine page i is still display page i+1.
    if (!m_pagesEditedWhileBusy)
        return index + 1;
    // Otherwise the position that holds the engine page counts: with the busy map {0,-1,1}, engine
    // page 1 is page 3. A deleted page is not found, which gives -1.
    const auto found = std::find(m_busyPageIds.cbegin(), m_busyPageIds.cend(), index);
    return found == m_busyPageIds.cend() ? -1 : int(found - m_busyPageIds.cbegin()) + 1;
}

void FRService::reportWarning(int index, const Warning &warning)
{
    const int page = pageNumberOfEnginePage(index);
    VLOG(warning) << "[FRService::reportWarning] page " << page << " (engine page " << index
                  << "): " << warning.text;
    // The engine names the page by its file in the page cache, which means
    // nothing to the user; the page number does. A page deleted meanwhile
    // needs no advice.
    if (page < 0)
        return;
    // Only the no-text warning reaches the user; every other kind stays in the log.
    if (warning.kind == PageWarning::NoText)
        emit userWarning(tr("No text was found on page %1: check the page image and the "
                            "recognition languages.")
                             .arg(page));
}

void FRService::addPagesToDocument(const QStringList &pageFiles)
{
    // Consecutive pages stored in one file become one call with one frame
    // entry per page.
    IntCollection pages;
    // One collection is reused for every file and cleared for each new one.
    checkResult(m_engine->createIntCollection(pages));
    QString currentPath;
    for (const QString &path : pageFiles) {
        // A new path flushes the pages gathered for the previous file; on the first page the path
        // is empty, and the flush does nothing.
        if (path != currentPath) {
            addFilePagesToDocument(currentPath, pages);
            // Each file is read and checked whole; the window answers
            // between files.
            QCoreApplication::processEvents();
            currentPath = path;
            pages.clear();
        }
        // One entry per page of the current file, so a file listed for three pages in a row gets
        // three entries.
        pages.add(0);
    }
    // Flushes the pages of the last file.
    addFilePagesToDocument(currentPath, pages);
}

void FRService::addFilePagesToDocument(const QString &path, const IntCollection &pages)
{
    if (path.isEmpty() || pages.count() == 0)
        return;
    checkResult(m_document->addImageFile(path, &pages));
    VLOG(info) << "[FRService::addFilePagesToDocument] " << path;
}

ProcessingParams FRService::createProcessingParams(const QStringList &languagesList)
{
    ProcessingParams params;
    checkResult(m_engine->createProcessingParams(params));
    // The languages reach the engine as one comma-separated string: a and b become "a,b".
    params.setLanguages(languagesList.join(QLatin1Char(',')));
    params.setDetectOrientation(true);
    params.setCorrectSkew(true);
    params.setDetectPictures(true);
    params.setFindHyperlinks(true);
    params.setDetectRunningTitles(true);
    return params;
}

// --- Settings, export and preview -------------------------------------------

void FRService::onExportSettingsChanged()
{
    // Only a document with pages has a preview to follow the settings.
    if (!m_engine || !m_document || m_document->pageCount() == 0)
        return;
    try {
        // false keeps the page map; only the generation is renewed, so each page is rewritten with
        // the new settings when it is next shown.
        createPreview(false);
    } catch (const EngineFailure &) {
    }
}

void FRService::slot_setupFRSevice(QJsonObject settings)
{
    // A key that is missing or not a boolean keeps the fallback; the fallbacks match
    // FRServiceRequest's initial flags.
    auto flag = [&settings](const char *key, bool fallback) {
        const QJsonValue value = settings.value(QLatin1String(key));
        return value.isBool() ? value.toBool() : fallback;
    };
    setKeepLines(flag("m_keepLines", false));
    setWriteLinks(flag("m_writeLinks", true));
    setWriteRunningTitles(flag("m_writeRunningTitles", true));
    setKeepTextAndBackgroundColor(flag("m_keepTextAndBackgroundColor", true));
    setHighlightErrors(flag("m_highlightErrors", false));
    setPdfEncryptionRequested(flag("m_pdfEncryptionRequested", false));
}

int FRService::exportFile(QString fileName, QString qtMimeType)
{
    // A worker holds the document while it is busy.
    if (m_documentBusy) {
        qCritical() << "int FRService::exportFile(QString, QString)" << "The document is being recognised";
        return int(result::InvalidArgument);
    }
    const auto format = m_exportFormats.find(qtMimeType);
    if (format == m_exportFormats.end()) {
        FRUserPrompt::current().error(FRService::tr("Content Engine Error"),
                                      tr("Cannot export to file %1 with MIME type %2").arg(fileName, qtMimeType));
        return 1;
    }
    if (!m_document || m_document->pageCount() == 0) {
        FRUserPrompt::current().error(FRService::tr("Content Engine Error"),
                                      tr("There is no recognised document to export."));
        return int(result::NoDocument);
    }
    try {
        const std::unique_ptr<ExportParams> params = makeExportParams(format->second);
        // Building PDF parameters re-marks the document; a failure there has
        // been shown already and took the document with it.
        if (!params || !m_document)
            return int(result::NoDocument);
        QString errorText;
        const Result exported = exportInBackground(fileName, format->second, *params, errorText);
        checkResultOf(exported, errorText);
        return 0;
    } catch (const EngineFailure &failure) {
        return failure.code;
    }
}

Result FRService::exportInBackground(const QString &fileName, int formatCode, const ExportParams &params,
                                     QString &errorText)
{
    // The flags reset here record what happens while the export runs; the busy flag makes clears
    // and preview requests only leave a note.
    m_documentBusy = true;
    m_pagesClearedWhileBusy = false;
    m_settingsChangedWhileBusy = false;
    m_previewRefusedWhileBusy = false;

    // clearPages does not close a busy document, so this pointer stays valid until the worker is
    // done.
    const Document *document = m_document.get();
    const Result exported =
        inBackground([&] { return document->exportToFile(fileName, formatCode, params); }, errorText);
    m_documentBusy = false;

    // The export's own result stands whatever happens to the document
    // after it; failures here have been shown to the user.
    try {
        // A clear wins over a settings change, which wins over a refused preview; at most one
        // follow-up runs.
        if (m_pagesClearedWhileBusy) {
            m_pagesClearedWhileBusy = false;
            closeDocument();
            dropDocumentCopy();
        } else if (m_settingsChangedWhileBusy) {
            m_settingsChangedWhileBusy = false;
            // Settings changed during the export: the saved copy is restored and marked again,
            // then the previews restart and keep the page map.
            restoreDocumentCopy();
            applyDocumentMarks();
            if (m_document)
                createPreview(false);
        } else if (m_previewRefusedWhileBusy) {
            // A preview refused during the export is asked for again by announcing the preview
            // once more, with no new generation.
            emit previewCreated();
        }
    } catch (const EngineFailure &) {
    }
    return exported;
}

template <typename Work>
Result FRService::inBackground(Work work, QString &errorText)
{
    // Slots that run meanwhile leave a busy document alone: they store
    // settings, and a cleared page list closes it afterwards.
    QEventLoop loop;
    Result outcome = result::Ok;
    // The worker writes outcome and errorText, and they are read only after join.
    std::thread worker([&] {
        outcome = work();
        if (failed(outcome))
            errorText = Engine::lastErrorText();
        // quit is queued to the loop's thread, so it takes effect even when the worker finishes
        // before exec starts.
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    return outcome;
}

void FRService::createPreview(bool resetPageMap)
{
    // Every written preview file goes, and a new generation makes each page stale.
    clearDirectory(m_previewDir.path());
    ++m_previewGeneration;
    // One zero per engine page; the generation is at least 1 after the increment, so a zero entry
    // never counts as written.
    m_previewWritten.assign(size_t(m_document->pageCount()), 0);
    if (resetPageMap) {
        // Reset to the identity, then replaced by the busy map if pages were edited during
        // processing: a page inserted before page 2 of three gives {0,-1,1,2}.
        m_pagePreviewIds.resize(m_previewWritten.size());
        std::iota(m_pagePreviewIds.begin(), m_pagePreviewIds.end(), 0);
        if (m_pagesEditedWhileBusy) {
            m_pagePreviewIds = m_busyPageIds;
            m_pagesEditedWhileBusy = false;
        }
    }
    emit previewCreated();
}

bool FRService::writePagePreview(int enginePage)
{
    if (m_documentBusy) {
        // Remembered so that exportInBackground announces the preview again afterwards.
        m_previewRefusedWhileBusy = true;
        return false;
    }
    // Callers pass engine pages of zero or more; previewPageUrl skips the -1 entries.
    if (!m_document || enginePage >= int(m_previewWritten.size()) || enginePage >= m_document->pageCount())
        return false;
    // Already written in this generation.
    if (m_previewWritten[size_t(enginePage)] == m_previewGeneration)
        return true;
    try {
        // makeExportParams can drop the document when it fails, so the document is checked again
        // after it.
        const std::unique_ptr<ExportParams> params = makeExportParams(format::Html);
        if (!params || !m_document)
            return false;
        IntCollection pages;
        checkResult(m_engine->createIntCollection(pages));
        pages.add(enginePage);
        const QString folder = QString::number(enginePage);
        // Side files of an earlier generation go with it.
        QDir(m_previewDir.filePath(folder)).removeRecursively();
        QDir(m_previewDir.path()).mkpath(folder);
        // Each engine page is exported on its own to <page>/index.html.
        checkResult(m_document->exportPages(m_previewDir.filePath(folder + QStringLiteral("/index.html")),
                                            format::Html, *params, pages));
    } catch (const EngineFailure &) {
        return false;
    }
    // Marked only after a successful export, so a failed page is tried again on the next request.
    m_previewWritten[size_t(enginePage)] = m_previewGeneration;
    return true;
}

QString FRService::previewPageUrl(size_t pageIndex)
{
    if (pageIndex < m_pagePreviewIds.size() && m_pagePreviewIds[pageIndex] >= 0
        && !m_previewDir.path().isEmpty()) {
        const qint32 enginePage = m_pagePreviewIds[pageIndex];
        // The result is not used; the file check below decides the URL.
        writePagePreview(enginePage);
        const QString relative = QStringLiteral("%1/index.html").arg(enginePage);
        const QFileInfo file(QDir(m_previewDir.path()).filePath(relative));
        if (file.isFile())
            return QStringLiteral("file://") + file.absoluteFilePath();
    }
    // Positions out of range, empty pages (-1) and missing files all show a blank page.
    return QStringLiteral("about:blank");
}

// --- Languages ----------------------------------------------------------------

std::map<QString, QStringList> FRService::languagesByCategory()
{
    try {
        ensureDocument();
        std::vector<Language> languages;
        // A failure here, or in ensureDocument, yields an empty map.
        checkResult(m_engine->predefinedLanguages(languages));
        std::vector<std::pair<QString, int>> named;
        named.reserve(languages.size());
        for (const Language &language : languages)
            named.emplace_back(language.name, language.category);
        return groupLanguages(named);
    } catch (const EngineFailure &) {
        return {};
    }
}

std::map<QString, QStringList> FRService::groupLanguages(const std::vector<std::pair<QString, int>> &languages)
{
    std::map<QString, QStringList> byTitle;
    for (const auto &[name, category] : languages) {
        // A category this version does not know is listed under an empty title.
        const QString title = m_languageCategories[category];
        // Titles are sorted by std::map; within a title the names keep the engine's order.
        byTitle[title].append(name);
    }
    return byTitle;
}
