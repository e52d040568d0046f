#pragma once

#include "FRBaseService.h"

#include <QString>

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

namespace vorlix::engine {
class ExportParams;
class Paragraph;
class ParagraphFormat;
class CharFormat;
}

// How a recognised document is written out: layout retention, picture
// handling, five flags and PDF protection. Every change goes through the
// hook onExportSettingsChanged(), so the preview follows the settings. The
// two flags that edit the document itself (links, highlighting) are applied
// here as document marks.
class FRExportSettings : public FRBaseService
{
    Q_OBJECT

public:
    enum LayoutMode : qint32 { Paragraphs = 0, ParagraphsAndFonts = 1, FullFlexible = 2, ExactCopy = 3 };
    Q_ENUM(LayoutMode)

    enum ImageMode : qint32 { TextOnly = 0, TextWithPictures = 1, ImageOnText = 2, TextOnImage = 3, ImageOnly = 4 };
    Q_ENUM(ImageMode)

    struct PdfEncryptionInfo
    {
        QString ownerPassword;
        QString userPassword;
        bool addAnnotations = false;
        bool assembleDocument = false;
        bool extractTextAndGraphics = false;
        bool fillFormFields = false;
        bool modifyContent = false;
        bool print = false;

        bool operator==(const PdfEncryptionInfo &o) const;
        bool operator!=(const PdfEncryptionInfo &o) const { return !(*this == o); }
    };

    using CharacterCallback = std::function<void(vorlix::engine::Paragraph &paragraph,
                                                 vorlix::engine::ParagraphFormat &paragraphFormat,
                                                 int position,
                                                 const vorlix::engine::CharFormat &charFormat)>;

    // States of the preview toolbar's mode buttons in click order, each as
    // (value, icon path, tool tip); the first one is applied at start.
    static std::vector<std::tuple<LayoutMode, QString, QString>> layoutButtonStates();
    static std::vector<std::tuple<ImageMode, QString, QString>> imageButtonStates();

    explicit FRExportSettings(QObject *parent = nullptr);
    ~FRExportSettings() override;

    LayoutMode layoutMode() const { return m_layoutMode; }
    bool keepLines() const { return m_keepLines; }
    bool writeLinks() const { return m_writeLinks; }
    bool writeRunningTitles() const { return m_writeRunningTitles; }
    bool keepTextAndBackgroundColor() const { return m_keepTextAndBackgroundColor; }
    ImageMode imageMode() const { return m_imageMode; }
    bool highlightErrors() const { return m_highlightErrors; }
    bool pdfEncryptionRequested() const { return m_pdfEncryptionRequested; }
    PdfEncryptionInfo pdfEncryptionInfo() const { return m_pdfEncryptionInfo; }

    // Engine export parameters for a format code from the current settings;
    // null after an engine failure or for an unknown code (both shown to the
    // user). Building PDF parameters switches highlighting off.
    std::unique_ptr<vorlix::engine::ExportParams> createExportParams(int formatCode);

public slots:
    void setLayoutMode(FRExportSettings::LayoutMode mode);
    void setKeepLines(bool keep);
    void setWriteLinks(bool write);
    void setWriteRunningTitles(bool write);
    void setKeepTextAndBackgroundColor(bool keep);
    void setImageMode(FRExportSettings::ImageMode mode);
    void setHighlightErrors(bool highlight);
    void setPdfEncryptionRequested(bool requested);
    void setPdfEncryptionInfo(FRExportSettings::PdfEncryptionInfo info);

protected:
    virtual void onExportSettingsChanged() = 0;

    // Throwing variant for callers that handle engine failures themselves.
    std::unique_ptr<vorlix::engine::ExportParams> makeExportParams(int formatCode);

    void applyDocumentMarks();
    void forEachDocumentCharacter(const CharacterCallback &callback);
    void markDocumentSuspiciousChars();
    void unmarkDocumentLinks();

    template <typename T, typename T0>
    void setExportArg(T &field, T0 value, const std::function<void()> &action = [] {})
    {
        if (field == value)
            return;
        field = value;
        // While the document is being processed or exported only the value
        // is stored: the end of that work applies marks and previews from it.
        if (m_documentBusy) {
            m_settingsChangedWhileBusy = true;
            return;
        }
        // An engine failure inside the action has been shown and has dropped
        // the document; the new value stays.
        try {
            action();
        } catch (const EngineFailure &) {
        }
        onExportSettingsChanged();
    }

    bool m_settingsChangedWhileBusy = false;
    LayoutMode m_layoutMode = FullFlexible;
    bool m_keepLines = false;
    bool m_writeLinks = true;
    bool m_writeRunningTitles = true;
    bool m_keepTextAndBackgroundColor = true;
    ImageMode m_imageMode = ImageOnText;
    bool m_highlightErrors = false;
    bool m_pdfEncryptionRequested = false;
    PdfEncryptionInfo m_pdfEncryptionInfo;
};

Q_DECLARE_METATYPE(FRExportSettings::PdfEncryptionInfo)
