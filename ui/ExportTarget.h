#pragma once

#include <QString>
#include <QStringList>

// The file and type an export goes to, from the name typed in the save
// dialog and the type filter selected there.
class ExportTarget
{
public:
    // A name that ends in a suffix of one of `mimeTypes` (in any case) is
    // exported as that type, whichever filter is selected: the name is what
    // the user reads. Any other name gets the preferred suffix of the
    // selected type and is exported as that type.
    static ExportTarget forTypedName(const QString &path, const QString &selectedMimeType,
                                     const QStringList &mimeTypes);

    QString filePath() const { return m_filePath; }
    QString mimeType() const { return m_mimeType; }

private:
    ExportTarget(const QString &filePath, const QString &mimeType);

    QString m_filePath;
    QString m_mimeType;
};
