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
#include <QScopedValueRollback>
#include <QSignalBlocker>

PageNavigationController::PageNavigationController(Ui::VorlixOCRMainWindow *ui,
                                                   ImagesContainer *container)
    : m_ui(ui)
    , m_container(container)
{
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

    ui->thumbsListWidget->installEventFilter(this);
}

void PageNavigationController::updateNavigation(size_t currentPage, size_t pagesCount)
{
    Ui::VorlixOCRMainWindow *ui = m_ui;
    const size_t c = currentPage;
    const size_t n = pagesCount;
    ui->firstPageButton->setEnabled(c > 1);
    ui->prevPageButton->setEnabled(c > 1);
    ui->nextPageButton->setEnabled(c < n);
    ui->lastPageButton->setEnabled(c < n);

    ui->pageLineEdit->setText(QString::number(c));
    ui->pagesCountLabel->setText(QStringLiteral(" / ") + QString::number(n));
    ui->pageNavigationWidget->setVisible(n > 1);

    const bool pages = n > 0;
    for (QAction *action :
         {ui->action_SaveProjectAsPdf, ui->action_PageRotate90Cw, ui->action_PageRotate90Ccw,
          ui->action_PageRotate180, ui->action_PageDelete, ui->action_DocumentClear,
          ui->action_OCR, ui->action_ScreenFit})
        action->setEnabled(pages);
    ui->action_PageUp->setEnabled(c > 1);
    ui->action_PageDown->setEnabled(c < n);
    if (!pages) {
        ui->action_Export->setEnabled(false);
        ui->previewControlsWidget->setEnabled(false);
    }
}

void PageNavigationController::goToTypedPage()
{
    bool ok = false;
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

QIcon PageNavigationController::thumbnailIcon(const QImage &image)
{
    return QIcon(QPixmap::fromImage(image).scaled(300, 300, Qt::KeepAspectRatio,
                                                  Qt::SmoothTransformation));
}

void PageNavigationController::selectThumbnail(size_t currentPage)
{
    if (m_containerFollowsList)
        return;
    const QSignalBlocker blocker(m_ui->thumbsListWidget);
    m_ui->thumbsListWidget->setCurrentRow(static_cast<int>(currentPage) - 1);
}

void PageNavigationController::refreshCurrentThumbnail(const QImage &image)
{
    if (m_containerFollowsList)
        return;
    const QSignalBlocker blocker(m_ui->thumbsListWidget);
    if (QListWidgetItem *item = m_ui->thumbsListWidget->currentItem())
        item->setIcon(thumbnailIcon(image));
}

void PageNavigationController::insertThumbnails(size_t count, size_t beforeIndex)
{
    QListWidget *list = m_ui->thumbsListWidget;
    const QSignalBlocker blocker(list);
    VLOG(debug) << "thumbs_pagesInserted(" << count << ", " << beforeIndex << ")";
    for (size_t i = beforeIndex; i < beforeIndex + count; ++i) {
        auto *item = new QListWidgetItem(thumbnailIcon(m_container->getImage(static_cast<int>(i))),
                                         QString());
        list->insertItem(static_cast<int>(i), item);
    }
    list->show();
}

void PageNavigationController::removeThumbnail(size_t pageIndex)
{
    QListWidget *list = m_ui->thumbsListWidget;
    const QSignalBlocker blocker(list);
    delete list->takeItem(static_cast<int>(pageIndex));
    if (list->count() == 0)
        list->hide();
    if (m_container->isEmpty())
        m_ui->menu_Export->setEnabled(false);
}

void PageNavigationController::swapThumbnails(size_t pageIndexFrom, size_t pageIndexTo)
{
    QListWidget *list = m_ui->thumbsListWidget;
    const QSignalBlocker blocker(list);
    QListWidgetItem *from = list->item(static_cast<int>(pageIndexFrom));
    QListWidgetItem *to = list->item(static_cast<int>(pageIndexTo));
    if (!from || !to)
        return;
    const QIcon icon = from->icon();
    from->setIcon(to->icon());
    to->setIcon(icon);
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
    const QScopedValueRollback<bool> following(m_containerFollowsList, true);
    m_container->setCurrentPage(static_cast<size_t>(currentRow + 1));
}

int PageNavigationController::thumbnailIconWidth(int listWidth, int autoScrollMargin, int spacing)
{
    const int w = listWidth - autoScrollMargin - 2 * spacing;
    return 8 * w > 9 ? 8 * w / 10 : 0;
}

void PageNavigationController::adjustThumbnailIconSize()
{
    QListWidget *list = m_ui->thumbsListWidget;
    const int width = thumbnailIconWidth(list->width(), list->autoScrollMargin(), list->spacing());
    if (width > 0)
        list->setIconSize(QSize(width, 100000));
}

bool PageNavigationController::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && watched == m_ui->thumbsListWidget)
        adjustThumbnailIconSize();
    return QObject::eventFilter(watched, event);
}
