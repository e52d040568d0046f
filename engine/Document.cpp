/*
 * Keeps a document's pages and carries out whole-document work on them: adding image files,
 * recognising every page on worker threads, exporting chosen pages, and saving to or loading from
 * a folder. process() sets a busy flag for its whole length, and the other calls that change,
 * export or save the pages refuse to run while it is set. During processing, workers pull page
 * indices from a shared counter and publish results and events under a mutex, while the calling
 * thread relays events and progress. Pages take their results only when no worker failed and
 * nothing was cancelled.
 */
#include "engine/Document.h"

#include "engine/EngineCore.h"
#include "engine/ErrorInfo.h"
#include "engine/FileOutput.h"
#include "engine/HtmlExportParams.h"
#include "engine/DocxExporter.h"
#include "engine/HtmlExporter.h"
#include "engine/RtfExportParams.h"
#include "engine/RtfExporter.h"
#include "engine/OdtExporter.h"
#include "engine/PdfExportParams.h"
#include "engine/PdfExporter.h"
#include "engine/ImageLoader.h"
#include "engine/RunningTitles.h"
#include "engine/TextExportParams.h"
#include "engine/TextExporter.h"
#include "FileTransaction.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace vorlix::engine {

namespace {

// Written raw without its terminator (sizeof minus one) at the start of the saved file, and
// compared byte for byte on load.
constexpr char Magic[] = "VORLIXOCRDOC";
// 2: table blocks carry their rows and cells, and the words' boxes follow
// each page. Version 1 never held table blocks (recognition made none); it
// loads without word boxes.
constexpr quint32 FormatVersion = 2;
// Files of versions 1 to FormatVersion load; any other version is refused as unknown.
constexpr quint32 OldestFormatVersion = 1;

// Writes each paragraph's word boxes in block and paragraph order. readWords must walk the same
// order over the same blocks, so on load it runs right after the page itself is read.
void writeWords(QDataStream& s, const Page& page)
{
    for (const Block& b : page.blocks())
        for (const Paragraph& p : b.paragraphs())
            p.writeWords(s);
}

void readWords(QDataStream& s, Page& page)
{
    for (Block& b : page.blocks())
        for (Paragraph& p : b.paragraphs())
            p.readWords(s);
}

// Marks the document busy for the length of one processing, so that calls
// made from inside its events (a window pumping its event loop) cannot pull
// the pages away from under the workers.
class BusyGuard
{
public:
    // The flag is set on construction and cleared on destruction, so every return and exception
    // path out of process() clears it.
    explicit BusyGuard(bool& flag) : m_flag(flag) { m_flag = true; }
    ~BusyGuard() { m_flag = false; }

private:
    bool& m_flag;
};

} // namespace

Document::Document(std::shared_ptr<EngineCore> core) : m_core(std::move(core)) {}

Document::~Document() = default;

QString Document::dataEntryName()
{
    return QStringLiteral("DocumentData");
}

// Returns InvalidArgument while process() runs, including for calls made from inside its own event
// handlers.
Result Document::checkIdle() const
{
    if (m_busy)
        return ErrorInfo::fail(result::InvalidArgument,
                               QStringLiteral("The document is being processed; wait for processing to end"));
    return result::Ok;
}

Result Document::close()
{
    if (Result r = checkIdle(); failed(r))
        return r;
    m_pages.clear();
    return result::Ok;
}

// The pointer stays valid only until m_pages changes, for example by adding files, close() or
// loading.
Result Document::page(int index, Page*& out)
{
    if (index < 0 || index >= pageCount())
        return ErrorInfo::fail(result::InvalidArgument,
                               QStringLiteral("Page index %1 is out of range (the document has %2 pages)")
                                   .arg(index).arg(pageCount()));
    out = &m_pages[size_t(index)];
    return result::Ok;
}

// A null or empty frame list means every image of the file. Otherwise each listed index must
// exist, and duplicates are kept: listing 0 twice adds two pages of image 0.
Result Document::addImageFile(const QString& path, const IntCollection* frames)
{
    if (Result r = checkIdle(); failed(r))
        return r;
    if (!m_core->isAlive())
        return ErrorInfo::fail(result::NotInitialized, QStringLiteral("The OCR engine has been shut down"));
    try {
        QByteArray data;
        std::vector<QSize> sizes;
        if (Result r = ImageLoader::probe(path, data, sizes); failed(r))
            return r;
        std::vector<int> wanted;
        if (frames && frames->count() > 0) {
            for (int f : frames->values()) {
                if (f < 0 || f >= int(sizes.size()))
                    return ErrorInfo::fail(result::InvalidArgument,
                                           QStringLiteral("Image %1 does not exist in \"%2\" (it holds %3)")
                                               .arg(f).arg(path).arg(sizes.size()));
                wanted.push_back(f);
            }
        } else {
            for (int f = 0; f < int(sizes.size()); ++f)
                wanted.push_back(f);
        }
        // A truncated or damaged file is reported when it is added, naming
        // the file, not halfway through a recognition.
        if (Result r = ImageLoader::verify(data, wanted, path); failed(r))
            return r;
        // All pages taken from one file get the same bytes and absolute path; saveToFolder then
        // stores those shared bytes only once.
        const QString absolute = QFileInfo(path).absoluteFilePath();
        // Pages are built aside and appended only when all of them are ready, so a bad_alloc while
        // building them leaves m_pages unchanged.
        std::vector<Page> added(wanted.size());
        for (size_t i = 0; i < wanted.size(); ++i)
            added[i].setSource(absolute, wanted[i], data, sizes[size_t(wanted[i])]);
        m_pages.insert(m_pages.end(), std::make_move_iterator(added.begin()),
                       std::make_move_iterator(added.end()));
    } catch (const std::bad_alloc&) {
        return ErrorInfo::fail(result::OutOfMemory, QStringLiteral("Not enough memory to add \"%1\"").arg(path));
    }
    return result::Ok;
}

// All checks run before BusyGuard, so a rejected call leaves the document idle and untouched. The
// threshold must be 0-100, jobs 0 means one job per hardware thread, and a resolution of 0 skips
// the 70-2400 dpi check.
Result Document::process(const ProcessingParams& params, DocumentEvents* events)
{
    if (Result r = checkIdle(); failed(r))
        return r;
    if (!m_core->isAlive())
        return ErrorInfo::fail(result::NotInitialized, QStringLiteral("The OCR engine has been shut down"));
    if (m_pages.empty())
        return ErrorInfo::fail(result::NoDocument, QStringLiteral("The document has no pages to process"));
    if (params.suspiciousThreshold() < 0 || params.suspiciousThreshold() > 100)
        return ErrorInfo::fail(result::InvalidArgument,
                               QStringLiteral("Suspicious-character threshold %1 is outside 0-100")
                                   .arg(params.suspiciousThreshold()));
    if (params.jobs() < 0)
        return ErrorInfo::fail(result::InvalidArgument, QStringLiteral("Job count %1 is negative").arg(params.jobs()));
    if (params.defaultResolution() != 0
        && (params.defaultResolution() < 70 || params.defaultResolution() > 2400))
        return ErrorInfo::fail(result::InvalidArgument,
                               QStringLiteral("Default resolution %1 dpi is outside 70-2400").arg(params.defaultResolution()));
    QString codes;
    // Turns the requested languages into recognition data codes; each worker acquires its
    // recognizer with these codes.
    if (Result r = m_core->catalog().resolve(params.languages(), codes); failed(r))
        return r;
    BusyGuard busy(m_busy);
    try {
        return processPages(params, codes, events);
    } catch (const std::bad_alloc&) {
        return ErrorInfo::fail(result::OutOfMemory, QStringLiteral("Not enough memory to process the document"));
    } catch (...) {
        // Only the caller's event handlers can get here.
        return ErrorInfo::fail(result::RecognitionFailed,
                               QStringLiteral("Processing stopped: an event handler raised an exception"));
    }
}

Result Document::processPages(const ProcessingParams& params, const QString& codes, DocumentEvents* events)
{
    // Copies of what each worker needs, taken before any thread starts, so the workers never touch
    // m_pages.
    struct Input
    {
        QByteArray data;
        int frame;
        QString path;
    };
    // With done true the event reports a finished page; otherwise it carries one warning of that
    // page.
    struct Event
    {
        int index;
        bool done;
        Warning warning;
    };
    // State shared by the workers and the calling thread. The events, results, error and running
    // count are guarded by the mutex; next, cancel and each page's progress are atomics read
    // without it.
    struct Shared
    {
        std::mutex mutex;
        std::condition_variable wake;
        std::deque<Event> events;
        std::vector<PageResult> results;
        std::unique_ptr<std::atomic<int>[]> progress;
        std::atomic<int> next{0};
        std::atomic<bool> cancel{false};
        Result error = result::Ok;
        QString errorText;
        int running = 0;

        // Only the first failure is kept. A later failure only sets cancel again, which makes the
        // other workers stop before their next page.
        void fail(Result code, const QString& text)
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (error == result::Ok) {
                error = code;
                errorText = text;
            }
            cancel = true;
        }
    };

    const int n = pageCount();
    std::vector<Input> inputs;
    inputs.reserve(size_t(n));
    for (const Page& p : m_pages)
        inputs.push_back({p.imageData(), p.frame(), p.sourcePath()});

    Shared shared;
    shared.results.resize(size_t(n));
    shared.progress.reset(new std::atomic<int>[size_t(n)]);
    for (int i = 0; i < n; ++i)
        shared.progress[size_t(i)] = 0;

    // Example: jobs 0 on an 8-thread machine with 3 pages gives min(8, 3) = 3 threads. If
    // hardware_concurrency() returns 0, there is still one thread.
    int jobs = params.jobs() > 0 ? params.jobs() : int(std::max(1u, std::thread::hardware_concurrency()));
    jobs = std::min(jobs, n);

    const std::shared_ptr<EngineCore> core = m_core;
    // core and codes are captured by value and the rest by reference, which is why every thread
    // must be joined before this function returns.
    auto worker = [&shared, &inputs, &params, core, codes, n] {
        try {
            Result code = result::Ok;
            // Each worker gets a recognizer of its own; a worker that gets none records the
            // failure and takes no pages.
            std::unique_ptr<Recognizer> recognizer = core->acquire(codes, code);
            if (!recognizer) {
                shared.fail(code, ErrorInfo::lastText());
            } else {
                bool healthy = true;
                for (;;) {
                    // The fetch-and-increment hands each page index to exactly one worker; an
                    // index of n or more ends the loop.
                    const int i = shared.next++;
                    if (i >= n || shared.cancel)
                        break;
                    PageResult page;
                    const Input& in = inputs[size_t(i)];
                    const Result rc = recognizer->recognize(in.data, in.frame, in.path, params, shared.cancel,
                                                            shared.progress[size_t(i)], page);
                    if (failed(rc)) {
                        if (rc != result::Cancelled) {
                            shared.fail(rc, ErrorInfo::lastText());
                            // After a Cancelled result or a NotAnImage failure the recognizer goes
                            // back to the core; after any other failure it is dropped.
                            healthy = rc == result::NotAnImage;
                        }
                        break;
                    }
                    // The warnings and then the done event are pushed under one lock, so the relay
                    // sees a page's warnings before its completion.
                    std::lock_guard<std::mutex> lock(shared.mutex);
                    for (const Warning& w : page.warnings)
                        shared.events.push_back({i, false, w});
                    shared.events.push_back({i, true, Warning()});
                    shared.results[size_t(i)] = std::move(page);
                    shared.wake.notify_all();
                }
                if (healthy)
                    core->release(std::move(recognizer));
            }
        } catch (const std::bad_alloc&) {
            shared.fail(result::OutOfMemory, QStringLiteral("Not enough memory to recognise a page"));
        } catch (const std::exception& e) {
            shared.fail(result::RecognitionFailed, QStringLiteral("Recognition failed: %1").arg(e.what()));
        } catch (...) {
            shared.fail(result::RecognitionFailed, QStringLiteral("Recognition failed"));
        }
        // Reached on every path, with or without an error, so running falls to 0 and the relay
        // loop can end.
        std::lock_guard<std::mutex> lock(shared.mutex);
        --shared.running;
        shared.wake.notify_all();
    };

    // However this function is left (an exception from an event handler,
    // no memory), the workers are stopped and joined first: a running
    // std::thread destroyed unjoined would end the whole program.
    std::vector<std::thread> threads;
    // Sets cancel before each join, so the workers stop after their current page instead of
    // working through the rest.
    struct JoinGuard
    {
        std::vector<std::thread>& threads;
        std::atomic<bool>& cancel;
        ~JoinGuard()
        {
            for (std::thread& t : threads)
                if (t.joinable()) {
                    cancel = true;
                    t.join();
                }
        }
    } joinGuard{threads, shared.cancel};
    // The count is raised before each start so that it matches the threads that will lower it. A
    // thread that cannot be started is taken back out, and no further threads are tried.
    for (int j = 0; j < jobs; ++j) {
        try {
            {
                std::lock_guard<std::mutex> lock(shared.mutex);
                ++shared.running;
            }
            threads.emplace_back(worker);
        } catch (const std::system_error&) {
            std::lock_guard<std::mutex> lock(shared.mutex);
            --shared.running;
            break;
        }
    }
    // No join is needed here, because no thread was started.
    if (threads.empty())
        return ErrorInfo::fail(result::OutOfMemory, QStringLiteral("Cannot start a recognition thread"));

    // The calling thread only relays: events, progress and cancel requests.
    using Clock = std::chrono::steady_clock;
    int lastPercent = -1;
    Clock::time_point lastReport = Clock::now() - std::chrono::seconds(1);
    bool userCancelled = false;
    for (;;) {
        std::deque<Event> batch;
        bool finished = false;
        {
            std::unique_lock<std::mutex> lock(shared.mutex);
            // Wakes on a new event or when every worker has ended, and at the latest after 100 ms,
            // so progress keeps being reported during a long page.
            shared.wake.wait_for(lock, std::chrono::milliseconds(100),
                                 [&] { return !shared.events.empty() || shared.running == 0; });
            batch.swap(shared.events);
            // Read under the same lock as the batch, so the last events are relayed before the
            // loop ends.
            finished = shared.running == 0;
        }
        if (events) {
            for (const Event& e : batch) {
                bool cancel = false;
                if (e.done) {
                    events->onPageProcessed(e.index);
                } else {
                    events->onWarning(e.index, e.warning, cancel);
                }
                // The first cancel from a handler sets the shared flag. Workers check it between
                // pages, and it is also passed into recognize().
                if (cancel && !userCancelled) {
                    userCancelled = true;
                    shared.cancel = true;
                }
            }
            int sum = 0;
            for (int i = 0; i < n; ++i)
                sum += shared.progress[size_t(i)].load();
            // The mean of the per-page percentages, held at 99 until the results are applied and
            // never below the last report. For example, pages at 100, 50 and 0 give 150/3 = 50.
            const int percent = std::max(lastPercent, std::min(99, sum / n));
            const auto now = Clock::now();
            // Progress is reported whenever it rises, and otherwise at least every 200 ms, so a
            // caller can cancel during a long page.
            if (percent > lastPercent || now - lastReport >= std::chrono::milliseconds(200)) {
                bool cancel = false;
                events->onProgress(percent, cancel);
                lastPercent = percent;
                lastReport = now;
                if (cancel && !userCancelled) {
                    userCancelled = true;
                    shared.cancel = true;
                }
            }
        }
        if (finished)
            break;
    }
    // Every worker has already lowered running by now, so these joins only wait for the threads to
    // return, and JoinGuard then finds nothing left to join.
    for (std::thread& t : threads)
        t.join();
    threads.clear();

    // A worker's failure outranks a cancel, since fail() also sets cancel.
    if (shared.error != result::Ok)
        return ErrorInfo::fail(shared.error, shared.errorText);
    if (userCancelled || shared.cancel)
        return ErrorInfo::fail(result::Cancelled, QStringLiteral("Processing was cancelled"));

    // The pages change only here, after every worker has ended with no error and no cancel.
    for (int i = 0; i < n; ++i) {
        PageResult& r = shared.results[size_t(i)];
        m_pages[size_t(i)].setRecognized(r.size, r.resolution, r.resolutionEstimated, r.quarterTurns,
                                         r.skewAngle, std::move(r.blocks));
    }
    // Runs over the whole page list only after every page holds its new blocks.
    if (params.detectRunningTitles())
        RunningTitles::mark(m_pages);
    if (events) {
        bool ignored = false;
        // The only report of 100.
        events->onProgress(100, ignored);
    }
    return result::Ok;
}

// The list of every page is built first; an empty document is then refused before exportPages
// runs.
Result Document::exportToFile(const QString& path, int formatCode, const ExportParams& params) const
{
    IntCollection all;
    for (int i = 0; i < pageCount(); ++i)
        all.add(i);
    if (m_pages.empty())
        return ErrorInfo::fail(result::NoDocument, QStringLiteral("The document has no pages to export"));
    return exportPages(path, formatCode, params, all);
}

Result Document::exportPages(const QString& path, int formatCode, const ExportParams& params,
                             const IntCollection& pages) const
{
    if (Result r = checkIdle(); failed(r))
        return r;
    // Maps the format code to the parameter kind it needs; Rtf, Docx and Odt share one kind.
    ExportKind expected;
    switch (formatCode) {
    case format::Html: expected = ExportKind::Html; break;
    case format::Text: expected = ExportKind::Text; break;
    case format::Pdf: expected = ExportKind::Pdf; break;
    case format::Rtf:
    case format::Docx:
    case format::Odt: expected = ExportKind::RtfFamily; break;
    default:
        return ErrorInfo::fail(result::UnsupportedFormat,
                               QStringLiteral("Unknown export format %1 (file \"%2\")").arg(formatCode).arg(path));
    }
    // The static_casts below rely on this check that the parameters' kind matches the format.
    if (params.kind() != expected)
        return ErrorInfo::fail(result::InvalidArgument,
                               QStringLiteral("The export parameters do not fit export format %1").arg(formatCode));
    if (path.isEmpty())
        return ErrorInfo::fail(result::InvalidArgument, QStringLiteral("No export file name given"));
    if (pages.count() == 0)
        return ErrorInfo::fail(result::InvalidArgument, QStringLiteral("No pages chosen for export to \"%1\"").arg(path));
    std::vector<const Page*> chosen;
    // The selection's order and duplicates are kept, so pages reach the exporter in the order
    // listed.
    for (int i : pages.values()) {
        if (i < 0 || i >= pageCount())
            return ErrorInfo::fail(result::InvalidArgument,
                                   QStringLiteral("Page index %1 is out of range (the document has %2 pages)")
                                       .arg(i).arg(pageCount()));
        chosen.push_back(&m_pages[size_t(i)]);
    }
    try {
        switch (formatCode) {
        case format::Html:
            return HtmlExporter::write(chosen, static_cast<const HtmlExportParams&>(params), path);
        case format::Pdf:
            return PdfExporter::write(chosen, static_cast<const PdfExportParams&>(params), path);
        case format::Docx:
            return DocxExporter(static_cast<const RtfExportParams&>(params)).write(chosen, path);
        case format::Odt:
            return OdtExporter(static_cast<const RtfExportParams&>(params)).write(chosen, path);
        case format::Rtf:
            return RtfExporter(static_cast<const RtfExportParams&>(params)).write(chosen, path);
        // After the first switch, only Text can reach this branch.
        default:
            return TextExporter::write(chosen, static_cast<const TextExportParams&>(params), path);
        }
    } catch (const std::bad_alloc&) {
        return ErrorInfo::fail(result::OutOfMemory, QStringLiteral("Not enough memory to export \"%1\"").arg(path));
    }
}

Result Document::saveToFolder(const QString& folder) const
{
    if (Result r = checkIdle(); failed(r))
        return r;
    if (folder.isEmpty())
        return ErrorInfo::fail(result::InvalidArgument, QStringLiteral("No folder given to save the document in"));
    // The data always goes to a file named by dataEntryName() inside the folder.
    const QString path = QDir(folder).filePath(dataEntryName());
    try {
        // Built in memory and written in one go, so that a full disk or a
        // failing device keeps the document saved there before.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        out.setVersion(QDataStream::Qt_5_15);
        // The layout is the magic, the version, the blob count and blobs, the page count, and then
        // for each page its blob index, the page and its word boxes.
        out.writeRawData(Magic, int(sizeof(Magic) - 1));
        // Pages taken from one multi-image file share its bytes; store
        // them once.
        std::vector<QByteArray> blobs;
        std::vector<quint32> blobOf;
        for (const Page& p : m_pages) {
            size_t i = 0;
            // A page reuses a blob that shares its bytes or has equal content, so identical images
            // are stored once. For example, three pages from one multi-image file give one blob
            // and indices 0, 0, 0.
            while (i < blobs.size() && !(blobs[i].constData() == p.imageData().constData() || blobs[i] == p.imageData()))
                ++i;
            if (i == blobs.size())
                blobs.push_back(p.imageData());
            blobOf.push_back(quint32(i));
        }
        out << FormatVersion << quint32(blobs.size());
        for (const QByteArray& b : blobs)
            out << b;
        out << quint32(m_pages.size());
        for (size_t i = 0; i < m_pages.size(); ++i)
        {
            out << blobOf[i] << m_pages[i];
            writeWords(out, m_pages[i]);
        }
        if (out.status() != QDataStream::Ok)
            return ErrorInfo::fail(result::WriteFailed,
                                   QStringLiteral("Cannot write \"%1\": the document is too large").arg(path));
        // Creates the folder if it is missing, stages the bytes and commits them;
        // FileOutput::failure turns any failing step into a result.
        FileTransaction transaction;
        if (!transaction.makePath(folder) || !transaction.stage(path, bytes) || !transaction.commit())
            return FileOutput::failure(transaction);
    } catch (const std::bad_alloc&) {
        return ErrorInfo::fail(result::OutOfMemory, QStringLiteral("Not enough memory to save \"%1\"").arg(path));
    }
    return result::Ok;
}

Result Document::loadFromFolder(const QString& folder)
{
    if (Result r = checkIdle(); failed(r))
        return r;
    const QString path = QDir(folder).filePath(dataEntryName());
    if (folder.isEmpty() || !QFileInfo(path).isFile())
        return ErrorInfo::fail(result::FileNotFound, QStringLiteral("No saved document in \"%1\"").arg(folder));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ErrorInfo::fail(result::FileUnreadable,
                               QStringLiteral("Cannot read \"%1\": %2").arg(path, file.errorString()));
    try {
        QDataStream in(&file);
        in.setVersion(QDataStream::Qt_5_15);
        QByteArray magic(int(sizeof(Magic) - 1), '\0');
        quint32 version = 0, count = 0;
        // A short read and different bytes both mean the file is not a saved document.
        if (in.readRawData(magic.data(), magic.size()) != magic.size() || magic != QByteArray(Magic))
            return ErrorInfo::fail(result::CorruptData, QStringLiteral("\"%1\" is not a saved document").arg(path));
        in >> version;
        if (version < OldestFormatVersion || version > FormatVersion)
            return ErrorInfo::fail(result::CorruptData,
                                   QStringLiteral("\"%1\" was saved in an unknown format version %2").arg(path).arg(version));
        const auto damaged = [&] {
            return ErrorInfo::fail(result::CorruptData, QStringLiteral("\"%1\" is damaged").arg(path));
        };
        in >> count;
        // Both counts are capped at 100000 before any vector is sized from them.
        if (in.status() != QDataStream::Ok || count > 100000)
            return damaged();
        std::vector<QByteArray> blobs(count);
        for (QByteArray& b : blobs)
            in >> b;
        in >> count;
        if (in.status() != QDataStream::Ok || count > 100000)
            return damaged();
        std::vector<Page> pages;
        for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
            quint32 blob = 0;
            in >> blob;
            // A page must name one of the blobs read before it.
            if (blob >= blobs.size())
                return damaged();
            pages.emplace_back();
            in >> pages.back();
            // Version 1 files hold no word boxes.
            if (version >= 2)
                readWords(in, pages.back());
            pages.back().setImageData(blobs[blob]);
        }
        // Leftover bytes count as damage, just as a failed read does.
        if (in.status() != QDataStream::Ok || !in.atEnd())
            return ErrorInfo::fail(result::CorruptData, QStringLiteral("\"%1\" is damaged").arg(path));
        // The old pages are replaced only now, so any failure above leaves the document as it was.
        m_pages = std::move(pages);
    } catch (const std::bad_alloc&) {
        // Sizes read from a damaged file can ask for too much memory, so running out is reported
        // as damage rather than as lack of memory.
        return ErrorInfo::fail(result::CorruptData,
                               QStringLiteral("\"%1\" is damaged (it asks for more memory than there is)").arg(path));
    }
    return result::Ok;
}

} // namespace vorlix::engine
