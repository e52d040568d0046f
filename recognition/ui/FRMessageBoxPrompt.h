#pragma once

#include "FRUserPrompt.h"

// Shows what the recognition service reports in message boxes: a critical
// box with OK for a failure, with no parent window (application-modal).
class FRMessageBoxPrompt : public FRUserPrompt
{
public:
    void error(const QString &title, const QString &text) override;
};
