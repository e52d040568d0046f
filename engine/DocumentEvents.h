#pragma once

#include <QString>

namespace vorlix::engine {

// What a page warning is about, so that a caller can act on it without
// reading its English text.
enum class PageWarning { Other, TurnedUpright, NoText };

struct Warning
{
    PageWarning kind = PageWarning::Other;
    QString text;
};

// Notifications of one processing. All of them arrive on the thread that
// called Document::process(), at least every 250 ms while it runs, so a
// window can pump its events from them. Setting `cancel` stops processing;
// the call then answers Cancelled and the document keeps its old content.
class DocumentEvents
{
public:
    virtual ~DocumentEvents() = default;
    // Percentage 0-100, never decreasing within one processing.
    virtual void onProgress(int percentage, bool& cancel) { (void)percentage; (void)cancel; }
    // Something worth telling about page `index` that did not stop it.
    virtual void onWarning(int index, const Warning& warning, bool& cancel)
    {
        (void)index; (void)warning; (void)cancel;
    }
    virtual void onPageProcessed(int index) { (void)index; }
};

} // namespace vorlix::engine
