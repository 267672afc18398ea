// Answers a message box that the code under test shows (Windows only).
#pragma once

#include <string>

namespace bench {

// Waits up to timeoutMs for a message box with this caption, stores its text,
// presses its OK (or first) button and returns true; false when none came.
bool AnswerMessageBox(const std::string& caption, int timeoutMs, std::string* text);

}  // namespace bench
