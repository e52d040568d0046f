#pragma once

#include "engine/Result.h"

#include <QString>

namespace vorlix::engine {

// The text of the last failure, kept per thread: a failing call sets it and
// returns its code, and the caller asks for the text on the same thread.
class ErrorInfo
{
public:
    // Records the failure and hands the code back, so a failing branch reads
    // "return ErrorInfo::fail(code, text);".
    static Result fail(Result code, const QString& text);
    static void clear();
    static QString lastText();
    static Result lastCode();
};

} // namespace vorlix::engine
