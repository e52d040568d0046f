/*
 * Turns the stored export settings into engine export parameters and keeps the live document's
 * marks in step with the links and highlighting flags. Each setter goes through setExportArg,
 * which stores the value and, when the document is not busy, runs an optional document action and
 * then onExportSettingsChanged. Link and highlight actions either edit marks in place or reload
 * the unmarked saved copy and reapply both flags through applyDocumentMarks. makeExportParams
 * builds one parameter object per format family and may throw EngineFailure; createExportParams
 * turns that into null.
 */
#include "FRExportSettings.h"

#include "FRUserPrompt.h"
#include "engine/LayoutRules.h"

#include "engine/Engine.h"

using namespace vorlix::engine;

namespace {

// The engine's name of a layout mode; what each format makes of it is the
// engine's LayoutRules.
LayoutMode engineLayout(FRExportSettings::LayoutMode mode)
{
    // Each enumerator maps one to one; the return after the switch is reached only for a value
    // outside the enum, such as a cast integer, and falls back to the flexible layout.
    switch (mode) {
    case FRExportSettings::Paragraphs: return LayoutMode::Paragraphs;
    case FRExportSettings::ParagraphsAndFonts: return LayoutMode::ParagraphsAndFonts;
    case FRExportSettings::FullFlexible: return LayoutMode::Flexible;
    case FRExportSettings::ExactCopy: return LayoutMode::ExactCopy;
    }
    return LayoutMode::Flexible;
}

// Same one-to-one mapping for the PDF exporter's modes, with ImageOnText as the fallback for
// values outside the enum.
int pdfMode(FRExportSettings::ImageMode mode)
{
    switch (mode) {
    case FRExportSettings::TextOnly: return PdfExportParams::TextOnly;
    case FRExportSettings::TextWithPictures: return PdfExportParams::TextWithPictures;
    case FRExportSettings::ImageOnText: return PdfExportParams::ImageOnText;
    case FRExportSettings::TextOnImage: return PdfExportParams::TextOnImage;
    case FRExportSettings::ImageOnly: return PdfExportParams::ImageOnly;
    }
    return PdfExportParams::ImageOnText;
}

// Every mode except TextOnly writes pictures in the word-processor and HTML exports.
bool writesPictures(FRExportSettings::ImageMode mode)
{
    return mode != FRExportSettings::TextOnly;
}

} // namespace

// setExportArg compares through this, so identical encryption info is neither stored again nor
// announced.
bool FRExportSettings::PdfEncryptionInfo::operator==(const PdfEncryptionInfo &o) const
{
    return ownerPassword == o.ownerPassword && userPassword == o.userPassword
        && addAnnotations == o.addAnnotations && assembleDocument == o.assembleDocument
        && extractTextAndGraphics == o.extractTextAndGraphics && fillFormFields == o.fillFormFields
        && modifyContent == o.modifyContent && print == o.print;
}

// The list starts at ExactCopy although m_layoutMode defaults to FullFlexible.
std::vector<std::tuple<FRExportSettings::LayoutMode, QString, QString>> FRExportSettings::layoutButtonStates()
{
    return {
        {ExactCopy, QStringLiteral(":/preview_hard.png"), tr("Exact copy")},
        {Paragraphs, QStringLiteral(":/paragraph.png"), tr("Paragraphs")},
        {ParagraphsAndFonts, QStringLiteral(":/paragraph_fonts.png"), tr("Paragraphs and fonts")},
        {FullFlexible, QStringLiteral(":/preview_flex.png"), tr("Full flexible")},
    };
}

// The list starts at ImageOnText, which is also m_imageMode's default.
std::vector<std::tuple<FRExportSettings::ImageMode, QString, QString>> FRExportSettings::imageButtonStates()
{
    return {
        {ImageOnText, QStringLiteral(":/image_on_text.png"), tr("Image on text")},
        {TextOnImage, QStringLiteral(":/text_on_image.png"), tr("Text on image")},
        {TextWithPictures, QStringLiteral(":/text_with_pictures.png"), tr("Text with pictures")},
        {TextOnly, QStringLiteral(":/font.png"), tr("Text only")},
        {ImageOnly, QStringLiteral(":/image.png"), tr("Image only")},
    };
}

FRExportSettings::FRExportSettings(QObject *parent)
    : FRBaseService(parent)
{
    // Registering the struct lets it travel through queued signal-slot connections and QVariant,
    // as setPdfEncryptionInfo's argument does.
    qRegisterMetaType<FRExportSettings::PdfEncryptionInfo>();
}

FRExportSettings::~FRExportSettings() = default;

void FRExportSettings::setLayoutMode(FRExportSettings::LayoutMode mode)
{
    setExportArg(m_layoutMode, mode);
}

void FRExportSettings::setKeepLines(bool keep)
{
    setExportArg(m_keepLines, keep);
}

void FRExportSettings::setWriteLinks(bool write)
{
    // Turning links off strips them in place. Removed links cannot be put back one by one, so
    // turning them on reloads the unmarked copy and applyDocumentMarks reapplies highlighting if
    // that is on.
    setExportArg(m_writeLinks, write, [this, write] {
        if (!write) {
            unmarkDocumentLinks();
        } else {
            restoreDocumentCopy();
            applyDocumentMarks();
        }
    });
}

void FRExportSettings::setWriteRunningTitles(bool write)
{
    setExportArg(m_writeRunningTitles, write);
}

void FRExportSettings::setKeepTextAndBackgroundColor(bool keep)
{
    setExportArg(m_keepTextAndBackgroundColor, keep);
}

void FRExportSettings::setImageMode(FRExportSettings::ImageMode mode)
{
    setExportArg(m_imageMode, mode);
}

void FRExportSettings::setHighlightErrors(bool highlight)
{
    // Highlighting is added in place; removing it reloads the unmarked copy, after which links are
    // stripped again when m_writeLinks is off.
    setExportArg(m_highlightErrors, highlight, [this, highlight] {
        if (highlight) {
            markDocumentSuspiciousChars();
        } else {
            restoreDocumentCopy();
            applyDocumentMarks();
        }
    });
}

void FRExportSettings::setPdfEncryptionRequested(bool requested)
{
    setExportArg(m_pdfEncryptionRequested, requested);
}

void FRExportSettings::setPdfEncryptionInfo(FRExportSettings::PdfEncryptionInfo info)
{
    setExportArg(m_pdfEncryptionInfo, info);
}

// Only EngineFailure is caught; by then the error has been shown and engine and document dropped.
std::unique_ptr<ExportParams> FRExportSettings::createExportParams(int formatCode)
{
    try {
        return makeExportParams(formatCode);
    } catch (const EngineFailure &) {
        return nullptr;
    }
}

std::unique_ptr<ExportParams> FRExportSettings::makeExportParams(int formatCode)
{
    switch (formatCode) {
    case format::Rtf:
    case format::Docx:
    case format::Odt: {
        // ensureEngine may start a new engine after an earlier failure, and throws if that start
        // fails too.
        ensureEngine();
        auto params = std::make_unique<RtfExportParams>();
        checkResult(m_engine->createRtfExportParams(*params));
        LayoutRules::apply(engineLayout(m_layoutMode), *params);
        params->setKeepLines(m_keepLines);
        params->setWriteRunningTitles(m_writeRunningTitles);
        params->setKeepColors(m_keepTextAndBackgroundColor);
        params->setColorRetention(m_keepTextAndBackgroundColor ? 3 : 0);
        params->setWritePictures(writesPictures(m_imageMode));
        params->setHighlightSuspicious(m_highlightErrors);
        params->setCommentSuspicious(m_highlightErrors);
        params->setSuspiciousColor(0xFF);
        params->setReviewMarkMask(0xFFFF);
        return params;
    }
    case format::Html: {
        ensureEngine();
        auto params = std::make_unique<HtmlExportParams>();
        checkResult(m_engine->createHtmlExportParams(*params));
        LayoutRules::apply(engineLayout(m_layoutMode), *params);
        params->setKeepLines(m_keepLines);
        params->setWriteRunningTitles(m_writeRunningTitles);
        params->setKeepColors(m_keepTextAndBackgroundColor);
        params->setWritePictures(writesPictures(m_imageMode));
        return params;
    }
    case format::Text: {
        ensureEngine();
        auto params = std::make_unique<TextExportParams>();
        checkResult(m_engine->createTextExportParams(*params));
        LayoutRules::apply(engineLayout(m_layoutMode), *params);
        // Plain text takes the inverse flag: lines are joined unless they are to be kept.
        params->setJoinLines(!m_keepLines);
        params->setWriteRunningTitles(m_writeRunningTitles);
        return params;
    }
    case format::Pdf: {
        ensureEngine();
        auto params = std::make_unique<PdfExportParams>();
        checkResult(m_engine->createPdfExportParams(*params));
        params->setWriteLinks(m_writeLinks);
        params->setWriteRunningTitles(m_writeRunningTitles);
        // The PDF exporter also takes the inverse: 0 keeps colours, 1 drops them.
        params->setDropColors(m_keepTextAndBackgroundColor ? 0 : 1);
        params->setMode(pdfMode(m_imageMode));
        params->setPictureResolution(0);
        // A PDF never carries error highlighting, neither as marks in the
        // document nor by the exporter; the flag stays off until the next
        // settings message turns it on again.
        params->setHighlightSuspicious(false);
        // Goes through setExportArg: if highlighting was on and the document idle, the unmarked
        // copy is restored, links stripped again if off, and onExportSettingsChanged fires while
        // the parameters are built; when busy only the flag changes.
        setHighlightErrors(false);
        if (m_pdfEncryptionRequested) {
            params->setEncrypt(true);
            params->setOwnerPassword(m_pdfEncryptionInfo.ownerPassword);
            params->setUserPassword(m_pdfEncryptionInfo.userPassword);
            params->setAllowAnnotate(m_pdfEncryptionInfo.addAnnotations);
            params->setAllowAssemble(m_pdfEncryptionInfo.assembleDocument);
            params->setAllowExtract(m_pdfEncryptionInfo.extractTextAndGraphics);
            // Extraction for accessibility follows the general extraction flag, and high-quality
            // printing follows print.
            params->setAllowExtractForAccessibility(m_pdfEncryptionInfo.extractTextAndGraphics);
            params->setAllowFillForms(m_pdfEncryptionInfo.fillFormFields);
            params->setAllowModify(m_pdfEncryptionInfo.modifyContent);
            params->setAllowPrint(m_pdfEncryptionInfo.print);
            params->setAllowPrintHighQuality(m_pdfEncryptionInfo.print);
        }
        return params;
    }
    default:
        FRUserPrompt::current().error(QObject::tr("Content Engine Export Settings Error"),
                                      tr("Unknown FileExportFormat: %1").arg(formatCode));
        return nullptr;
    }
}

// Brings the document's marks in line with both flags, typically right after a restore: links
// stripped when off, suspicious characters highlighted when on.
void FRExportSettings::applyDocumentMarks()
{
    if (!m_writeLinks)
        unmarkDocumentLinks();
    if (m_highlightErrors)
        markDocumentSuspiciousChars();
}

// Walks pages, blocks, paragraphs and positions in order, skipping non-text blocks, and hands each
// character with its format to the callback; with no engine or document it does nothing. One
// CharFormat is reused for every position, so a callback must not keep it. A failing engine call,
// here or in the callback, throws out of the whole walk.
void FRExportSettings::forEachDocumentCharacter(const CharacterCallback &callback)
{
    if (!m_engine || !m_document)
        return;
    CharFormat charFormat;
    checkResult(m_engine->createCharFormat(charFormat));

    const int pageCount = m_document->pageCount();
    for (int p = 0; p < pageCount; ++p) {
        Page *page = nullptr;
        checkResult(m_document->page(p, page));
        const int blockCount = page->blockCount();
        for (int b = 0; b < blockCount; ++b) {
            Block *block = nullptr;
            checkResult(page->block(b, block));
            if (block->type() != BlockType::Text)
                continue;
            const int paragraphCount = block->paragraphCount();
            for (int i = 0; i < paragraphCount; ++i) {
                Paragraph *paragraph = nullptr;
                checkResult(block->paragraph(i, paragraph));
                // Taken by reference so the callback can change the paragraph's format, as the
                // highlighter does with review marks.
                ParagraphFormat &paragraphFormat = paragraph->format();
                const int length = paragraph->length();
                for (int position = 0; position < length; ++position) {
                    checkResult(paragraph->charFormat(position, charFormat));
                    callback(*paragraph, paragraphFormat, position, charFormat);
                }
            }
        }
    }
}

void FRExportSettings::markDocumentSuspiciousChars()
{
    if (!m_engine || !m_document)
        return;
    CharFormat highlight;
    checkResult(m_engine->createCharFormat(highlight));
    highlight.setHighlightColor(0xFF);
    highlight.setHighlighted(true);
    highlight.setBold(true);
    highlight.setUnderline(true);

    forEachDocumentCharacter([this, &highlight](Paragraph &paragraph, ParagraphFormat &paragraphFormat,
                                                int position, const CharFormat &charFormat) {
        // Only characters the engine flags as suspicious are restyled, each as a single-character
        // run.
        if (!charFormat.isSuspicious())
            return;
        checkResult(paragraph.setCharFormat(position, 1, highlight, 0x100, 0x100005));
        paragraphFormat.setReviewMarks(0xFFFF);
    });
}

void FRExportSettings::unmarkDocumentLinks()
{
    if (!m_engine || !m_document)
        return;
    Hyperlink noLink;
    checkResult(m_engine->createHyperlink(noLink));
    CharFormat plain;
    checkResult(m_engine->createCharFormat(plain));

    forEachDocumentCharacter([this, &noLink, &plain](Paragraph &paragraph, ParagraphFormat &,
                                                     int position, const CharFormat &) {
        // A position without a link is left alone; a linked one gets an empty hyperlink and the
        // plain format, for that one character.
        std::optional<Hyperlink> link;
        checkResult(paragraph.hyperlink(position, link));
        if (!link)
            return;
        checkResult(paragraph.setHyperlink(position, 1, noLink));
        checkResult(paragraph.setCharFormat(position, 1, plain, 0, 0x100004));
    });
}
