#pragma once

#include <QJsonObject>

// The settings message the preview check boxes send, with all six flags as
// a new window has them.
QJsonObject defaultSettingsMessage();
