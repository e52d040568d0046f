/*
 * Finds the words of a finished page reading that mix up or confuse the Latin and Cyrillic
 * alphabets, and says how to rewrite them. check walks the page recogniser's result word by word
 * and collects, per non-empty word, its text, confidence, recognition language, per-character
 * small-capital flags and monospace flag, plus a re-read box over the line's height. It hands
 * these to AlphabetResolver with two callbacks: a dictionary lookup, and a reader that re-reads
 * one box with the Latin or the Cyrillic languages alone. Private keeps one lazily loaded
 * recogniser per alphabet, and the page, image and resolution it holds are set only while a check
 * runs. apply later writes one word's fix into a line's text and formats.
 */
#include "engine/AlphabetCheck.h"

#include "engine/AlphabetResolver.h"

#include <leptonica/allheaders.h>
#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace vorlix::engine {

namespace {

using Alphabet = AlphabetResolver::Alphabet;

QRect boxOf(const tesseract::PageIterator& it, tesseract::PageIteratorLevel level)
{
    int l = 0, t = 0, r = 0, b = 0;
    if (!it.BoundingBox(level, &l, &t, &r, &b))
        return QRect();
    // Tesseract's right and bottom are exclusive while QRect's corner points are inclusive: left
    // 10 and right 20 give a width of 10.
    return QRect(QPoint(l, t), QPoint(r - 1, b - 1));
}

QString textOf(const tesseract::ResultIterator& it, tesseract::PageIteratorLevel level)
{
    // The UTF-8 buffer is taken over and freed with delete[]; no text gives a null QString.
    std::unique_ptr<char[]> text(it.GetUTF8Text(level));
    return text ? QString::fromUtf8(text.get()) : QString();
}

} // namespace

struct AlphabetCheck::Private
{
    QString dataPath;
    QString codes[2];                      // Latin, Cyrillic languages ("eng", "rus")
    QString mainCode;                      // the page recogniser's first language
    tesseract::TessBaseAPI* page = nullptr; // the page recogniser during a check
    std::unique_ptr<tesseract::TessBaseAPI> apis[2];
    // Once Init fails for an alphabet, api returns null for it without trying again.
    bool failed[2] = {false, false};
    Pix* image = nullptr;                  // the page the current check reads
    int dpi = 0;
    // Whether the current image was handed to that slot's recogniser; later reads of the same page
    // only move the rectangle.
    bool imageSet[2] = {false, false};

    static int slot(Alphabet a) { return a == Alphabet::Latin ? 0 : 1; }

    // The recogniser for one alphabet's languages alone, loaded on first use.
    tesseract::TessBaseAPI* api(Alphabet a)
    {
        const int i = slot(a);
        // Both a loaded recogniser and a failed load return here, the latter as null.
        if (apis[i] || failed[i])
            return apis[i].get();
        auto fresh = std::make_unique<tesseract::TessBaseAPI>();
        fresh->SetVariable("debug_file", "/dev/null");
        // codes[i] may join several languages with '+', and Init's nonzero result means failure.
        if (fresh->Init(dataPath.toLocal8Bit().constData(), codes[i].toLatin1().constData(),
                        tesseract::OEM_LSTM_ONLY) != 0) {
            failed[i] = true;
            return nullptr;
        }
        // A word's box holds one line of text.
        fresh->SetPageSegMode(tesseract::PSM_SINGLE_LINE);
        apis[i] = std::move(fresh);
        return apis[i].get();
    }

    bool isWord(const QString& word, Alphabet a)
    {
        // The page recogniser looks words up in its first language's
        // dictionary: where that is all of the alphabet's languages, asking it
        // saves loading a recogniser that a page may not otherwise need.
        tesseract::TessBaseAPI* x = page && codes[slot(a)] == mainCode ? page : api(a);
        // Without a recogniser no word counts as a dictionary word.
        return x && x->IsValidWord(word.toUtf8().constData());
    }

    std::optional<AlphabetResolver::Reading> read(const QRect& box, Alphabet a)
    {
        tesseract::TessBaseAPI* x = api(a);
        // A box clipped to nothing by the image bounds gives no reading.
        if (!x || box.isEmpty())
            return std::nullopt;
        const int i = slot(a);
        if (!imageSet[i]) {
            x->SetImage(image);
            x->SetSourceResolution(dpi);
            imageSet[i] = true;
        }
        x->SetRectangle(box.x(), box.y(), box.width(), box.height());
        if (x->Recognize(nullptr) != 0)
            return std::nullopt;
        std::unique_ptr<tesseract::ResultIterator> it(x->GetIterator());
        if (!it)
            return std::nullopt;
        AlphabetResolver::Reading reading;
        reading.alphabet = a;
        // The reading is as sure as its least sure word: words at 91 and 64 give 64.
        reading.confidence = 100;
        QStringList words;
        do {
            if (it->Empty(tesseract::RIL_WORD))
                continue;
            words << textOf(*it, tesseract::RIL_WORD);
            reading.confidence = std::min(reading.confidence, it->Confidence(tesseract::RIL_WORD));
        } while (it->Next(tesseract::RIL_WORD));
        if (words.isEmpty())
            return std::nullopt;
        // A box read as several words keeps its spaces, which the resolver scores against.
        reading.text = words.join(QLatin1Char(' '));
        return reading;
    }
};

AlphabetCheck::AlphabetCheck(const QString& dataPath, const QString& dataCodes) : d(std::make_unique<Private>())
{
    d->dataPath = dataPath;
    QStringList latin, cyrillic;
    // Codes of neither alphabet are dropped; "rus+eng+deu" gives Latin "eng+deu", Cyrillic "rus"
    // and main code "rus".
    const QStringList codes = dataCodes.split(QLatin1Char('+'), Qt::SkipEmptyParts);
    d->mainCode = codes.value(0);
    for (const QString& code : codes) {
        const Alphabet a = AlphabetResolver::alphabetOfLanguage(code);
        if (a == Alphabet::Latin)
            latin << code;
        else if (a == Alphabet::Cyrillic)
            cyrillic << code;
    }
    d->codes[0] = latin.join(QLatin1Char('+'));
    d->codes[1] = cyrillic.join(QLatin1Char('+'));
}

AlphabetCheck::~AlphabetCheck()
{
    // Only recognisers that were loaded are ended.
    for (auto& api : d->apis)
        if (api)
            api->End();
}

bool AlphabetCheck::applies() const
{
    return !d->codes[0].isEmpty() && !d->codes[1].isEmpty();
}

AlphabetCheck::Fixes AlphabetCheck::check(tesseract::TessBaseAPI& page, Pix* image, int dpi, int suspiciousThreshold,
                                          const std::atomic<bool>& cancel)
{
    Fixes fixes;
    if (!applies() || !image)
        return fixes;
    std::unique_ptr<tesseract::ResultIterator> it(page.GetIterator());
    if (!it)
        return fixes;

    std::vector<AlphabetResolver::Word> words;
    std::vector<QRect> boxes, readBoxes;
    std::vector<int> lines;
    int paragraph = -1, line = -1;
    QRect lineRect;
    it->Begin();
    do {
        // Empty words are skipped, so words, boxes, readBoxes and lines share indices, which are
        // also the resolver's word indices.
        if (it->Empty(tesseract::RIL_WORD))
            continue;
        // The counters start at -1, so the first paragraph and line are 0.
        if (it->IsAtBeginningOf(tesseract::RIL_PARA))
            ++paragraph;
        if (it->IsAtBeginningOf(tesseract::RIL_TEXTLINE)) {
            ++line;
            lineRect = boxOf(*it, tesseract::RIL_TEXTLINE);
        }
        float rowHeight = 0, descenders = 0, ascenders = 0;
        it->RowAttributes(&rowHeight, &descenders, &ascenders);
        const float xHeight = rowHeight - ascenders + descenders;

        AlphabetResolver::Word word;
        word.paragraph = paragraph;
        word.page.text = textOf(*it, tesseract::RIL_WORD);
        word.page.confidence = it->Confidence(tesseract::RIL_WORD);
        const char* language = it->WordRecognitionLanguage();
        word.page.alphabet = AlphabetResolver::alphabetOfLanguage(QString::fromLatin1(language ? language : ""));
        // Symbols of the word: their boxes give the letters' sizes.
        tesseract::ResultIterator symbols(*it);
        // Stops at the word's last symbol.
        do {
            const QString symbol = textOf(symbols, tesseract::RIL_SYMBOL);
            const QRect glyph = boxOf(symbols, tesseract::RIL_SYMBOL);
            // With an x-height of 20, a lone capital glyph up to 24 pixels tall counts as a small
            // capital.
            const bool small = xHeight > 0 && symbol.size() == 1 && symbol.at(0).isUpper()
                               && glyph.height() <= 1.2f * xHeight;
            // One flag per UTF-16 unit of the symbol, so the flags line up with the word text's
            // indices.
            for (int k = 0; k < symbol.size(); ++k)
                word.smallCapitals.push_back(small);
        } while (!symbols.IsAtFinalElement(tesseract::RIL_WORD, tesseract::RIL_SYMBOL)
                 && symbols.Next(tesseract::RIL_SYMBOL));
        boxes.push_back(boxOf(*it, tesseract::RIL_WORD));
        bool bold = false, italic = false, underlined = false, serif = false, smallCaps = false;
        int size = 0, font = 0;
        // Only the monospace flag is kept from the font attributes.
        it->WordFontAttributes(&bold, &italic, &underlined, &word.monospace, &serif, &smallCaps, &size, &font);
        words.push_back(std::move(word));
        // Read again over the line's whole height, so that the model sees
        // which letters are capitals.
        readBoxes.push_back(QRect(boxes.back().left(), lineRect.top(), boxes.back().width(), lineRect.height()));
        lines.push_back(line);
    } while (it->Next(tesseract::RIL_WORD));
    it.reset();

    // Sideways the box takes in half the blank to each neighbour on its
    // line, at most a quarter of the line's height.
    for (size_t i = 0; i < readBoxes.size(); ++i) {
        // Line height 40 allows at most 10 pixels a side; a 6-pixel gap to the neighbour gives 3,
        // and the first word on a line gets the full 10. Overlapping boxes clamp to 0.
        const int most = readBoxes[i].height() / 4;
        int left = most, right = most;
        if (i > 0 && lines[i - 1] == lines[i])
            left = std::clamp((boxes[i].left() - boxes[i - 1].right()) / 2, 0, most);
        if (i + 1 < boxes.size() && lines[i + 1] == lines[i])
            right = std::clamp((boxes[i + 1].left() - boxes[i].right()) / 2, 0, most);
        readBoxes[i].adjust(-left, -2, right, 2);
        // Clipped to the image, so a box near the edge may shrink or become empty.
        readBoxes[i] &= QRect(0, 0, int(pixGetWidth(image)), int(pixGetHeight(image)));
    }

    // This state is valid only while the resolver runs and is cleared right after.
    d->page = &page;
    d->image = image;
    d->dpi = dpi;
    // A new page needs SetImage again in each recogniser.
    d->imageSet[0] = d->imageSet[1] = false;
    AlphabetResolver resolver(
        [this](const QString& w, Alphabet a) { return d->isWord(w, a); },
        [&](size_t i, Alphabet a) -> std::optional<AlphabetResolver::Reading> {
            // A cancelled run makes every later re-reading come back empty, and the resolver then
            // decides without it.
            if (cancel.load())
                return std::nullopt;
            return d->read(readBoxes[i], a);
        },
        suspiciousThreshold);
    const std::vector<AlphabetResolver::Choice> choices = resolver.resolve(words);
    // The per-alphabet recognisers drop this page's results; the page recogniser itself is left to
    // the caller.
    for (auto& api : d->apis)
        if (api)
            api->Clear();
    d->image = nullptr;
    d->page = nullptr;

    // Choices are in word order, so each fix takes the word's box from the page reading.
    for (size_t i = 0; i < choices.size(); ++i)
        if (choices[i].changed)
            fixes.push_back({boxes[i], choices[i].text, choices[i].suspicious});
    return fixes;
}

void AlphabetCheck::apply(const Fixes& fixes, const QRect& box, int wordStart, QString& lineText,
                          std::vector<CharFormat>& formats)
{
    // The box must match the one check recorded exactly.
    const auto fix = std::find_if(fixes.begin(), fixes.end(), [&](const Fix& f) { return f.box == box; });
    if (fix == fixes.end() || wordStart >= lineText.size() || size_t(wordStart) >= formats.size())
        return;
    // Taken before truncation, since that character's format is overwritten.
    CharFormat format = formats[size_t(wordStart)];
    format.setSuspicious(fix->suspicious);
    // Everything from wordStart to the end of lineText goes, not only the word.
    lineText.truncate(wordStart);
    lineText += fix->text;
    formats.resize(size_t(wordStart));
    // Formats are cut back to the word start and refilled with the copied format, so a 4-character
    // fix at 5 leaves 9 characters and 9 formats.
    formats.resize(size_t(lineText.size()), format);
}

} // namespace vorlix::engine
