/*
 * Keeps the document window's page controls and thumbnail list in step with the ImagesContainer.
 * The constructor wires buttons, the page field and page actions to container slots. It also wires
 * container signals to handlers that enable controls and mirror inserts, deletes, moves and clears
 * in the list. Changes flow both ways: list handlers block the list's signals, and
 * showSelectedPage raises m_containerFollowsList while it moves the container. Pictures are loaded
 * lazily by a single-shot timer that fills rows near the viewport, and list resizes reach
 * eventFilter to recompute the icon width.
 */
#include "PageNavigationController.h"
#include "ui_VorlixOCRMainWindow.h"

#include "ImagesContainer.h"
#include "Log.h"
#include "QIntValidatorZeroFix.h"

#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QListWidgetItem>
#include <QPixmap>
#include <QScrollBar>
#include <QScopedValueRollback>
#include <QSignalBlocker>

PageNavigationController::PageNavigationController(Ui::VorlixOCRMainWindow *ui,
                                                   ImagesContainer *container)
    : m_ui(ui)
    , m_container(container)
{
    // Inserted pages re-enable the export menu. removeThumbnail and clearThumbnails disable it
    // again once no pages remain.
    connect(container, &ImagesContainer::signal_pagesInserted, this,
            [ui](size_t, size_t) { ui->menu_Export->setEnabled(true); });

    // One validator for the life of the window; page changes only set the text.
    ui->pageLineEdit->setValidator(new QIntValidatorZeroFix(0, 100000, ui->pageLineEdit));
    connect(container, &ImagesContainer::pagesChanged, this,
            &PageNavigationController::updateNavigation);
    connect(ui->firstPageButton, &QPushButton::clicked, container,
            &ImagesContainer::setFirstAsCurrentPage);
    connect(ui->prevPageButton, &QPushButton::clicked, container,
            &ImagesContainer::decrementCurrentPage);
    connect(ui->nextPageButton, &QPushButton::clicked, container,
            &ImagesContainer::incrementCurrentPage);
    connect(ui->lastPageButton, &QPushButton::clicked, container,
            &ImagesContainer::setLastAsCurrentPage);
    connect(ui->pageLineEdit, &QLineEdit::returnPressed, this,
            &PageNavigationController::goToTypedPage);

    connect(ui->action_PageUp, &QAction::triggered, container, &ImagesContainer::moveCurrentPageUp);
    connect(ui->action_PageDown, &QAction::triggered, container,
            &ImagesContainer::moveCurrentPageDown);
    connect(ui->action_PageRotate90Cw, &QAction::triggered, container,
            [container] { container->rotateCurrentPage(90); });
    connect(ui->action_PageRotate90Ccw, &QAction::triggered, container,
            [container] { container->rotateCurrentPage(270); });
    connect(ui->action_PageRotate180, &QAction::triggered, container,
            [container] { container->rotateCurrentPage(180); });
    connect(ui->action_PageDelete, &QAction::triggered, container,
            &ImagesContainer::deleteCurrentPage);
    connect(ui->action_DocumentClear, &QAction::triggered, container, &ImagesContainer::clear);

    // This is a second handler of pagesChanged. Being connected later than updateNavigation, it
    // runs after the navigation bar has been updated.
    connect(container, &ImagesContainer::pagesChanged, this,
            &PageNavigationController::selectThumbnail);
    connect(container, &ImagesContainer::signal_currentImageChanged, this,
            &PageNavigationController::refreshCurrentThumbnail);
    connect(container, &ImagesContainer::signal_pagesInserted, this,
            &PageNavigationController::insertThumbnails);
    connect(container, &ImagesContainer::pageDeleted, this,
            &PageNavigationController::removeThumbnail);
    connect(container, &ImagesContainer::pageMoved, this,
            &PageNavigationController::swapThumbnails);
    connect(container, &ImagesContainer::pagesCleared, this,
            &PageNavigationController::clearThumbnails);
    connect(ui->thumbsListWidget, &QListWidget::currentRowChanged, this,
            &PageNavigationController::showSelectedPage);

    // Resizes of the thumbnail list reach eventFilter, which adjusts the icon width.
    ui->thumbsListWidget->installEventFilter(this);

    // A single shot with interval 0 merges every restart made in one pass of the event loop into
    // one fill, run once control returns to the loop.
    m_fillTimer.setSingleShot(true);
    m_fillTimer.setInterval(0);
    connect(&m_fillTimer, &QTimer::timeout, this, &PageNavigationController::fillVisibleThumbnails);
    connect(ui->thumbsListWidget->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &PageNavigationController::scheduleThumbnailFill);
}

void PageNavigationController::updateNavigation(size_t currentPage, size_t pagesCount)
{
    Ui::VorlixOCRMainWindow *ui = m_ui;
    const size_t c = currentPage;
    const size_t n = pagesCount;
    // Pages count from 1 here. On page 1 of 3, first and previous are disabled while next and last
    // are enabled.
    ui->firstPageButton->setEnabled(c > 1);
    ui->prevPageButton->setEnabled(c > 1);
    ui->nextPageButton->setEnabled(c < n);
    ui->lastPageButton->setEnabled(c < n);

    ui->pageLineEdit->setText(QString::number(c));
    ui->pagesCountLabel->setText(QStringLiteral(" / ") + QString::number(n));
    // The bar is shown only for two or more pages.
    ui->pageNavigationWidget->setVisible(n > 1);

    const bool pages = n > 0;
    for (QAction *action :
         {ui->action_SaveProjectAsPdf, ui->action_PageRotate90Cw, ui->action_PageRotate90Ccw,
          ui->action_PageRotate180, ui->action_PageDelete, ui->action_DocumentClear,
          ui->action_OCR, ui->action_ScreenFit})
        action->setEnabled(pages);
    ui->action_PageUp->setEnabled(c > 1);
    ui->action_PageDown->setEnabled(c < n);
    // With pages present, Export and the preview controls are left as they are; they are only ever
    // disabled here.
    if (!pages) {
        ui->action_Export->setEnabled(false);
        ui->previewControlsWidget->setEnabled(false);
    }
}

void PageNavigationController::goToTypedPage()
{
    bool ok = false;
    // Text that is not a whole number does nothing. The number as typed is 1-based, and its bounds
    // are left to setCurrentPage.
    const uint page = m_ui->pageLineEdit->text().toUInt(&ok);
    if (ok)
        m_container->setCurrentPage(page);
}

// --- Thumbnails ---------------------------------------------------------------
//
// The list and the container follow each other without echoing a change back.
// While the list follows the container its signals are blocked. While the
// container follows the list, the position and image it announces are ignored
// here by a flag: blocking the container's signals instead would keep them
// from the navigation bar and the page view too.

namespace {

// The size in pixels of a row's page, kept with the row.
constexpr int PageSizeRole = Qt::UserRole + 1;

} // namespace

QSize PageNavigationController::thumbnailRowSize(const QSize &pageSize) const
{
    const int width = m_ui->thumbsListWidget->iconSize().width();
    if (width <= 0 || pageSize.isEmpty())
        return QSize();
    // Room for the focus frame around the picture.
    constexpr int frame = 6;
    // The row height follows the page's aspect ratio at the icon width. A 2480x3508 page at width
    // 200 gives 200*3508/2480 = 282, so the row is 206x288. Using qint64 keeps the product from
    // overflowing int.
    const int height = int(qint64(width) * pageSize.height() / pageSize.width());
    return QSize(width + frame, height + frame);
}

void PageNavigationController::loadThumbnail(QListWidgetItem *item, int row)
{
    // A null image leaves the row without a picture, so the next fill tries that row again.
    const QImage image = m_container->thumbnail(row, m_ui->thumbsListWidget->iconSize().width());
    item->setIcon(image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)));
}

void PageNavigationController::scheduleThumbnailFill()
{
    m_fillTimer.start();
}

void PageNavigationController::fillVisibleThumbnails()
{
    QListWidget *list = m_ui->thumbsListWidget;
    const QSignalBlocker blocker(list);
    const QRect view = list->viewport()->rect();
    // Rows within one viewport height above or below the view are loaded. Rows beyond three
    // heights lose their pictures. Those in between keep what they have, so small scrolls neither
    // drop nor reload.
    const QRect soon = view.adjusted(0, -view.height(), 0, view.height());
    const QRect kept = view.adjusted(0, -3 * view.height(), 0, 3 * view.height());
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem *item = list->item(row);
        const QRect rect = list->visualItemRect(item);
        if (rect.intersects(soon)) {
            if (item->icon().isNull())
                loadThumbnail(item, row);
        } else if (!rect.intersects(kept) && !item->icon().isNull()) {
            item->setIcon(QIcon());
        }
    }
}

void PageNavigationController::selectThumbnail(size_t currentPage)
{
    // The change came from the list, whose row is already current.
    if (m_containerFollowsList)
        return;
    const QSignalBlocker blocker(m_ui->thumbsListWidget);
    // Pages are 1-based and rows 0-based: page 1 selects row 0, and page 0 gives row -1, which
    // clears the current row.
    m_ui->thumbsListWidget->setCurrentRow(static_cast<int>(currentPage) - 1);
}

void PageNavigationController::refreshCurrentThumbnail(const QImage &image)
{
    if (m_containerFollowsList)
        return;
    const QSignalBlocker blocker(m_ui->thumbsListWidget);
    // The page may have been turned: its small copy has been rewritten.
    Q_UNUSED(image)
    QListWidget *list = m_ui->thumbsListWidget;
    if (QListWidgetItem *item = list->currentItem()) {
        // The size is stored again and the row resized, because a quarter turn swaps width and
        // height. The image argument is unused; the container's thumbnail is reloaded instead.
        const int row = list->currentRow();
        const QSize size = m_container->pageSize(row);
        item->setData(PageSizeRole, size);
        item->setSizeHint(thumbnailRowSize(size));
        loadThumbnail(item, row);
    }
}

void PageNavigationController::insertThumbnails(size_t count, size_t beforeIndex)
{
    QListWidget *list = m_ui->thumbsListWidget;
    const QSignalBlocker blocker(list);
    VLOG(debug) << "thumbs_pagesInserted(" << count << ", " << beforeIndex << ")";
    // Positions are 0-based. Each new row gets its height from the page size now and its picture
    // from the next fill.
    for (size_t i = beforeIndex; i < beforeIndex + count; ++i) {
        auto *item = new QListWidgetItem();
        const QSize size = m_container->pageSize(static_cast<int>(i));
        item->setData(PageSizeRole, size);
        item->setSizeHint(thumbnailRowSize(size));
        list->insertItem(static_cast<int>(i), item);
    }
    // The list may have been hidden by an earlier delete or clear.
    list->show();
    scheduleThumbnailFill();
}

void PageNavigationController::removeThumbnail(size_t pageIndex)
{
    QListWidget *list = m_ui->thumbsListWidget;
    const QSignalBlocker blocker(list);
    // takeItem returns null for an index out of range, and deleting null does nothing.
    delete list->takeItem(static_cast<int>(pageIndex));
    scheduleThumbnailFill();
    if (list->count() == 0)
        list->hide();
    if (m_container->isEmpty())
        m_ui->menu_Export->setEnabled(false);
}

void PageNavigationController::swapThumbnails(size_t pageIndexFrom, size_t pageIndexTo)
{
    QListWidget *list = m_ui->thumbsListWidget;
    const QSignalBlocker blocker(list);
    // item() gives null for an index out of range, in which case nothing is swapped.
    QListWidgetItem *from = list->item(static_cast<int>(pageIndexFrom));
    QListWidgetItem *to = list->item(static_cast<int>(pageIndexTo));
    if (!from || !to)
        return;
    // Only the picture, the row size and the kept page size are exchanged; the items themselves
    // stay in place.
    for (int role : {int(Qt::DecorationRole), int(Qt::SizeHintRole), PageSizeRole}) {
        const QVariant value = from->data(role);
        from->setData(role, to->data(role));
        to->setData(role, value);
    }
}

void PageNavigationController::clearThumbnails()
{
    QListWidget *list = m_ui->thumbsListWidget;
    const QSignalBlocker blocker(list);
    list->clear();
    list->hide();
    m_ui->menu_Export->setEnabled(false);
}

void PageNavigationController::showSelectedPage(int currentRow)
{
    // The flag is true only for the duration of setCurrentPage, so the container's answering
    // signals are ignored by selectThumbnail and refreshCurrentThumbnail. Row 0 asks for page 1,
    // and row -1 (no current row) asks for page 0.
    const QScopedValueRollback<bool> following(m_containerFollowsList, true);
    m_container->setCurrentPage(static_cast<size_t>(currentRow + 1));
}

int PageNavigationController::thumbnailIconWidth(int listWidth, int autoScrollMargin, int spacing)
{
    const int w = listWidth - autoScrollMargin - 2 * spacing;
    // Gives 80 % of the room left after the scroll margin and spacing on both sides. Width 300,
    // margin 16 and spacing 2 give w = 280 and an icon of 224. For w of 1 or less the result is 0.
    return 8 * w > 9 ? 8 * w / 10 : 0;
}

void PageNavigationController::adjustThumbnailIconSize()
{
    QListWidget *list = m_ui->thumbsListWidget;
    const int width = thumbnailIconWidth(list->width(), list->autoScrollMargin(), list->spacing());
    // The fill is scheduled on every resize, so rows newly in view get pictures even when the
    // width is unchanged.
    scheduleThumbnailFill();
    if (width <= 0 || width == list->iconSize().width())
        return;
    // The very large height leaves the width as the only limit on the icon.
    list->setIconSize(QSize(width, 100000));
    // Pictures of the old width go; the rows in view get new ones.
    const QSignalBlocker blocker(list);
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem *item = list->item(row);
        // Each row's height is recomputed from the page size kept in PageSizeRole, since the row
        // may have no picture.
        item->setSizeHint(thumbnailRowSize(item->data(PageSizeRole).toSize()));
        item->setIcon(QIcon());
    }
}

bool PageNavigationController::eventFilter(QObject *watched, QEvent *event)
{
    // Only resizes of the thumbnail list are handled, and every event is still passed on.
    if (event->type() == QEvent::Resize && watched == m_ui->thumbsListWidget)
        adjustThumbnailIconSize();
    return QObject::eventFilter(watched, event);
}
