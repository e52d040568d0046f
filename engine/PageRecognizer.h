#pragma once

#include "engine/Block.h"
#include "engine/ProcessingParams.h"
#include "engine/Result.h"

#include <QByteArray>
#include <QSize>
#include <QStringList>

#include <atomic>
#include <memory>
#include <vector>

namespace vorlix::engine {

// What recognising one page produced.
struct PageResult
{
    QSize size;
    int resolution = 0;
    bool resolutionEstimated = false;
    int quarterTurns = 0;
    double skewAngle = 0;
    std::vector<Block> blocks;
    QStringList warnings;
};

// Recognises single pages with one recogniser instance. Not thread-safe:
// each worker thread owns one, which is what lets pages run in parallel.
class PageRecognizer
{
public:
    PageRecognizer(const QString& dataPath, const QString& dataCodes);
    ~PageRecognizer();
    PageRecognizer(const PageRecognizer&) = delete;
    PageRecognizer& operator=(const PageRecognizer&) = delete;

    // Loads the recognition data; sets the error text on failure.
    Result init();
    QString dataCodes() const;

    // `progress` receives 0-100 for this page; `cancel` is polled between
    // steps and inside recognition. `path` only names the page in texts.
    Result recognize(const QByteArray& data, int frame, const QString& path,
                     const ProcessingParams& params, const std::atomic<bool>& cancel,
                     std::atomic<int>& progress, PageResult& out);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace vorlix::engine
