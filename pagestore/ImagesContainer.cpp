/*
 * Holds the open document's pages over an ImageStorage, plus a current page index, a flag that
 * stops PDF loading and an import depth. addFiles sends each file to loadPdfFile, which renders it
 * with Poppler, or to loadImageFile, which reads it with FreeImageReader, and every page goes
 * through insertPage, which places it after the current page, makes it current and emits the
 * insert, position and image signals. An import keeps an ImportGuard alive and runs pending
 * events, so the public editing slots refuse to work while one is running. Saving reads every page
 * back from storage into a PdfPageWriter or into one image file per page.
 */
#include "ImagesContainer.h"

#include "FileTransaction.h"
#include "FreeImageReader.h"
#include "ImageStorage.h"
#include "Log.h"
#include "PageResolution.h"
#include "PdfPageWriter.h"
#include "PixelLimits.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QTransform>

#include <poppler-qt5.h>

#include <memory>

using vorlix::FileTransaction;

class ImagesContainerPrivate
{
public:
    // Zero-based, and 0 whenever storage is empty; the signals report it one-based.
    int currentIndex = 0;
    ImageStorage storage;
    // Set by slot_breakPdfLoading; loadPdfFile checks it before each page and stops there, keeping
    // the pages already added.
    bool breakPdfLoading = false;
    // Counted by ImportGuard, so nested guards announce only the outermost start and end.
    int importDepth = 0; // > 0 while an import lets events run
};

namespace {

// Marks an import as running for the lifetime of the guard and announces
// its start and its end, on every way out of the import.
class ImportGuard
{
public:
    ImportGuard(ImagesContainer *container, int &depth) : m_container(container), m_depth(depth)
    {
        // Post-increment: only the change from 0 to 1 emits true.
        if (m_depth++ == 0)
            emit m_container->importRunningChanged(true);
    }
    ~ImportGuard()
    {
        // Pre-decrement: only the return to 0 emits false.
        if (--m_depth == 0)
            emit m_container->importRunningChanged(false);
    }

private:
    ImagesContainer *m_container;
    // The counter belongs to ImagesContainerPrivate; the guard must not outlive the container.
    int &m_depth;
};

// The dpi in the name divided by 0.0254 metres per inch: 300 / 0.0254 is about 11811, and 72 /
// 0.0254 is about 2834.
constexpr int dotsPerMeter300 = 11811;
constexpr int dotsPerMeter72 = 2834;

QString pixelLimitsText()
{
    // Integer division: a limit of 2,500,000 pixels would read as 2 megapixels.
    return ImagesContainer::tr("at most %1 pixels a side and %2 megapixels")
        .arg(PixelLimits::MaxSide)
        .arg(PixelLimits::MaxPixels / 1000000);
}

// What the user is told about a file or page the reader could not take in
// whole; empty when the file name alone says enough.
QString describe(const FreeImageReader::Problem &problem)
{
    using Status = FreeImageReader::Status;
    // page keeps its default of -1 when the problem concerns the whole file.
    const bool wholeFile = problem.page < 0;
    // Ok and a whole-file Unreadable fall through to an empty text, so addFiles reports the file
    // name alone.
    switch (problem.status) {
    case Status::Ok:
        break;
    case Status::NotRegularFile:
        return ImagesContainer::tr("This is not a regular file (a folder, device or pipe); it was not opened.");
    case Status::TooLarge:
        return wholeFile
            ? ImagesContainer::tr("The image is too large: %1 x %2 pixels (%3).")
                  .arg(problem.width).arg(problem.height).arg(pixelLimitsText())
            : ImagesContainer::tr("Page %1 is too large and was left out: %2 x %3 pixels (%4).")
                  .arg(problem.page + 1).arg(problem.width).arg(problem.height).arg(pixelLimitsText());
    case Status::Damaged:
        return wholeFile
            ? ImagesContainer::tr("The file is damaged or cut short; only what could be read was added.")
            : ImagesContainer::tr("Page %1 is damaged and was left out.").arg(problem.page + 1);
    case Status::Unreadable:
        if (!wholeFile)
            return ImagesContainer::tr("Page %1 cannot be read and was left out.").arg(problem.page + 1);
        break;
    }
    return QString();
}

// The image in the given format; empty when it cannot be encoded. A PNG
// keeps a page's unknown resolution unknown.
QByteArray encodeImage(const QImage &image, const QString &format)
{
    // Compared without case, so "PNG" also takes the PageResolution path; every other format is
    // saved by QImage into memory.
    if (format.compare(QLatin1String("png"), Qt::CaseInsensitive) == 0)
        return PageResolution::encodePng(image);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format is passed to QImage::save as its Latin-1 name; a null image or a failed save
    // gives an empty array.
    if (image.isNull() || !image.save(&buffer, format.toLatin1().constData()))
        return QByteArray();
    return bytes;
}

void addDescription(QStringList &reasons, const FreeImageReader::Problem &problem)
{
    // Empty texts are dropped, so reasons holds only lines worth showing.
    const QString text = describe(problem);
    if (!text.isEmpty())
        reasons << text;
}

} // namespace

ImagesContainer::ImagesContainer(QObject *parent)
    : QObject(parent)
    , d(new ImagesContainerPrivate)
{
    // Registered so that size_t and Error values can travel through queued signal connections.
    qRegisterMetaType<size_t>("size_t");
    qRegisterMetaType<ImagesContainer::Error>("ImagesContainer::Error");
}

ImagesContainer::~ImagesContainer()
{
    delete d;
}

int ImagesContainer::size() const
{
    return d->storage.size();
}

bool ImagesContainer::isEmpty() const
{
    return d->storage.isEmpty();
}

int ImagesContainer::currentIndex() const
{
    return d->currentIndex;
}

QImage ImagesContainer::currentImage() const
{
    if (d->storage.isEmpty() || d->currentIndex < 0 || d->currentIndex >= d->storage.size())
        return QImage();
    return d->storage.getImage(d->currentIndex);
}

QImage ImagesContainer::thumbnail(int index, int width) const
{
    return d->storage.getThumbnail(index, width);
}

QSize ImagesContainer::pageSize(int index) const
{
    return d->storage.getImageSize(index);
}

QImage ImagesContainer::getImage(int index) const
{
    return d->storage.getImage(index);
}

QString ImagesContainer::getTempFilepath(int index) const
{
    return d->storage.getTempFilepath(index);
}

QString ImagesContainer::lastFilePath() const
{
    return d->storage.lastFilePath();
}

void ImagesContainer::announcePosition()
{
    const int count = d->storage.size();
    // One-based page and count, (0, 0) when empty: index 2 of 5 pages gives (3, 5).
    emit pagesChanged(count > 0 ? size_t(d->currentIndex) + 1 : 0, size_t(count));
}

void ImagesContainer::announceImage()
{
    // currentImage decodes the page from storage, and is null when there are no pages.
    emit signal_currentImageChanged(currentImage());
}

bool ImagesContainer::isImporting() const
{
    return d->importDepth > 0;
}

// An import lets the window's events run between pages; a change to the page
// list from there would move pages under the import, so it is refused.
bool ImagesContainer::refusedDuringImport(const char *signature) const
{
    if (d->importDepth == 0)
        return false;
    qCritical() << signature << " Import in progress ";
    return true;
}

ImagesContainer::Error ImagesContainer::setCurrentPage(size_t pageNumber)
{
    // pageNumber is one-based, so 0 or anything above the count is refused; on an empty document
    // every number is.
    if (pageNumber == 0 || pageNumber > size_t(d->storage.size()))
        return OutOfBound;
    const int index = int(pageNumber - 1);
    // Choosing the page already current emits nothing.
    if (index == d->currentIndex)
        return NoError;
    d->currentIndex = index;
    announcePosition();
    announceImage();
    return NoError;
}

ImagesContainer::Error ImagesContainer::decrementCurrentPage()
{
    // The zero-based index read as a one-based number is the previous page: index 3 gives number
    // 3, which is index 2; at index 0 it gives 0 and OutOfBound.
    return setCurrentPage(size_t(d->currentIndex));
}

ImagesContainer::Error ImagesContainer::incrementCurrentPage()
{
    // Index 3 gives number 5, which is index 4; on the last page it is out of range.
    return setCurrentPage(size_t(d->currentIndex) + 2);
}

ImagesContainer::Error ImagesContainer::setFirstAsCurrentPage()
{
    return setCurrentPage(1);
}

ImagesContainer::Error ImagesContainer::setLastAsCurrentPage()
{
    // With no pages this passes 0 and returns OutOfBound.
    return setCurrentPage(size_t(d->storage.size()));
}

void ImagesContainer::addImage(QImage images, const QString &fileName)
{
    if (refusedDuringImport("void ImagesContainer::addImage(QImage, const QString&)"))
        return;
    // The loaders call insertPage directly, since this entry is refused while their own import
    // runs.
    insertPage(images, fileName);
}

void ImagesContainer::addImages(const std::vector<QImage> &images, const QString &fileName)
{
    if (refusedDuringImport("void ImagesContainer::addImages(std::vector<QImage>, const QString&)"))
        return;
    // Null images are skipped quietly here; insertPage would refuse them too, but with a log line.
    for (const QImage &image : images) {
        if (!image.isNull())
            insertPage(image, fileName);
    }
}

// Refuses a null image and an empty file name, so addImage and addImages add nothing when called
// with their default name.
bool ImagesContainer::insertPage(const QImage &image, const QString &fileName)
{
    if (image.isNull()) {
        qCritical() << "void ImagesContainer::addImage(QImage, const QString&)" << " Image is empty";
        return false;
    }
    if (fileName.isEmpty()) {
        qCritical() << "void ImagesContainer::addImage(QImage, const QString&)"
                    << " File name is empty";
        return false;
    }
    const int count = d->storage.size();
    VLOG(debug) << "void ImagesContainer::addImage(QImage, const QString&) " << count << " "
                << fileName << " " << d->currentIndex;

    ImageData data;
    data.image = image;
    data.filePath = fileName;
    // The page count before this page is added.
    data.imgPageNumber = count;
    data.flag = false;

    // The new page goes right after the current one and becomes current: with 4 pages and current
    // index 1 it lands at index 2.
    const int index = count == 0 ? 0 : d->currentIndex + 1;
    if (count == 0)
        d->storage.append(data);
    else
        d->storage.insert(index, data);
    // ImageStorage only logs a failed add, so an unchanged size is how failure shows here.
    if (d->storage.size() != count + 1)
        return false;

    // Emitted before the current index moves, then position and image follow.
    emit signal_pagesInserted(1, size_t(index));
    d->currentIndex = index;
    announcePosition();
    announceImage();
    return true;
}

ImagesContainer::Error ImagesContainer::addFiles(const QStringList &fileNames, QString &error)
{
    VLOG(debug) << "ImagesContainer::Error ImagesContainer::addFiles(const QStringList&, QString&) "
                << fileNames.join(QLatin1Char(' '));
    if (refusedDuringImport("ImagesContainer::Error ImagesContainer::addFiles(const QStringList&, QString&)")) {
        // Not a fault of the files: say why nothing was added.
        error = tr("An import is in progress");
        return OutOfBound;
    }

    ImportGuard guard(this, d->importDepth);
    const QMimeDatabase mimeDatabase;
    const qint64 count = fileNames.size();
    for (qint64 i = 0; i < count; ++i) {
        const QString &fileName = fileNames.at(int(i));
        // qint64 keeps i * 100 from overflowing; with 3 files this gives 0, 33 and 66.
        emit progressChanged(int(i * 100 / count));
        // Lets the window's events run, and with them any slot, which is why the editing slots
        // check refusedDuringImport.
        QCoreApplication::processEvents();
        // The content probe opens the file, which never returns for a pipe;
        // anything but a regular file goes to the image reader, which refuses
        // it by name.
        const bool pdf = QFileInfo(fileName).isFile()
                         && mimeDatabase.mimeTypeForFile(fileName).inherits(QStringLiteral("application/pdf"));
        QStringList reasons;
        // The first file that fails ends the loop; pages from earlier files, and any good pages of
        // this one, stay added.
        const Error result = pdf ? loadPdfFile(fileName, reasons) : loadImageFile(fileName, reasons);
        if (result != NoError) {
            // The file name, then one reason per line.
            error = reasons.isEmpty() ? fileName : fileName + QLatin1Char('\n') + reasons.join(QLatin1Char('\n'));
            qCritical() << "ImagesContainer::Error ImagesContainer::addFiles(const QStringList&, QString&)"
                        << "cannot load" << fileName << reasons;
            VLOG(error) << "ImagesContainer::Error ImagesContainer::addFiles(const QStringList&, QString&) "
                        << "cannot load " << fileName << " " << reasons.join(QLatin1Char(' '));
            return result;
        }
    }
    return NoError;
}

ImagesContainer::Error ImagesContainer::loadImageFile(const QString &fileName, QStringList &reasons)
{
    // The suffix alone picks the TIFF path; the content is not checked.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("tiff") || suffix == QLatin1String("tif")) {
        int added = 0;
        std::vector<FreeImageReader::Problem> problems;
        // pages counts every page in the file, including those skipped, so it can be compared with
        // what was added.
        const int pages = FreeImageReader::readTiffPages(
            fileName,
            [&](const QImage &page) {
                // Reading a page and storing it are each a good part of a
                // second on a large page; the window answers in between.
                QCoreApplication::processEvents();
                // Each page is stored as soon as it is decoded and counted only when insertPage
                // succeeds.
                added += insertPage(page, fileName) ? 1 : 0;
            },
            nullptr, &problems);
        for (const FreeImageReader::Problem &problem : problems)
            addDescription(reasons, problem);
        // Good pages of a file with a damaged page stay, but the file is reported.
        return added > 0 && added == pages && problems.empty() ? NoError : LoadError;
    }
    FreeImageReader::Problem problem;
    // A single image; problem says why it is null or that it is only part of a damaged file.
    const QImage image = FreeImageReader::readImage(fileName, &problem);
    addDescription(reasons, problem);
    QCoreApplication::processEvents();
    // A null image fails with whatever reason was described.
    if (image.isNull() || !insertPage(image, fileName))
        return LoadError;
    // What could be decoded of a damaged file stays, but the file is reported.
    return problem.status == FreeImageReader::Status::Ok ? NoError : LoadError;
}

ImagesContainer::Error ImagesContainer::loadPdfFile(const QString &fileName, QStringList &reasons)
{
    // Empty owner and user passwords; a locked document is refused without a reason.
    std::unique_ptr<Poppler::Document> document(
        Poppler::Document::load(fileName, QByteArray(), QByteArray()));
    if (!document || document->isLocked())
        return LoadError;
    document->setRenderHint(Poppler::Document::Antialiasing);
    document->setRenderHint(Poppler::Document::TextAntialiasing);
    document->setRenderHint(Poppler::Document::TextHinting);
    document->setRenderHint(Poppler::Document::TextSlightHinting);
    document->setRenderHint(Poppler::Document::ThinLineSolid);
    document->setRenderHint(Poppler::Document::ThinLineShape);
    // An alpha of 255 means opaque paper, which decides the format change after rendering.
    const bool opaquePaper = document->paperColor().alpha() == 255;

    const int count = document->numPages();
    if (count <= 0)
        return LoadError; // nothing in it can become a page
    bool pageLeftOut = false;
    for (int i = 0; i < count; ++i) {
        // Per-page progress takes over the per-file progress addFiles emitted for this file.
        emit progressChanged(int(qint64(i) * 100 / count));
        QCoreApplication::processEvents();
        // A stop keeps the pages already added and fails only if a page was left out before it.
        if (d->breakPdfLoading)
            return pageLeftOut ? LoadError : NoError;

        std::unique_ptr<Poppler::Page> page(document->page(i));
        // A page Poppler cannot give ends the whole file; pages added before it stay.
        if (!page)
            return LoadError;
        // An empty rectangle asks for the text of the whole page; pages with text render at 300
        // dpi, others at 72.
        const bool hasText = !page->text(QRectF()).isEmpty();
        const double dpi = hasText ? 300.0 : 72.0;
        // The renderer answers a page it cannot allocate with a tiny blank
        // image; a page beyond what the engine accepts is left out instead,
        // before any pixel is allocated.
        const QSizeF points = page->pageSizeF();
        // (A page smaller than a pixel still becomes one.)
        const qint64 width = qMax<qint64>(1, qRound64(points.width() * dpi / 72.0));
        // Points are 1/72 inch: an A4 page of 595 x 842 points at 300 dpi is 2479 x 3508 pixels.
        const qint64 height = qMax<qint64>(1, qRound64(points.height() * dpi / 72.0));
        // A page beyond the limits adds a reason, marks the file and is skipped without rendering.
        if (!PixelLimits::fits(width, height)) {
            reasons << tr("Page %1 is too large and was left out: %2 x %3 points would be %4 x %5 pixels at %6 dpi (%7).")
                           .arg(i + 1)
                           .arg(points.width(), 0, 'f', 0)
                           .arg(points.height(), 0, 'f', 0)
                           .arg(width)
                           .arg(height)
                           .arg(dpi, 0, 'f', 0)
                           .arg(pixelLimitsText());
            pageLeftOut = true;
            continue;
        }
        // The -1 position and size values ask for the whole page.
        QImage image = page->renderToImage(dpi, dpi, -1, -1, -1, -1, Poppler::Page::Rotate0);
        // The Poppler page is released before the checks and the store.
        page.reset();
        // One pixel of rounding is allowed; any larger gap or a null image ends the file.
        if (image.isNull() || qAbs(image.width() - width) > 1 || qAbs(image.height() - height) > 1) {
            reasons << tr("Page %1 could not be rendered.").arg(i + 1);
            return LoadError;
        }
        // Rendered on opaque paper every pixel is opaque: drop the alpha channel
        // without touching the pixels, which keeps the stored PNG small and fast.
        if (opaquePaper && (image.format() == QImage::Format_ARGB32
                            || image.format() == QImage::Format_ARGB32_Premultiplied))
            image.reinterpretAsFormat(QImage::Format_RGB32);
        // The resolution saved with the page matches the dpi it was rendered at.
        const int dpm = hasText ? dotsPerMeter300 : dotsPerMeter72;
        image.setDotsPerMeterX(dpm);
        image.setDotsPerMeterY(dpm);
        insertPage(image, fileName);
        // Drops this copy before the next page is rendered.
        image = QImage();
        QCoreApplication::processEvents();
    }
    return pageLeftOut ? LoadError : NoError;
}

ImagesContainer::Error ImagesContainer::deleteCurrentPage()
{
    if (refusedDuringImport("ImagesContainer::Error ImagesContainer::deleteCurrentPage()"))
        return OutOfBound;
    const int count = d->storage.size();
    if (count == 0 || d->currentIndex < 0 || d->currentIndex >= count) {
        qCritical() << "ImagesContainer::Error ImagesContainer::deleteCurrentPage()"
                    << " Out of bound ";
        return OutOfBound;
    }
    // pageDeleted carries the removed index before the current index is adjusted.
    d->storage.erase(d->currentIndex);
    emit pageDeleted(size_t(d->currentIndex));
    const int left = d->storage.size();
    // Deleting the last of 5 pages (index 4) makes index 3 current; deleting a middle page keeps
    // the index, which now names the next page.
    if (left == 0)
        d->currentIndex = 0;
    else if (d->currentIndex >= left)
        d->currentIndex = left - 1;
    announcePosition();
    announceImage();
    return NoError;
}

ImagesContainer::Error ImagesContainer::moveCurrentPageUp()
{
    if (refusedDuringImport("ImagesContainer::Error ImagesContainer::moveCurrentPageUp()"))
        return OutOfBound;
    const int count = d->storage.size();
    // Index 0 has nothing above it.
    if (count == 0 || d->currentIndex <= 0 || d->currentIndex >= count) {
        qCritical() << "ImagesContainer::Error ImagesContainer::moveCurrentPageUp()"
                    << " Out of bound ";
        return OutOfBound;
    }
    // Swap, announce the move, then follow the page, so the current page stays the moved one; the
    // image is unchanged, so only the position is announced.
    d->storage.swap(d->currentIndex, d->currentIndex - 1);
    emit pageMoved(size_t(d->currentIndex), size_t(d->currentIndex - 1));
    --d->currentIndex;
    announcePosition();
    return NoError;
}

ImagesContainer::Error ImagesContainer::moveCurrentPageDown()
{
    if (refusedDuringImport("ImagesContainer::Error ImagesContainer::moveCurrentPageDown()"))
        return OutOfBound;
    const int count = d->storage.size();
    // The last page has nothing below it.
    if (count == 0 || d->currentIndex < 0 || d->currentIndex >= count - 1) {
        qCritical() << "ImagesContainer::Error ImagesContainer::moveCurrentPageDown()"
                    << " Out of bound ";
        return OutOfBound;
    }
    d->storage.swap(d->currentIndex, d->currentIndex + 1);
    emit pageMoved(size_t(d->currentIndex), size_t(d->currentIndex + 1));
    ++d->currentIndex;
    announcePosition();
    return NoError;
}

ImagesContainer::Error ImagesContainer::rotateCurrentPage(double degrees)
{
    if (refusedDuringImport("ImagesContainer::Error ImagesContainer::rotateCurrentPage(double)"))
        return OutOfBound;
    if (d->storage.isEmpty()) {
        qCritical() << "ImagesContainer::Error ImagesContainer::rotateCurrentPage(double)"
                    << " Out of bound ";
        return OutOfBound;
    }
    QTransform transform;
    transform.rotate(degrees);
    // The page is decoded from storage and rotated with smoothing; a null result means no image
    // could be read.
    const QImage rotated = currentImage().transformed(transform, Qt::SmoothTransformation);
    if (rotated.isNull()) {
        qCritical() << "ImagesContainer::Error ImagesContainer::rotateCurrentPage(double)"
                    << " Image unfound ";
        return OutOfBound;
    }
    // The page file is the page: when it cannot be rewritten the page has not
    // turned, and saying so beats announcing an image nobody else will see.
    if (!d->storage.updateImgById(d->currentIndex, rotated).ok)
        return SaveError;
    // The file now holds exactly this image; no need to decode it again.
    emit signal_currentImageChanged(rotated);
    return NoError;
}

void ImagesContainer::clear()
{
    if (refusedDuringImport("void ImagesContainer::clear()"))
        return;
    // Drops only the page order.
    d->storage.clear();
    d->currentIndex = 0;
    emit pagesCleared();
    announcePosition();
    announceImage();
}

void ImagesContainer::slot_breakPdfLoading()
{
    d->breakPdfLoading = true;
}

ImagesContainer::Error ImagesContainer::saveToPdf(const QString &fileName)
{
    // Pages are read back from storage one at a time; the first page the writer refuses ends the
    // save before any file is written.
    PdfPageWriter writer;
    for (int i = 0; i < d->storage.size(); ++i) {
        if (!writer.addPage(d->storage.getImageData(i).image))
            return SaveError;
    }
    return writer.write(fileName) ? NoError : SaveError;
}

ImagesContainer::Error ImagesContainer::saveAsImages(const QString &fileName, const QString &format)
{
    const QFileInfo info(fileName);
    const QString folder = info.absolutePath();
    // "/out/doc.final.png" gives folder "/out" and base "doc", so page 3 in png becomes
    // "/out/doc_0003.png".
    const QString baseName = info.baseName(); // up to the first "."
    bool allWritten = true;
    for (int i = 0; i < d->storage.size(); ++i) {
        const QImage image = d->storage.getImage(i);
        // One multi-argument arg() so that a "%" in the folder or name stays text.
        const QString path = QStringLiteral("%1/%2_%3.%4")
                                 .arg(folder, baseName, QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')), format);
        // Encoded first and then written whole, so that an image already
        // there under this name survives a failed write.
        const QByteArray bytes = encodeImage(image, format);
        // Starts as the encoding message, which is what gets logged when encoding fails; on a
        // write it is passed to writeFile.
        QString reason = QStringLiteral("cannot encode the image as %1").arg(format);
        if (bytes.isEmpty() || !FileTransaction::writeFile(path, bytes, &reason)) {
            qCritical() << "ImagesContainer::Error ImagesContainer::saveAsImages(const QString&, const QString&)"
                        << "cannot write" << path << reason;
            // A failed page does not stop the rest; the result reports whether every page was
            // written.
            allWritten = false;
        }
    }
    return allWritten ? NoError : SaveError;
}
