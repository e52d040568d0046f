#pragma once

#include "ImageData.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <vector>

class ImagesContainerPrivate;

// The pages of the open document as the application sees them: imports
// files and images, keeps a current page, edits the page list and announces
// every change. Runs on the GUI thread; imports let pending events run.
class ImagesContainer : public QObject
{
    Q_OBJECT

public:
    enum Error { NoError = 0, LoadError = 1, SaveError = 2, OutOfBound = 3 };
    Q_ENUM(Error)

    explicit ImagesContainer(QObject *parent = nullptr);
    ~ImagesContainer() override;

    int size() const;
    bool isEmpty() const;
    int currentIndex() const;
    QImage currentImage() const;
    QImage getImage(int index) const;
    QString getTempFilepath(int index) const;
    // For the page list: the page scaled to `width` pixels wide (from a
    // small copy kept with the page), and its size without decoding it.
    QImage thumbnail(int index, int width) const;
    QSize pageSize(int index) const;
    QString lastFilePath() const;
    // True while addFiles runs; the page list is locked meanwhile.
    bool isImporting() const;

    Error saveAsImages(const QString &fileName, const QString &format);

public slots:
    Error decrementCurrentPage();
    Error incrementCurrentPage();
    Error setFirstAsCurrentPage();
    Error setLastAsCurrentPage();
    Error setCurrentPage(size_t pageNumber);

    Error addFiles(const QStringList &fileNames, QString &error);
    void addImages(const std::vector<QImage> &images, const QString &fileName = QString());
    void addImage(QImage images, const QString &fileName = QString());

    Error deleteCurrentPage();
    Error moveCurrentPageUp();
    Error moveCurrentPageDown();
    Error rotateCurrentPage(double degrees);
    void clear();

    Error saveToPdf(const QString &fileName);
    void slot_breakPdfLoading();

signals:
    void pagesChanged(size_t currentPage, size_t pagesCount);
    void signal_currentImageChanged(QImage image);
    void signal_pagesInserted(size_t count, size_t beforeIndex);
    void pageDeleted(size_t pageIndex);
    void pageMoved(size_t pageIndexFrom, size_t pageIndexTo);
    void pagesCleared();
    void progressChanged(int percentage);
    // An import starts (true) or ends (false), whatever its result.
    void importRunningChanged(bool running);

private:
    // Each adds what the user should be told about a file it could not
    // take in whole to reasons.
    Error loadImageFile(const QString &fileName, QStringList &reasons);
    Error loadPdfFile(const QString &fileName, QStringList &reasons);
    bool insertPage(const QImage &image, const QString &fileName);
    bool refusedDuringImport(const char *signature) const;
    void announcePosition();
    void announceImage();

    ImagesContainerPrivate *d;
};
