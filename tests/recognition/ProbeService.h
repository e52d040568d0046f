#pragma once

#include "FRService.h"

#include "engine/IntCollection.h"

#include <QString>

#include <utility>
#include <vector>

// The service with its protected steps opened up for tests: counts
// settings-change hooks, records the add-image-file calls and lets a test
// set the page map directly.
class ProbeService : public FRService
{
public:
    using FRService::addPagesToDocument;
    using FRService::checkResult;
    using FRService::createProcessingParams;
    using FRService::ensureDocument;
    using FRService::groupLanguages;
    using FRService::makeExportParams;

    int settingsChanges = 0;
    std::vector<std::pair<QString, std::vector<int>>> addCalls;

    void setPageMap(const std::vector<qint32> &map) { m_pagePreviewIds = map; }
    const std::map<int, QString> &languageCategories() const { return m_languageCategories; }

protected:
    void onExportSettingsChanged() override
    {
        ++settingsChanges;
        FRService::onExportSettingsChanged();
    }

    void addFilePagesToDocument(const QString &path, const vorlix::engine::IntCollection &pages) override
    {
        if (!path.isEmpty() && pages.count() > 0)
            addCalls.emplace_back(path, pages.values());
        FRService::addFilePagesToDocument(path, pages);
    }
};
