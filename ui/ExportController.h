#pragma once

#include <QCoreApplication>
#include <QString>

class FRService;
class ImagesContainer;
class QWidget;

// The document window's ways out: the recognised document exported through
// the service, and the pages saved as one PDF or as images. Each asks for the
// file in a dialog over the window and remembers the folder and type chosen.
class ExportController
{
    Q_DECLARE_TR_FUNCTIONS(ExportController)

public:
    ExportController(QWidget *window, FRService *service, ImagesContainer *container);

    void exportDocument();
    void savePagesAsPdf();
    void savePagesAsImages();

    // The extension a save-dialog filter names ("DOCX (*.docx)" gives
    // "docx"); empty when the filter names none.
    static QString extensionOfFilter(const QString &filter);

private:
    QWidget *m_window;
    FRService *m_service;
    ImagesContainer *m_container;
};
