/*
 * Puts bytes on disk through a FileTransaction: write() with a fresh one, commit() after files a
 * caller staged, failure() as WriteFailed with the transaction's path and reason.
 */
#include "engine/FileOutput.h"

#include "engine/ErrorInfo.h"

#include "FileTransaction.h"

namespace vorlix::engine {

Result FileOutput::write(const QString& path, const QByteArray& bytes)
{
    FileTransaction transaction;
    return commit(transaction, path, bytes);
}

Result FileOutput::commit(FileTransaction& transaction, const QString& path, const QByteArray& bytes)
{
    // Commit is tried only once staging succeeded.
    if (transaction.stage(path, bytes) && transaction.commit())
        return result::Ok;
    return failure(transaction);
}

Result FileOutput::failure(const FileTransaction& transaction)
{
    return ErrorInfo::fail(result::WriteFailed, QStringLiteral("Cannot write \"%1\": %2")
                                                    .arg(transaction.errorPath(), transaction.errorString()));
}

} // namespace vorlix::engine
