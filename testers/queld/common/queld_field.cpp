// The mended text of a QUELD dialog's edit field: see queld_field.h.
#include <windows.h>

#include "testers/queld/common/queld_field.h"

std::string QueldFieldText(void* hField)
{
    HWND h = static_cast<HWND>(hField);
    const int n = ::GetWindowTextLengthA(h);
    if (n <= 0) return std::string();
    std::string s(static_cast<size_t>(n) + 1, '\0');
    s.resize(static_cast<size_t>(::GetWindowTextA(h, &s[0], n + 1)));
    return s;
}

void QueldPutKeptText(void* hField, const char* pKept)
{
    HWND h = static_cast<HWND>(hField);
    const std::string old = QueldFieldText(hField);
    DWORD from = 0, to = 0;
    ::SendMessageA(h, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    const int keptFrom = QueldKeptPlace(old.c_str(), pKept, static_cast<int>(from));
    const int keptTo = QueldKeptPlace(old.c_str(), pKept, static_cast<int>(to));
    ::SetWindowTextA(h, pKept);
    ::SendMessageA(h, EM_SETSEL, static_cast<WPARAM>(keptFrom), static_cast<LPARAM>(keptTo));
}
