#pragma once

#include <QObject>
#include <QTimer>

#include <cstddef>

class ImagesContainer;
class QImage;
class QListWidgetItem;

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
    // Thumbnails are drawn only for the rows in view or about to come into
    // view, at the size they are shown; rows far from the view give theirs
    // up, so a long document costs no more than a short one. Each row keeps
    // its page's size, so that it has its height before its picture.
    void scheduleThumbnailFill();
    void fillVisibleThumbnails();
    void loadThumbnail(QListWidgetItem *item, int row);
    QSize thumbnailRowSize(const QSize &pageSize) const;

    Ui::VorlixOCRMainWindow *m_ui;
    ImagesContainer *m_container;
    bool m_containerFollowsList = false;
    QTimer m_fillTimer;
};
