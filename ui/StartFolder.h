#pragma once

#include <QString>

namespace vorlix {

// Start folder of a file dialog: the remembered folder while it exists,
// otherwise the first existing standard location of the given kind (a
// QStandardPaths::StandardLocation), otherwise the current folder.
QString startFolder(const QString &remembered, int standardLocation);

} // namespace vorlix
