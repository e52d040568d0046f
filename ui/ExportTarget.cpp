/*
 * Works out the path and MIME type an export goes to from the typed name, the selected filter type
 * and the offered types, using the Qt MIME database for each type's suffixes.
 */
#include "ExportTarget.h"

#include <QMimeDatabase>
#include <QMimeType>

namespace {

bool hasSuffixOf(const QString &path, const QMimeType &type)
{
    const QStringList suffixes = type.suffixes();
    for (const QString &suffix : suffixes) {
        // The comparison includes the dot and ignores case, so "Scan.PDF" matches "pdf" while
        // "scanpdf" does not.
        if (path.endsWith(QLatin1Char('.') + suffix, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

ExportTarget::ExportTarget(const QString &filePath, const QString &mimeType)
    : m_filePath(filePath)
    , m_mimeType(mimeType)
{
}

ExportTarget ExportTarget::forTypedName(const QString &path, const QString &selectedMimeType,
                                        const QStringList &mimeTypes)
{
    const QMimeDatabase database;
    // The selected type first, should another type share its suffix.
    QStringList order = mimeTypes;
    // removeAll returns how many copies were removed. A selected type missing from the list is not
    // added, so it is never matched by suffix.
    if (order.removeAll(selectedMimeType) > 0)
        order.prepend(selectedMimeType);
    for (const QString &name : qAsConst(order)) {
        if (hasSuffixOf(path, database.mimeTypeForName(name)))
            return ExportTarget(path, name);
    }
    // When no listed suffix matched, the selected type's suffix is appended: "notes" with DOCX
    // selected becomes "notes.docx".
    const QString suffix = database.mimeTypeForName(selectedMimeType).preferredSuffix();
    // A type with no known suffix keeps the name exactly as typed.
    if (suffix.isEmpty())
        return ExportTarget(path, selectedMimeType);
    return ExportTarget(path + QLatin1Char('.') + suffix, selectedMimeType);
}
