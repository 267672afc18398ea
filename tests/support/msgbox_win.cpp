#include "tests/support/msgbox.h"

#include <windows.h>

#include "tests/support/simclient.h"

namespace bench {

bool AnswerMessageBox(const std::string& caption, int timeoutMs, std::string* text)
{
    HWND box = NULL;
    WaitFor(
        [&] {
            box = FindWindowA("#32770", caption.c_str());
            return box != NULL && IsWindowVisible(box);
        },
        timeoutMs);
    if (!box) return false;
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
