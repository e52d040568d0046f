#pragma once

class QTemporaryDir;

// Prepares the process for a benchmark that builds the main window: its
// settings, page cache and web profile go into `home`, away from the user's
// folders (the window saves its settings when it closes); without a display
// it runs on the offscreen platform with what the web view needs there.
// Call before the application object exists.
void setUpWindowEnvironment(const QTemporaryDir &home);
