/*
 * Owns one Engine and at most one engine Document, created on demand by ensureEngine and
 * ensureDocument. Every engine result passes through checkResult; on failure fail shows the error,
 * tears down document and engine, and throws EngineFailure, after which the next ensure call
 * starts a new engine. saveDocumentCopy and restoreDocumentCopy keep a snapshot of the document in
 * a temporary directory, which the destructor removes.
 */
#include "FRBaseService.h"

#include "FRUserPrompt.h"
#include "Log.h"

#include <QDir>
#include <QFileInfo>

using namespace vorlix::engine;

FRBaseService::FRBaseService(QObject *parent)
    : QObject(parent)
{
    // An engine that cannot start leaves a usable service: the next
    // operation that needs it tries again.
    try {
        // startEngine sets m_engine before initialize, so a failing initialize reaches fail, whose
        // tearDown shuts it down and drops it again.
        startEngine();
    } catch (const EngineFailure &) {
    }
}

FRBaseService::~FRBaseService()
{
    // Failures are shown like any other and do not stop the teardown.
    try {
        // If close fails, tearDown inside fail has already dropped document and engine, so the
        // next block finds nothing to shut down.
        if (m_document) {
            checkResult(m_document->close());
            m_document.reset();
        }
    } catch (const EngineFailure &) {
    }
    try {
        if (m_engine) {
            // m_engine is emptied before shutdown, so a failure reported here finds no engine for
            // tearDown to shut down a second time.
            std::unique_ptr<Engine> engine = std::move(m_engine);
            const Result code = engine->shutdown();
            engine.reset();
            checkResult(code);
        }
    } catch (const EngineFailure &) {
    }
    m_documentDir.remove();
}

void FRBaseService::startEngine()
{
    m_engine = std::make_unique<Engine>();
    checkResult(m_engine->initialize());
}

void FRBaseService::ensureEngine()
{
    if (!m_engine)
        startEngine();
}

void FRBaseService::ensureDocument()
{
    ensureEngine();
    // createDocument fills m_document through its reference argument.
    if (!m_document)
        checkResult(m_engine->createDocument(m_document));
}

QString FRBaseService::engineErrorText()
{
    return Engine::lastErrorText();
}

void FRBaseService::checkResult(Result code, const QString &context)
{
    // The engine's error text for the calling thread is what gets shown.
    Q_UNUSED(context)
    if (!succeeded(code))
        fail(code, engineErrorText());
}

void FRBaseService::checkResultOf(Result code, const QString &engineText)
{
    if (!succeeded(code))
        fail(code, engineText);
}

void FRBaseService::fail(Result code, const QString &engineText)
{
    // The code is zero-padded to eight hex digits: code 5 shows as "Error code: 0x00000005".
    const QString message = QStringLiteral("%1\nError code: 0x%2")
                                .arg(engineText.isEmpty() ? QStringLiteral("Unknown error") : engineText)
                                .arg(quint32(code), 8, 16, QLatin1Char('0'));
    VLOG(error) << "Engine failure: " << message;
    FRUserPrompt::current().error(QObject::tr("Content Engine Error"), message);
    // Tearing down before throwing means callers catching EngineFailure need no cleanup of their
    // own.
    tearDown();
    throw EngineFailure{int(code)};
}

void FRBaseService::tearDown()
{
    if (m_document) {
        // Results of close and shutdown are ignored here, because tearDown runs inside fail and
        // must not fail again.
        m_document->close();
        m_document.reset();
        dropDocumentCopy();
    }
    if (m_engine) {
        std::unique_ptr<Engine> engine = std::move(m_engine);
        engine->shutdown();
    }
}

void FRBaseService::closeDocument()
{
    if (!m_document)
        return;
    checkResult(m_document->close());
    m_document.reset();
}

void FRBaseService::dropDocumentCopy()
{
    clearDirectory(m_documentDir.path());
}

void FRBaseService::saveDocumentCopy()
{
    if (!m_document)
        return;
    // Emptied first, so no entry from an older save mixes with the new one.
    clearDirectory(m_documentDir.path());
    checkResult(m_document->saveToFolder(m_documentDir.path()));
}

void FRBaseService::restoreDocumentCopy()
{
    if (!m_document)
        return;
    // Without the data entry there is no saved copy, and the live document stays open as it is.
    if (!QFileInfo::exists(QDir(m_documentDir.path()).filePath(Document::dataEntryName())))
        return;
    // If loading fails after this close, fail tears everything down and the document is gone.
    checkResult(m_document->close());
    checkResult(m_document->loadFromFolder(m_documentDir.path()));
}

void FRBaseService::clearDirectory(const QString &path)
{
    // QDir treats an empty path as the current directory, which this return keeps from being
    // cleared.
    if (path.isEmpty())
        return;
    QDir dir(path);
    const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        // Links to directories are removed as entries rather than recursed into, so nothing
        // outside the folder is deleted.
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.absoluteFilePath()).removeRecursively();
        else
            dir.remove(entry.fileName());
    }
}
