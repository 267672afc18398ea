#include "tests/support/msgbox.h"

#include <cstring>

#include "tests/support/simclient.h"

namespace bench {

namespace {

struct WindowSearch
{
    DWORD pid;
    const char* className;
    const char* caption;
    HWND found;
};

BOOL CALLBACK MatchWindow(HWND hWnd, LPARAM lParam)
{
    WindowSearch* s = reinterpret_cast<WindowSearch*>(lParam);
    DWORD pid = 0;
    GetWindowThreadProcessId(hWnd, &pid);
    if (pid != s->pid || !IsWindowVisible(hWnd)) return TRUE;
    char text[256] = "";
    if (s->className && (GetClassNameA(hWnd, text, sizeof text) == 0 || std::strcmp(text, s->className) != 0))
        return TRUE;
    text[0] = 0;
    if (s->caption && (GetWindowTextA(hWnd, text, sizeof text), std::strcmp(text, s->caption) != 0)) return TRUE;
    s->found = hWnd;
    return FALSE;
}

}  // namespace

HWND FindVisibleWindow(DWORD pid, const char* className, const char* caption)
{
    WindowSearch s = {pid, className, caption, NULL};
    EnumWindows(&MatchWindow, reinterpret_cast<LPARAM>(&s));
    return s.found;
}

bool AnswerMessageBox(const std::string& caption, int timeoutMs, std::string* text)
{
    HWND box = NULL;
    bool shown = WaitFor(
        [&] {
            box = FindVisibleWindow(GetCurrentProcessId(), "#32770", caption.c_str());
            return box != NULL;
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
