#include "tests/support/msgbox.h"

#include <cstring>

#include "tests/support/simclient.h"

namespace bench {

namespace {

struct OwnWindowSearch
{
    const char* className;
    const char* caption;
    HWND found;
};

BOOL CALLBACK MatchOwnWindow(HWND hWnd, LPARAM lParam)
{
    OwnWindowSearch* s = reinterpret_cast<OwnWindowSearch*>(lParam);
    DWORD pid = 0;
    GetWindowThreadProcessId(hWnd, &pid);
    if (pid != GetCurrentProcessId()) return TRUE;
    char text[256] = "";
    if (GetClassNameA(hWnd, text, sizeof text) == 0 || std::strcmp(text, s->className) != 0) return TRUE;
    text[0] = 0;
    GetWindowTextA(hWnd, text, sizeof text);
    if (std::strcmp(text, s->caption) != 0) return TRUE;
    s->found = hWnd;
    return FALSE;
}

}  // namespace

HWND FindOwnWindow(const char* className, const char* caption)
{
    OwnWindowSearch s = {className, caption, NULL};
    EnumWindows(&MatchOwnWindow, reinterpret_cast<LPARAM>(&s));
    return s.found;
}

bool AnswerMessageBox(const std::string& caption, int timeoutMs, std::string* text)
{
    HWND box = NULL;
    bool shown = WaitFor(
        [&] {
            box = FindOwnWindow("#32770", caption.c_str());
            return box != NULL && IsWindowVisible(box);
        },
        timeoutMs);
    if (!shown) return false;
    if (text)
    {
        char buf[512] = "";
        // The message text is the static control with id 0xFFFF.
        GetDlgItemTextA(box, 0xFFFF, buf, sizeof buf);
        *text = buf;
    }
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    return true;
}

}  // namespace bench
