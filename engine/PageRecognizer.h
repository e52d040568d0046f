#pragma once

#include "engine/Recognizer.h"

#include <memory>

namespace vorlix::engine {

// The recogniser backed by Tesseract and Leptonica. Lives in the recogniser
// module, loaded at run time (see RecognizerModule).
class PageRecognizer : public Recognizer
{
public:
    PageRecognizer(const QString& dataPath, const QString& dataCodes);
    ~PageRecognizer() override;
    PageRecognizer(const PageRecognizer&) = delete;
    PageRecognizer& operator=(const PageRecognizer&) = delete;

    Result init() override;
    QString dataCodes() const override;

    Result recognize(const QByteArray& data, int frame, const QString& path,
                     const ProcessingParams& params, const std::atomic<bool>& cancel,
                     std::atomic<int>& progress, PageResult& out) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace vorlix::engine
