#pragma once

#include "engine/Block.h"
#include "engine/DocumentEvents.h"
#include "engine/ProcessingParams.h"
#include "engine/Result.h"

#include <QByteArray>
#include <QSize>
#include <QStringList>

#include <atomic>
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
    std::vector<Warning> warnings;
};

// Recognises single pages. Not thread-safe: each worker thread owns one,
// which is what lets pages run in parallel. Implemented in the recogniser
// module (see RecognizerModule).
class Recognizer
{
public:
    virtual ~Recognizer() = default;

    // Loads the recognition data; sets the error text on failure.
    virtual Result init() = 0;
    virtual QString dataCodes() const = 0;

    // `progress` receives 0-100 for this page; `cancel` is polled between
    // steps and inside recognition. `path` only names the page in texts.
    virtual Result recognize(const QByteArray& data, int frame, const QString& path,
                             const ProcessingParams& params, const std::atomic<bool>& cancel,
                             std::atomic<int>& progress, PageResult& out) = 0;
};

} // namespace vorlix::engine
