/*
 * Routes service messages to the installed prompt, or else to an error entry in the log.
 */
#include "FRUserPrompt.h"

#include "Log.h"

namespace {

// Used while no window layer has installed a prompt.
class LogPrompt : public FRUserPrompt
{
public:
    void error(const QString &title, const QString &text) override
    {
        VLOG(error) << "Not shown to the user (no prompt installed): " << title << ": " << text;
    }
};

FRUserPrompt *installed = nullptr;

} // namespace

FRUserPrompt::~FRUserPrompt()
{
    // Destroying the installed prompt falls back to the log and leaves no dangling pointer.
    if (installed == this)
        installed = nullptr;
}

void FRUserPrompt::install(FRUserPrompt *prompt)
{
    installed = prompt;
}

FRUserPrompt &FRUserPrompt::current()
{
    // The function-local static is built on first use.
    static LogPrompt log;
    return installed ? *installed : log;
}
