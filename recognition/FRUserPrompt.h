#pragma once

#include <QString>

// What the recognition service puts in front of the user. The service knows
// no windows: the window layer installs an implementation once for the
// process (FRMessageBoxPrompt shows message boxes), and every service
// reports through it. GUI thread only.
//
// With no prompt installed (a test, a tool without windows) the service
// still works: each message goes to the application log as an error and
// counts as acknowledged at once. Every message today is a failure to
// acknowledge; a question added later must answer with its safe choice there.
class FRUserPrompt
{
public:
    // Uninstalls the prompt if it is the installed one.
    virtual ~FRUserPrompt();

    // A failure the user acknowledges with OK: the engine failed, or an
    // export was refused. Returns once acknowledged.
    virtual void error(const QString &title, const QString &text) = 0;

    // Makes `prompt` the one the services report through; null goes back to
    // the log. The caller keeps ownership.
    static void install(FRUserPrompt *prompt);
    // The installed prompt, or the log.
    static FRUserPrompt &current();

protected:
    FRUserPrompt() = default;
    FRUserPrompt(const FRUserPrompt &) = default;
    FRUserPrompt &operator=(const FRUserPrompt &) = default;
};
