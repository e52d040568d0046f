/*
 * Shows each reported failure in a blocking critical message box.
 */
#include "FRMessageBoxPrompt.h"

#include <QMessageBox>

void FRMessageBoxPrompt::error(const QString &title, const QString &text)
{
    QMessageBox::critical(nullptr, title, text, QMessageBox::Ok);
}
