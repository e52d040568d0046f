#pragma once

#include "engine/Language.h"
#include "engine/Result.h"

#include <QStringList>

#include <vector>

namespace vorlix::engine {

// Maps engine language names to recognition data and tells which of them are
// installed in a data folder.
class LanguageCatalog
{
public:
    explicit LanguageCatalog(const QString& dataPath);

    // Every language whose data is installed, in catalogue order.
    std::vector<Language> installed() const;
    // Every language the engine knows by name, installed or not.
    static const std::vector<Language>& known();

    // Turns "Russian,English" into the data codes "rus+eng". Fails with
    // UnknownLanguage for a name the engine does not know or whose data is
    // not installed, and with InvalidArgument for an empty list.
    Result resolve(const QString& names, QString& dataCodes) const;

    bool isInstalled(const QString& dataCode) const;

private:
    QString m_dataPath;
};

} // namespace vorlix::engine
