#pragma once

#include <QString>

#include <cstdint>

namespace vorlix::engine {

// Every operation of the engine answers with one of these 32-bit codes.
// 0 and 1 are success (1: "done, but nothing there", e.g. no hyperlink at a
// position); every failure has a code of its own and leaves a readable text
// behind that lastErrorText() returns.
using Result = std::uint32_t;

namespace result {
constexpr Result Ok = 0;
constexpr Result OkFalse = 1;
constexpr Result InvalidArgument = 0x80A10001;
constexpr Result FileNotFound = 0x80A10002;
constexpr Result FileUnreadable = 0x80A10003;
constexpr Result NotAnImage = 0x80A10004;
constexpr Result ImageTooLarge = 0x80A10005;
constexpr Result UnknownLanguage = 0x80A10006;
constexpr Result NoDocument = 0x80A10007;
constexpr Result Cancelled = 0x80A10008;
constexpr Result OutOfMemory = 0x80A10009;
constexpr Result WriteFailed = 0x80A1000A;
constexpr Result UnsupportedFormat = 0x80A1000B;
constexpr Result NotInitialized = 0x80A1000C;
constexpr Result CorruptData = 0x80A1000D;
constexpr Result RecognitionFailed = 0x80A1000E;
} // namespace result

inline bool succeeded(Result code) { return code == result::Ok || code == result::OkFalse; }
inline bool failed(Result code) { return !succeeded(code); }

// Symbolic name of a code ("InvalidArgument"), for logs and the command line.
QString resultName(Result code);

} // namespace vorlix::engine
