#pragma once

#include <QObject>

#include <cstddef>

class ImagesContainer;
class QIcon;
class QImage;

namespace Ui {
class VorlixOCRMainWindow;
}

// The page list of the document window: the navigation bar, the page actions
// and the thumbnails, kept in step with the page container both ways.
class PageNavigationController : public QObject
{
    Q_OBJECT

public:
    PageNavigationController(Ui::VorlixOCRMainWindow *ui, ImagesContainer *container);

    // Icon width for a thumbnail list of the given usable width: 80 %, or 0
    // while the list is too narrow for an icon.
    static int thumbnailIconWidth(int listWidth, int autoScrollMargin, int spacing);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateNavigation(size_t currentPage, size_t pagesCount);
    void goToTypedPage();

    // The thumbnails following the container.
    void selectThumbnail(size_t currentPage);
    void refreshCurrentThumbnail(const QImage &image);
    void insertThumbnails(size_t count, size_t beforeIndex);
    void removeThumbnail(size_t pageIndex);
    void swapThumbnails(size_t pageIndexFrom, size_t pageIndexTo);
    void clearThumbnails();
    // The container following the thumbnails.
    void showSelectedPage(int currentRow);

    void adjustThumbnailIconSize();
    static QIcon thumbnailIcon(const QImage &image);

    Ui::VorlixOCRMainWindow *m_ui;
    ImagesContainer *m_container;
    bool m_containerFollowsList = false;
};
