// Finds and answers the windows that the code under test shows (Windows only).
#pragma once

#include <windows.h>

#include <string>

namespace bench {

// The first visible top-level window of process pid with this class and
// caption (nullptr: any), or NULL.  Every test of one bench shares a
// desktop, so a plain FindWindow may return another test's window of the
// same caption: a test looks among its own process's windows.
HWND FindVisibleWindow(DWORD pid, const char* className, const char* caption);

// Waits up to timeoutMs for a visible message box of this process with this
// caption, stores its text, presses its OK (or first) button and returns
// true; false when none came.
bool AnswerMessageBox(const std::string& caption, int timeoutMs, std::string* text);

}  // namespace bench
