/*
 * Shows the current page in the image label, scaled either to the label's size or by a percentage
 * zoom, next to the service's preview of that page in a web view. displayImage is the single
 * drawing path. zoomIn, zoomOut, setFitToView, label resizes in fit mode and the container's
 * current-image signal all go through it. m_zoom holds the zoom in percent and is reset to 100 by
 * setFitToView. The zoom actions' enabled state follows m_zoom and the fit action.
 */
#include "PageViewController.h"
#include "ui_VorlixOCRMainWindow.h"

#include "FRService.h"
#include "ImagesContainer.h"

#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QScroller>
#include <QScrollerProperties>
#include <QSysInfo>
#include <QUrl>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <cmath>

PageViewController::PageViewController(Ui::VorlixOCRMainWindow *ui, FRService *service,
                                       ImagesContainer *container)
    : m_ui(ui)
    , m_service(service)
    , m_container(container)
{
    connect(service, &FRService::previewCreated, this,
            &PageViewController::showPreviewOfCurrentPage);
    connect(container, &ImagesContainer::pagesChanged, this,
            &PageViewController::updateZoomActions);
    connect(container, &ImagesContainer::signal_currentImageChanged, this,
            &PageViewController::displayImage);
    ui->imageLabel->installEventFilter(this);

    // Drag the page with the left button; no flicking, no overshoot.
    QWidget *viewport = ui->imageScrollArea->viewport();
    QScroller::grabGesture(viewport, QScroller::LeftMouseButtonGesture);
    QScroller *scroller = QScroller::scroller(viewport);
    QScrollerProperties properties = scroller->scrollerProperties();
    properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy,
                               QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                               QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    // A release must be faster than this speed to keep scrolling, which no drag reaches.
    properties.setScrollMetric(QScrollerProperties::MinimumVelocity, 999999);
    scroller->setScrollerProperties(properties);
}

void PageViewController::updateZoomActions(size_t, size_t pagesCount)
{
    // Zooming needs pages and fit mode to be off, and zooming out stops at 5 %.
    const bool zoomable = pagesCount > 0 && !m_ui->action_ScreenFit->isChecked();
    m_ui->action_ZoomIn->setEnabled(zoomable);
    m_ui->action_ZoomOut->setEnabled(zoomable && m_zoom > 5);
}

void PageViewController::displayImage(const QImage &image)
{
    Ui::VorlixOCRMainWindow *ui = m_ui;
    QWebEngineView *browser = ui->documentBrowser;
    if (ui->action_ScreenFit->isChecked()) {
        ui->imageLabel->setPixmap(QPixmap::fromImage(image).scaled(
            ui->imageLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        // The web page is zoomed so its content height fills the view: content 1000 high in a
        // 500-high view gives 0.5. An unmeasured height of 0 becomes 0.1, giving a large factor
        // instead of a division by zero.
        double contentsHeight = browser->page()->contentsSize().height();
        if (contentsHeight <= 0)
            contentsHeight = 0.1;
        const double factor = browser->height() / contentsHeight;
        browser->page()->setZoomFactor(factor);
        browser->setZoomFactor(factor);
        browser->updateGeometry();
    } else {
        // At 100 % or for a null image, the picture is shown unscaled.
        if (m_zoom == 100 || image.isNull()) {
            ui->imageLabel->setPixmap(QPixmap::fromImage(image));
        } else {
            // The side times the percent is rounded to a whole number, then divided by 100 and
            // rounded again. A 1001-pixel side at 95 % gives 95095, then 950.95, so 951.
            const auto scaledSide = [this](int side) {
                return static_cast<int>(
                    std::floor(std::floor(double(side) * double(m_zoom) + 0.5) / 100.0 + 0.5));
            };
            ui->imageLabel->setPixmap(QPixmap::fromImage(image).scaled(
                scaledSide(image.width()), scaledSide(image.height()), Qt::KeepAspectRatio,
                Qt::SmoothTransformation));
        }
        browser->setZoomFactor(double(m_zoom) / 100.0);
    }
    // The preview is reloaded on every redraw, in either mode.
    showPreviewOfCurrentPage();
}

void PageViewController::showPreviewOfCurrentPage()
{
    // The container's current index is passed as the preview page. The service's previewCreated
    // signal also leads here.
    m_ui->documentBrowser->load(
        QUrl(m_service->previewPageUrl(static_cast<size_t>(m_container->currentIndex()))));
}

void PageViewController::showRecognisedPreview()
{
    const QUrl url(m_service->previewPageUrl(static_cast<size_t>(m_container->currentIndex())));
    QWebEngineView *browser = m_ui->documentBrowser;
    browser->load(url);
    // On one platform type, the view reloads and then loads the URL a second time.
    if (QSysInfo::productType().contains(QLatin1String("redos"))) {
        browser->reload();
        browser->load(url);
    }
}

void PageViewController::zoomIn()
{
    // There is no upper bound; each step adds 5 %.
    m_zoom += 5;
    m_ui->action_ZoomOut->setEnabled(true);
    displayImage(m_container->currentImage());
}

void PageViewController::zoomOut()
{
    // The zoom never goes below 5 %. At 5 a zoom out leaves it unchanged and disables the action.
    if (m_zoom > 5)
        m_zoom -= 5;
    m_ui->action_ZoomOut->setEnabled(m_zoom > 5);
    displayImage(m_container->currentImage());
}

void PageViewController::setFitToView(bool fit)
{
    Ui::VorlixOCRMainWindow *ui = m_ui;
    if (fit)
        ui->imageLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    else
        ui->imageLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    ui->action_ZoomIn->setEnabled(!fit);
    ui->action_ZoomOut->setEnabled(!fit);
    // The zoom returns to 100 % in both directions, so leaving fit mode shows the page at full
    // size.
    m_zoom = 100;
    displayImage(m_container->currentImage());
}

bool PageViewController::eventFilter(QObject *watched, QEvent *event)
{
    // Only label resizes in fit mode redraw, because in zoom mode the picture's size does not
    // depend on the label.
    if (event->type() == QEvent::Resize && watched == m_ui->imageLabel
        && m_ui->action_ScreenFit->isChecked())
        displayImage(m_container->currentImage());
    return QObject::eventFilter(watched, event);
}
