#pragma once

#include "engine/Engine.h"

#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// Owns the OCR engine's life and the one engine document of the current
// recognition, checks every engine result and keeps an unmarked copy of the
// freshly recognised document on disk. GUI thread only.
class FRBaseService : public QObject
{
    Q_OBJECT

public:
    // Thrown by checkResult() after the failure has been reported to the user
    // (FRUserPrompt) and the engine torn down; every public operation catches
    // it at its outermost level, so it never leaves the service.
    struct EngineFailure
    {
        int code;
    };

    explicit FRBaseService(QObject *parent = nullptr);
    ~FRBaseService() override;

    bool hasEngine() const { return m_engine != nullptr; }
    bool hasDocument() const { return m_document != nullptr; }
    // Read access to the live document (null when there is none).
    const vorlix::engine::Document *document() const { return m_document.get(); }

    static void clearDirectory(const QString &path);

protected:
    void ensureEngine();
    void ensureDocument();
    void checkResult(vorlix::engine::Result code, const QString &context = QString());
    // The same for a call made on another thread, with the error text the
    // engine gave there (its error texts are kept per thread).
    void checkResultOf(vorlix::engine::Result code, const QString &engineText);
    void saveDocumentCopy();
    void restoreDocumentCopy();
    // Closes and drops the document; a failing close is reported and thrown.
    void closeDocument();
    // Forgets the saved copy once its document is gone, so that a later
    // restore cannot bring back pages the user no longer has.
    void dropDocumentCopy();

    std::unique_ptr<vorlix::engine::Engine> m_engine;
    std::unique_ptr<vorlix::engine::Document> m_document;
    QTemporaryDir m_documentDir;
    // True while the engine processes the document. Progress pumps the event
    // loop, so slots can run meanwhile; they must not edit, close or drop a
    // document that is being processed.
    bool m_documentBusy = false;

private:
    void startEngine();
    void tearDown();
    static QString engineErrorText();
    void fail(vorlix::engine::Result code, const QString &engineText);
};
