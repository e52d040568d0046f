#pragma once

#include "engine/Result.h"

#include <QByteArray>
#include <QString>

namespace vorlix {
class FileTransaction;
}

namespace vorlix::engine {

// How the exporters and the saved document put their bytes on disk: all of
// them or none, the old file kept on any failure, which answers WriteFailed
// with the system's reason in the last-error text.
class FileOutput
{
public:
    static Result write(const QString& path, const QByteArray& bytes);
    // Stages `bytes` for `path` after what `transaction` holds already and
    // commits them all.
    static Result commit(vorlix::FileTransaction& transaction, const QString& path, const QByteArray& bytes);
    // The failure of a transaction as the engine reports it.
    static Result failure(const vorlix::FileTransaction& transaction);
};

} // namespace vorlix::engine
