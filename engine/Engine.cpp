#include "engine/Engine.h"

#include "engine/EngineCore.h"
#include "engine/ErrorInfo.h"

#include <QDir>

#include <leptonica/allheaders.h>


#ifndef VORLIX_DEFAULT_TESSDATA
#define VORLIX_DEFAULT_TESSDATA "/usr/share/tesseract-ocr/5/tessdata"
#endif

namespace vorlix::engine {

Engine::Engine() = default;

Engine::~Engine()
{
    shutdown();
}

Result Engine::initialize(const QString& dataPath)
{
    if (m_core)
        return result::OkFalse;
    // Leptonica reports to stderr, some functions even in release builds.
    setMsgSeverity(L_SEVERITY_NONE);
    leptSetStderrHandler([](const char*) {});

    const QString path = dataPath.isEmpty() ? QStringLiteral(VORLIX_DEFAULT_TESSDATA) : dataPath;
    const QDir dir(path);
    if (!dir.exists())
        return ErrorInfo::fail(result::NotInitialized,
                               QStringLiteral("Recognition data folder \"%1\" does not exist").arg(path));
    if (dir.entryList({QStringLiteral("*.traineddata")}, QDir::Files).isEmpty())
        return ErrorInfo::fail(result::NotInitialized,
                               QStringLiteral("No recognition data (*.traineddata) in \"%1\"").arg(path));
    try {
        m_core = std::make_shared<EngineCore>(dir.absolutePath());
    } catch (const std::bad_alloc&) {
        return ErrorInfo::fail(result::OutOfMemory, QStringLiteral("Not enough memory to start the engine"));
    }
    return result::Ok;
}

Result Engine::shutdown()
{
    if (!m_core)
        return result::OkFalse;
    m_core->shutdown();
    m_core.reset();
    return result::Ok;
}

bool Engine::isInitialized() const
{
    return m_core != nullptr;
}

QString Engine::dataPath() const
{
    return m_core ? m_core->dataPath() : QString();
}

QString Engine::lastErrorText()
{
    return ErrorInfo::lastText();
}

Result Engine::checkStarted() const
{
    if (!m_core)
        return ErrorInfo::fail(result::NotInitialized, QStringLiteral("The OCR engine is not initialised"));
    return result::Ok;
}

Result Engine::predefinedLanguages(std::vector<Language>& out) const
{
    if (Result r = checkStarted(); failed(r))
        return r;
    out = m_core->catalog().installed();
    return result::Ok;
}

Result Engine::createDocument(std::unique_ptr<Document>& out) const
{
    if (Result r = checkStarted(); failed(r))
        return r;
    try {
        out.reset(new Document(m_core));
    } catch (const std::bad_alloc&) {
        return ErrorInfo::fail(result::OutOfMemory, QStringLiteral("Not enough memory for a document"));
    }
    return result::Ok;
}

#define VORLIX_FACTORY(Type, name)                 \
    Result Engine::name(Type& out) const           \
    {                                              \
        if (Result r = checkStarted(); failed(r))  \
            return r;                              \
        out = Type();                              \
        return result::Ok;                         \
    }

VORLIX_FACTORY(ProcessingParams, createProcessingParams)
VORLIX_FACTORY(IntCollection, createIntCollection)
VORLIX_FACTORY(RtfExportParams, createRtfExportParams)
VORLIX_FACTORY(HtmlExportParams, createHtmlExportParams)
VORLIX_FACTORY(PdfExportParams, createPdfExportParams)
VORLIX_FACTORY(TextExportParams, createTextExportParams)
VORLIX_FACTORY(CharFormat, createCharFormat)
VORLIX_FACTORY(Hyperlink, createHyperlink)

#undef VORLIX_FACTORY

} // namespace vorlix::engine
