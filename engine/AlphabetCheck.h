#pragma once

#include "engine/CharFormat.h"

#include <QRect>
#include <QString>

#include <atomic>
#include <memory>
#include <vector>

struct Pix;
namespace tesseract {
class TessBaseAPI;
}

namespace vorlix::engine {

// The recogniser's side of keeping words in their own alphabet (see
// AlphabetResolver): gathers the page reading of every word, looks words up
// in each language's dictionary and reads doubtful words again with the
// Latin and the Cyrillic languages alone, each on the word's own box. Lives
// in the recogniser module beside its PageRecognizer; not thread-safe.
class AlphabetCheck
{
public:
    // A word to write differently.
    struct Fix
    {
        QRect box; // the word's box as the page reading gave it
        QString text;
        bool suspicious = false;
    };
    using Fixes = std::vector<Fix>;

    // `dataCodes` as the page recogniser was loaded with ("rus+eng").
    AlphabetCheck(const QString& dataPath, const QString& dataCodes);
    ~AlphabetCheck();
    AlphabetCheck(const AlphabetCheck&) = delete;
    AlphabetCheck& operator=(const AlphabetCheck&) = delete;

    // Whether the languages mix a Latin and a Cyrillic alphabet; otherwise
    // every model reads every word in the one alphabet there is.
    bool applies() const;

    // The words of the page just recognised by `page` that change. `image`
    // is the one `page` read; `cancel` stops the re-reading early.
    Fixes check(tesseract::TessBaseAPI& page, Pix* image, int dpi, int suspiciousThreshold,
                const std::atomic<bool>& cancel);

    // Writes the fix for the word at `box`, if there is one, over the word's
    // text from `wordStart` on, in the format of its first character.
    static void apply(const Fixes& fixes, const QRect& box, int wordStart, QString& lineText,
                      std::vector<CharFormat>& formats);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace vorlix::engine
