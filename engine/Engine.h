#pragma once

#include "engine/CharFormat.h"
#include "engine/Document.h"
#include "engine/HtmlExportParams.h"
#include "engine/Hyperlink.h"
#include "engine/IntCollection.h"
#include "engine/Language.h"
#include "engine/PdfExportParams.h"
#include "engine/ProcessingParams.h"
#include "engine/Result.h"
#include "engine/RtfExportParams.h"
#include "engine/TextExportParams.h"

#include <memory>
#include <vector>

namespace vorlix::engine {

class EngineCore;

// Entry point of the OCR engine. Start it, make documents and parameter
// objects from it, shut it down. Documents made by an engine refuse to
// process once it is shut down.
class Engine
{
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // `dataPath` is the recognition data folder; empty takes the one the
    // engine was built for. Calling it on a started engine is a no-op.
    Result initialize(const QString& dataPath = QString());
    Result shutdown();
    bool isInitialized() const;
    QString dataPath() const;

    // Text of the last failure on the calling thread.
    static QString lastErrorText();

    // Languages whose data is installed, with their category numbers.
    Result predefinedLanguages(std::vector<Language>& out) const;

    Result createDocument(std::unique_ptr<Document>& out) const;
    Result createProcessingParams(ProcessingParams& out) const;
    Result createIntCollection(IntCollection& out) const;
    Result createRtfExportParams(RtfExportParams& out) const;
    Result createHtmlExportParams(HtmlExportParams& out) const;
    Result createPdfExportParams(PdfExportParams& out) const;
    Result createTextExportParams(TextExportParams& out) const;
    Result createCharFormat(CharFormat& out) const;
    Result createHyperlink(Hyperlink& out) const;

private:
    Result checkStarted() const;

    std::shared_ptr<EngineCore> m_core;
};

} // namespace vorlix::engine
