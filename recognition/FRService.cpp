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
#include <QFileInfo>

#include <algorithm>
#include <numeric>

using namespace vorlix::engine;

// Pages reach the engine through the page store, which refuses oversized
// ones by its own copy of the engine's limits.
static_assert(PixelLimits::MaxSide == ImageLoader::MaxSide && PixelLimits::MaxPixels == ImageLoader::MaxPixels,
              "the page store and the engine must agree on the largest page");

void FRService::ProgressCallback::onProgress(int percentage, bool &cancel)
{
    m_service->onProgress(percentage);
    cancel = m_service->m_cancelRequested;
}

void FRService::ProgressCallback::onWarning(int index, const Warning &warning, bool &cancel)
{
    m_service->reportWarning(index, warning);
    cancel = m_service->m_cancelRequested;
}

void FRService::ProgressCallback::onPageProcessed(int index)
{
    Q_UNUSED(index)
}

FRService::FRService(QObject *parent)
    : FRExportSettings(parent)
{
    m_languageCategories = {
        {0, tr("Core languages")},
        {1, tr("Additional languages")},
        {2, tr("Constructed languages")},
        {3, tr("Formal languages")},
        {4, tr("Data types")},
    };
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
    for (const auto &entry : m_exportFormats)
        types << entry.first;
    return types;
}

// --- Page map ---------------------------------------------------------------

namespace {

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
    if (!insertIds(m_pagePreviewIds, countPages, beforeIndex)) {
        qCritical() << "void FRService::insertEmptyPages(size_t, size_t)" << "Index out of range:" << beforeIndex
                    << "map size:" << m_pagePreviewIds.size();
        return;
    }
    if (m_documentBusy)
        m_pagesEditedWhileBusy = insertIds(m_busyPageIds, countPages, beforeIndex) || m_pagesEditedWhileBusy;
}

void FRService::deletePage(size_t pageIndex)
{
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
    if (m_documentBusy) {
        // The document goes when processing ends; its result is dropped.
        m_pagesClearedWhileBusy = true;
        clearDirectory(m_previewDir.path());
        m_pagePreviewIds.clear();
        return;
    }
    try {
        closeDocument();
    } catch (const EngineFailure &) {
        return;
    }
    dropDocumentCopy();
    clearDirectory(m_previewDir.path());
    m_pagePreviewIds.clear();
}

// --- Recognition --------------------------------------------------------------

int FRService::recognizeDocument(const ImagesContainer &imagesData, const QStringList &languagesList)
{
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
        for (int i = 0; i < imagesData.size(); ++i)
            pageFiles << imagesData.getTempFilepath(i);
        addPagesToDocument(pageFiles);

        const ProcessingParams params = createProcessingParams(languagesList);
        // Engine page i is page i of the list as it is now; page edits made
        // while the engine works are followed in m_busyPageIds.
        m_busyPageIds.resize(size_t(pageFiles.size()));
        std::iota(m_busyPageIds.begin(), m_busyPageIds.end(), 0);
        m_pagesEditedWhileBusy = false;
        m_documentBusy = true;
        m_pagesClearedWhileBusy = false;
        m_cancelRequested = false;
        const Result processed = m_document->process(params, &callback);
        m_documentBusy = false;
        const bool cancelled = m_cancelRequested;
        m_cancelRequested = false;
        if (m_pagesClearedWhileBusy || cancelled) {
            closeDocument();
            dropDocumentCopy();
            return int(result::Cancelled);
        }
        checkResult(processed);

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
    QCoreApplication::processEvents();
}

int FRService::pageNumberOfEnginePage(int index) const
{
    if (m_pagesClearedWhileBusy)
        return -1;
    if (!m_pagesEditedWhileBusy)
        return index + 1;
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
    checkResult(m_engine->createIntCollection(pages));
    QString currentPath;
    for (const QString &path : pageFiles) {
        if (path != currentPath) {
            addFilePagesToDocument(currentPath, pages);
            currentPath = path;
            pages.clear();
        }
        pages.add(0);
    }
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
        createPreview(false);
    } catch (const EngineFailure &) {
    }
}

void FRService::slot_setupFRSevice(QJsonObject settings)
{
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
        checkResult(m_document->exportToFile(fileName, format->second, *params));
        return 0;
    } catch (const EngineFailure &failure) {
        return failure.code;
    }
}

void FRService::createPreview(bool resetPageMap)
{
    const int pageCount = m_document->pageCount();
    IntCollection pages;
    checkResult(m_engine->createIntCollection(pages));
    clearDirectory(m_previewDir.path());
    const std::unique_ptr<ExportParams> params = makeExportParams(format::Html);
    if (!params || !m_document)
        return;
    if (resetPageMap)
        m_pagePreviewIds.clear();
    const QDir previewDir(m_previewDir.path());
    for (int i = 0; i < pageCount; ++i) {
        previewDir.mkpath(QString::number(i));
        const QString path = m_previewDir.filePath(QStringLiteral("%1/index.html").arg(i));
        pages.clear();
        pages.add(i);
        checkResult(m_document->exportPages(path, format::Html, *params, pages));
        if (resetPageMap)
            m_pagePreviewIds.push_back(i);
    }
    if (resetPageMap && m_pagesEditedWhileBusy) {
        m_pagePreviewIds = m_busyPageIds;
        m_pagesEditedWhileBusy = false;
    }
    emit previewCreated();
}

QString FRService::previewPageUrl(size_t pageIndex) const
{
    if (pageIndex < m_pagePreviewIds.size() && m_pagePreviewIds[pageIndex] >= 0) {
        const QString relative = QStringLiteral("%1/index.html").arg(m_pagePreviewIds[pageIndex]);
        const QFileInfo file(QDir(m_previewDir.path()).filePath(relative));
        if (!m_previewDir.path().isEmpty() && file.isFile())
            return QStringLiteral("file://") + file.absoluteFilePath();
    }
    return QStringLiteral("about:blank");
}

// --- Languages ----------------------------------------------------------------

std::map<QString, QStringList> FRService::languagesByCategory()
{
    try {
        ensureDocument();
        std::vector<Language> languages;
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
        byTitle[title].append(name);
    }
    return byTitle;
}
