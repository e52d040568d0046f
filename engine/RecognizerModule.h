#pragma once

#include "engine/Recognizer.h"

#include <memory>

namespace vorlix::engine {

// Loads the recogniser module (Tesseract and what it links) on first use.
//
// The recogniser's OpenMP runtime reads its thread limit once, when it is
// loaded. Linked directly, it would load with the program, before any code
// of ours runs, and every page would start a team of threads that fights the
// parallel pages for the same cores (three times slower on two cores). Loaded
// here, after the limit is set, each page runs on exactly one core. A program
// that starts the runtime itself (through another library) gets the same: the
// recogniser then applies the limit to the teams of its own threads.
class RecognizerModule
{
public:
    // Thread-safe. Null with the error set when the module cannot be loaded.
    static std::unique_ptr<Recognizer> create(const QString& dataPath, const QString& dataCodes, Result& code);
    // File name of the module, for messages and tests.
    static QString fileName();
};

} // namespace vorlix::engine
