/*
 * Holds the settings PdfExporter reads. mode() chooses how the page image and the text layer are
 * stacked. The link, running-title, colour, highlight and picture-resolution settings shape the
 * content. The passwords and permissions are read only when encrypt() is set. By default the
 * exporter writes the page image over invisible text, with links and running titles and without
 * encryption, and every permission is off.
 */
#pragma once

#include "engine/ExportParams.h"

#include <QString>

namespace vorlix::engine {

// PDF export options, with optional protection.
class PdfExportParams : public ExportParams
{
public:
    // 0 text with pictures, 1 visible text over the page image, 2 page image
    // over invisible text (a searchable scan), 3 page image only, 4 text only.
    enum Mode { TextWithPictures = 0, TextOnImage = 1, ImageOnText = 2, ImageOnly = 3, TextOnly = 4 };

    ExportKind kind() const override { return ExportKind::Pdf; }

    int mode() const { return m_mode; }
    // No check is made here; PdfExporter::write rejects modes outside TextWithPictures to
    // TextOnly.
    void setMode(int mode) { m_mode = mode; }
    bool writeLinks() const { return m_writeLinks; }
    void setWriteLinks(bool on) { m_writeLinks = on; }
    bool writeRunningTitles() const { return m_writeRunningTitles; }
    void setWriteRunningTitles(bool on) { m_writeRunningTitles = on; }
    // 1: drop text and background colours (black on white), 0: keep them.
    int dropColors() const { return m_dropColors; }
    // PdfExporter keeps colours only for 0. Any other value drops both text and background
    // colours.
    void setDropColors(int on) { m_dropColors = on; }
    bool highlightSuspicious() const { return m_highlightSuspicious; }
    void setHighlightSuspicious(bool on) { m_highlightSuspicious = on; }
    // Resolution the page images are scaled down to; 0 keeps them as they are.
    int pictureResolution() const { return m_pictureResolution; }
    // Scaling applies only when this is below a page's own resolution. For example, 150 on a 600
    // dpi page scales images by 0.25.
    void setPictureResolution(int dpi) { m_pictureResolution = dpi; }

    bool encrypt() const { return m_encrypt; }
    // When this is off, PdfExporter ignores the passwords and every allow flag.
    void setEncrypt(bool on) { m_encrypt = on; }
    QString ownerPassword() const { return m_ownerPassword; }
    // When left empty, the exporter generates a random owner password of 24 printable characters.
    void setOwnerPassword(const QString& p) { m_ownerPassword = p; }
    QString userPassword() const { return m_userPassword; }
    void setUserPassword(const QString& p) { m_userPassword = p; }
    bool allowAnnotate() const { return m_allowAnnotate; }
    void setAllowAnnotate(bool on) { m_allowAnnotate = on; }
    bool allowAssemble() const { return m_allowAssemble; }
    void setAllowAssemble(bool on) { m_allowAssemble = on; }
    bool allowExtract() const { return m_allowExtract; }
    void setAllowExtract(bool on) { m_allowExtract = on; }
    bool allowExtractForAccessibility() const { return m_allowExtractForAccessibility; }
    void setAllowExtractForAccessibility(bool on) { m_allowExtractForAccessibility = on; }
    bool allowFillForms() const { return m_allowFillForms; }
    void setAllowFillForms(bool on) { m_allowFillForms = on; }
    bool allowModify() const { return m_allowModify; }
    void setAllowModify(bool on) { m_allowModify = on; }
    bool allowPrint() const { return m_allowPrint; }
    // Each allow flag sets one PoDoFo permission bit. With all flags false, the file carries no
    // permissions.
    void setAllowPrint(bool on) { m_allowPrint = on; }
    bool allowPrintHighQuality() const { return m_allowPrintHighQuality; }
    void setAllowPrintHighQuality(bool on) { m_allowPrintHighQuality = on; }

private:
    // The default is a searchable scan: the page image over invisible text.
    int m_mode = ImageOnText;
    bool m_writeLinks = true;
    bool m_writeRunningTitles = true;
    int m_dropColors = 0;
    bool m_highlightSuspicious = false;
    int m_pictureResolution = 0;
    bool m_encrypt = false;
    QString m_ownerPassword;
    QString m_userPassword;
    bool m_allowAnnotate = false;
    bool m_allowAssemble = false;
    bool m_allowExtract = false;
    bool m_allowExtractForAccessibility = false;
    bool m_allowFillForms = false;
    bool m_allowModify = false;
    bool m_allowPrint = false;
    bool m_allowPrintHighQuality = false;
};

} // namespace vorlix::engine
