#pragma once

#include <QObject>

#include <cstddef>

class FRService;
class ImagesContainer;
class QImage;

namespace Ui {
class VorlixOCRMainWindow;
}

// The current page as the document window shows it: the zoomable page image
// and, beside it, the HTML preview of the recognised page at the same zoom.
class PageViewController : public QObject
{
    Q_OBJECT

public:
    PageViewController(Ui::VorlixOCRMainWindow *ui, FRService *service, ImagesContainer *container);

    // Zoom of the page in per cent, in steps of 5, never below 5.
    size_t zoom() const { return m_zoom; }
    void zoomIn();
    void zoomOut();
    // Fitting the page into the view, or back to 100 %.
    void setFitToView(bool fit);

    void showPreviewOfCurrentPage();
    // After a recognition: the current page's new preview.
    void showRecognisedPreview();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void displayImage(const QImage &image);
    void updateZoomActions(size_t currentPage, size_t pagesCount);

    Ui::VorlixOCRMainWindow *m_ui;
    FRService *m_service;
    ImagesContainer *m_container;
    size_t m_zoom = 100;
};
