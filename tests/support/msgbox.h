// Answers a message box that the code under test shows (Windows only).
#pragma once

#include <windows.h>

#include <string>

namespace bench {

// The first top-level window of this class and caption that belongs to the
// test's own process, or NULL.  Every test of one bench shares a desktop, so
// a plain FindWindow may return another test's box of the same caption.
HWND FindOwnWindow(const char* className, const char* caption);

// Waits up to timeoutMs for a visible message box of this process with this
// caption, stores its text, presses its OK (or first) button and returns
// true; false when none came.
bool AnswerMessageBox(const std::string& caption, int timeoutMs, std::string* text);

}  // namespace bench
