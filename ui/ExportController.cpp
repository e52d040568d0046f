/*
 * Runs the document window's three save flows. Each one opens a save dialog in the last save
 * folder, takes the chosen name, records the folder in the settings and runs the save under a wait
 * cursor. exportDocument offers the service's export types and preselects the type used last. It
 * keeps the dialog's default suffix in step with the filter picked, then lets ExportTarget settle
 * the final path and type. The service writes the file, and the user is offered to open it. The
 * two page saves hand the name to the image container and report any failure in a critical message
 * box.
 */
#include "ExportController.h"

#include "ExportTarget.h"
#include "FRService.h"
#include "ImagesContainer.h"
#include "Log.h"
#include "Settings.h"
#include "StartFolder.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

#include <iostream>

namespace settings = ocr::settings;

namespace {

QString savingStartFolder()
{
    // startFolder chooses between the stored last save folder and the documents location.
    return vorlix::startFolder(settings::lastSaveFolder.value(), QStandardPaths::DocumentsLocation);
}

} // namespace

ExportController::ExportController(QWidget *window, FRService *service, ImagesContainer *container)
    : m_window(window)
    , m_service(service)
    , m_container(container)
{
}

QString ExportController::extensionOfFilter(const QString &filter)
{
    // Captures the text after the first "(*." up to a space or ")". "DOCX (*.docx *.doc)" gives
    // "docx". A filter whose first "(" is not followed by "*." gives no match and an empty result.
    // The pattern is static, so it is compiled once.
    static const QRegularExpression pattern(QStringLiteral("^[^\\(]*\\(\\*\\.([^\\s\\)]+).*$"));
    const QRegularExpressionMatch match = pattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

void ExportController::exportDocument()
{
    QFileDialog dialog(m_window, tr("Save Document"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDirectory(savingStartFolder());

    const QStringList mimeTypes = m_service->exportMimeTypes();
    dialog.setMimeTypeFilters(mimeTypes);
    // The type saved last time is preselected. With none saved, the first type the service lists
    // is used, and with an empty list mimeType stays empty.
    QString mimeType = settings::lastSaveMimeType.value();
    if (mimeType.isEmpty() && !mimeTypes.isEmpty())
        mimeType = mimeTypes.first();
    const QMimeDatabase mimeDatabase;
    dialog.selectMimeTypeFilter(mimeType);
    // This is the suffix the dialog appends to a name typed without one, such as "docx" for the
    // DOCX type.
    dialog.setDefaultSuffix(mimeDatabase.mimeTypeForName(mimeType).preferredSuffix());
    // Proposes the last file's base name without folder or extensions: "/scans/report.v2.tiff"
    // gives "report".
    dialog.selectFile(QFileInfo(m_container->lastFilePath()).baseName());

    // When another filter is picked, its extension becomes the default suffix. The filter is then
    // reselected by the type the database matches to a file name ending in that extension. The
    // filter text and extension are also written to standard output.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &filter) {
        std::cout << filter.toStdString() << std::endl;
        const QString extension = extensionOfFilter(filter);
        // A filter that names no extension leaves the suffix and the selection as they were.
        if (extension.isEmpty())
            return;
        std::cout << extension.toStdString() << std::endl;
        dialog.setDefaultSuffix(extension);
        dialog.selectMimeTypeFilter(QMimeDatabase()
                                        .mimeTypeForFile(QStringLiteral("file_name_template.")
                                                             + extension,
                                                         QMimeDatabase::MatchExtension)
                                        .name());
    });

    // If the dialog is cancelled or no file is chosen, nothing is saved and no setting changes.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;

    const QString chosen = dialog.selectedFiles().first();
    // When the name as returned, say "scan", carries no listed suffix and PDF is selected, the
    // target becomes "scan.pdf" with the PDF type.
    const ExportTarget target =
        ExportTarget::forTypedName(chosen, dialog.selectedMimeTypeFilter(), mimeTypes);
    const QString file = target.filePath();
    // The dialog asked about replacing the name it was given, not about the
    // name with the type's suffix added.
    if (file != chosen && QFileInfo::exists(file)
        && QMessageBox::question(m_window, tr("Vorlix OCR"),
                                 tr("%1 already exists. Do you want to replace it?").arg(file),
                                 QMessageBox::Yes | QMessageBox::No)
               != QMessageBox::Yes)
        return;

    // Both settings are stored only after any overwrite question is answered Yes, so a refused
    // replace keeps the previous folder and type.
    settings::lastSaveFolder.setValue(QFileInfo(file).absolutePath());
    settings::lastSaveMimeType.setValue(target.mimeType());

    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The export runs off the GUI thread: the window keeps drawing itself
    // meanwhile but takes no input.
    m_window->setEnabled(false);
    // Only a result of 0 goes on to the offer to open the file; any other value ends the flow
    // silently.
    const int result = m_service->exportFile(file, target.mimeType());
    // The window and the cursor are restored before the result is checked, so a failed export also
    // leaves them usable.
    m_window->setEnabled(true);
    QApplication::restoreOverrideCursor();
    if (result != 0)
        return;

    const QMessageBox::StandardButton answer = QMessageBox::question(
        m_window, tr("Vorlix OCR"),
        tr("Would you like to open %1 with a suitable application?").arg(file),
        QMessageBox::Yes | QMessageBox::No);
    // The file is opened by the desktop's handler for its type.
    if (answer == QMessageBox::Yes)
        QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

void ExportController::savePagesAsPdf()
{
    VLOG(info) << "Action export PDF.";
    QFileDialog dialog(m_window, tr("Save project as PDF"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDirectory(savingStartFolder());
    // Only PDF is offered, and a name typed without a suffix gets ".pdf".
    dialog.setMimeTypeFilters({QStringLiteral("application/pdf")});
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(QFileInfo(m_container->lastFilePath()).baseName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;

    const QString file = dialog.selectedFiles().first();
    settings::lastSaveFolder.setValue(QFileInfo(file).absolutePath());
    // The type recorded here becomes the preselected type of the next export dialog.
    settings::lastSaveMimeType.setValue(dialog.selectedMimeTypeFilter());

    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The container reports anything other than NoError as a failure, shown below in a critical
    // box.
    const ImagesContainer::Error result = m_container->saveToPdf(file);
    QApplication::restoreOverrideCursor();
    if (result != ImagesContainer::NoError)
        QMessageBox::critical(m_window, QGuiApplication::applicationDisplayName(),
                              tr("Cannot save project as pdf!"), QMessageBox::Ok);
}

void ExportController::savePagesAsImages()
{
    // The proposed name is "unknown" in the start folder, under a PNG filter. An empty return
    // means the dialog was cancelled.
    const QString name = QFileDialog::getSaveFileName(m_window, tr("save file"),
                                                      savingStartFolder() + QStringLiteral("/unknown"),
                                                      tr("PNG (*.png)"));
    if (name.isEmpty())
        return;
    // Only the folder is remembered here; the last save type is left as it was.
    settings::lastSaveFolder.setValue(QFileInfo(name).absolutePath());

    QApplication::setOverrideCursor(Qt::WaitCursor);
    // saveAsImages gets the chosen name and the format "png" and writes the pages from them.
    const ImagesContainer::Error result = m_container->saveAsImages(name, QStringLiteral("png"));
    QApplication::restoreOverrideCursor();
    if (result != ImagesContainer::NoError)
        QMessageBox::critical(m_window, QGuiApplication::applicationDisplayName(),
                              tr("Cannot save project as images!"), QMessageBox::Ok);
}
