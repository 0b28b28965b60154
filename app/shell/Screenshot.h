#pragma once

class QQuickWindow;

// Saves a PNG of the window's current content as /tmp/screenshots/screenshot-<UTC time>.png. The outcome
// goes only to the log; nothing is thrown. Two shots within one second share a name, the later one wins.
// GUI thread only.
void tryCaptureScreenshot(QQuickWindow* window);
