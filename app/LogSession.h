#pragma once

#include <QString>

namespace vorlix {

// The application log for the life of this object: records of warning
// severity and above go to standard output and to rotating files
// "vorlix_ocr_<date>_<time>_<counter>.log" in the log folder (1 MiB per
// file, a new file every midnight, at most 10 files and 20 MiB kept).
// Create one, before anything logs.
class LogSession
{
public:
    explicit LogSession(const QString &logFolder);
    // Removes the sinks, closing (and finally rotating) the current file.
    ~LogSession();

    LogSession(const LogSession &) = delete;
    LogSession &operator=(const LogSession &) = delete;

    static QString logFolderForHome(const QString &homePath);
};

} // namespace vorlix
