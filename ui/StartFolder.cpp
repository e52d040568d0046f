/*
 * Tries each candidate folder in turn with QFileInfo::isDir and returns the first one that exists.
 */
#include "StartFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace vorlix {

QString startFolder(const QString &remembered, int standardLocation)
{
    // An empty remembered path skips the check, and one that now names a file or nothing falls
    // through.
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    const QStringList locations = QStandardPaths::standardLocations(
        static_cast<QStandardPaths::StandardLocation>(standardLocation));
    for (const QString &location : locations) {
        if (QFileInfo(location).isDir())
            return location;
    }
    return QDir::currentPath();
}

} // namespace vorlix
