// The operator robot: a Win32 console program that plays the operator in
// end-to-end tests.  It runs in the same Wine prefix as the program under
// test, waits for its windows and dialogs, clicks controls by identifier,
// types and sets texts, selects list, combo and tree items, reads texts and
// answers message boxes, from a script (tests/robot/README.md).
//
// Everything is done from outside, the way an operator would: messages that
// a click, a key or a selection would cause are posted to the target's
// controls; nothing in the product is bent for the robot.  Every wait has a
// deadline; the first failing command ends the run with exit code 1.
#include <windows.h>
#include <commctrl.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <map>
#include <string>
#include <vector>

#include "tests/robot/layoutprobe.h"
#include "tests/support/mouseinput.h"

namespace {

// ---------------------------------------------------------------------------
// Output: UTF-8 lines on stdout, flushed at once (the caller reads them as
// they come).

std::string Utf8(const std::wstring& w)
{
    if (w.empty()) return std::string();
    int n = ::WideCharToMultiByte(CP_UTF8, 0, w.c_str(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
    std::string s(static_cast<size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, w.c_str(), static_cast<int>(w.size()), &s[0], n, nullptr, nullptr);
    return s;
}

std::wstring Wide(const std::string& s, UINT cp)
{
    if (s.empty()) return std::wstring();
    int n = ::MultiByteToWideChar(cp, 0, s.c_str(), static_cast<int>(s.size()), nullptr, 0);
    std::wstring w(static_cast<size_t>(n), L'\0');
    ::MultiByteToWideChar(cp, 0, s.c_str(), static_cast<int>(s.size()), &w[0], n);
    return w;
}

void Say(const std::wstring& text)
{
    std::string line = "robot: " + Utf8(text) + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

// ---------------------------------------------------------------------------
// Patterns: '*' any run of characters, '?' one character; case matters.

bool Match(const wchar_t* p, const wchar_t* s)
{
    while (*p)
    {
        if (*p == L'*')
        {
            while (*p == L'*') ++p;
            if (!*p) return true;
            for (; *s; ++s)
                if (Match(p, s)) return true;
            return false;
        }
        if (!*s || (*p != L'?' && *p != *s)) return false;
        ++p;
        ++s;
    }
    return *s == 0;
}

// ---------------------------------------------------------------------------
// Script tokens: words separated by blanks; "..." groups a text with its
// blanks (no escapes: a backslash is a backslash); # starts a comment.

std::vector<std::wstring> Split(const std::wstring& line, bool* ok)
{
    std::vector<std::wstring> out;
    *ok = true;
    size_t i = 0;
    while (i < line.size())
    {
        wchar_t c = line[i];
        if (c == L' ' || c == L'\t' || c == L'\r' || c == L'\n')
        {
            ++i;
            continue;
        }
        if (c == L'#') break;
        if (c == L'"')
        {
            size_t end = line.find(L'"', i + 1);
            if (end == std::wstring::npos)
            {
                *ok = false;
                return out;
            }
            out.push_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        size_t end = i;
        while (end < line.size() && line[end] != L' ' && line[end] != L'\t' && line[end] != L'\r' && line[end] != L'\n')
            ++end;
        out.push_back(line.substr(i, end - i));
        i = end;
    }
    return out;
}

bool ParseInt(const std::wstring& s, long* value)
{
    if (s.empty()) return false;
    wchar_t* end = nullptr;
    long v = std::wcstol(s.c_str(), &end, 0);
    if (!end || *end) return false;
    *value = v;
    return true;
}

// ---------------------------------------------------------------------------
// The robot's state

// A control that the layout check lets be, with the test's reason.
struct LayoutExemption
{
    std::wstring sDialog;  // pattern of the dialog titles it applies to
    long nId;
    std::wstring sKind;  // inside, overlap or text; empty: every kind
    std::wstring sReason;
};

struct Robot
{
    DWORD nPid = 0;             // only windows of this process (0: any)
    HANDLE hProcess = nullptr;  // a process the robot started
    HWND hCurrent = nullptr;    // the window the commands act on
    DWORD nTimeout = 10000;     // deadline of every wait, ms
    bool bLayoutAtWait = false; // check the layout of every dialog `wait dialog` finds
    std::vector<LayoutExemption> exemptions;
    std::map<DWORD, DWORD> probes;  // process id -> where the layout probe lies in it
    std::wstring sError;
    // Which of the controls that share the identifier of the command's
    // ID argument ("ID:N", "ID:last"): 0 the first found, N the Nth, -1 the
    // last, in the order the window holds them (its template's controls
    // first, then those made at run time).
    long nWhich = 0;
};

// How long a message to the product's window may wait for its thread.  The
// thread may be busy for seconds on a loaded machine (a file dialog reading
// its folder), and the system's own "hung" rule (no message read for five
// seconds) is met there too, so neither is a failure: only a thread that
// stays away this long is.
const UINT kSendTimeout = 30000;

bool Send(HWND h, UINT msg, WPARAM w, LPARAM l, DWORD_PTR* result = nullptr)
{
    DWORD_PTR r = 0;
    if (!::SendMessageTimeoutW(h, msg, w, l, SMTO_BLOCK, kSendTimeout, &r)) return false;
    if (result) *result = r;
    return true;
}

std::wstring ClassOf(HWND h)
{
    wchar_t name[128] = {0};
    ::GetClassNameW(h, name, 127);
    return name;
}

std::wstring TextOf(HWND h)
{
    // A progress bar has no text: its position and range stand for it.
    if (!_wcsicmp(ClassOf(h).c_str(), PROGRESS_CLASSW))
    {
        DWORD_PTR pos = 0, low = 0, high = 0;
        Send(h, PBM_GETPOS, 0, 0, &pos);
        Send(h, PBM_GETRANGE, TRUE, 0, &low);
        Send(h, PBM_GETRANGE, FALSE, 0, &high);
        return std::to_wstring(static_cast<int>(pos)) + L" of " + std::to_wstring(static_cast<int>(low)) + L".." +
               std::to_wstring(static_cast<int>(high));
    }
    DWORD_PTR len = 0;
    if (!Send(h, WM_GETTEXTLENGTH, 0, 0, &len)) return std::wstring();
    std::vector<wchar_t> buf(len + 2, L'\0');
    DWORD_PTR got = 0;
    if (!Send(h, WM_GETTEXT, len + 1, reinterpret_cast<LPARAM>(buf.data()), &got)) return std::wstring();
    return std::wstring(buf.data());
}

bool Ours(const Robot& r, HWND h)
{
    if (!r.nPid) return true;
    DWORD pid = 0;
    ::GetWindowThreadProcessId(h, &pid);
    return pid == r.nPid;
}

// A message box holds its text in the static 0xFFFF, maybe an icon, and
// only the standard command buttons (IDOK to IDCONTINUE).  Any other child
// makes it a dialog of the product, even one with id-less labels (0xFFFF).
BOOL CALLBACK MessageBoxChildProc(HWND h, LPARAM l)
{
    const int id = ::GetDlgCtrlID(h);
    const std::wstring cls = ClassOf(h);
    bool standard = false;
    if (_wcsicmp(cls.c_str(), L"Static") == 0)
        standard = true;
    else if (_wcsicmp(cls.c_str(), L"Button") == 0)
    {
        const LONG style = ::GetWindowLongW(h, GWL_STYLE) & BS_TYPEMASK;
        standard = id >= IDOK && id <= 11 && (style == BS_PUSHBUTTON || style == BS_DEFPUSHBUTTON);
    }
    if (standard) return TRUE;
    *reinterpret_cast<bool*>(l) = false;
    return FALSE;
}

bool IsMessageBox(HWND h)
{
    if (ClassOf(h) != L"#32770" || ::GetDlgItem(h, 0xFFFF) == nullptr) return false;
    bool onlyStandard = true;
    ::EnumChildWindows(h, MessageBoxChildProc, reinterpret_cast<LPARAM>(&onlyStandard));
    return onlyStandard;
}

struct FindTop
{
    const Robot* pRobot;
    const wchar_t* pPattern;  // null: any title
    bool bDialog;             // only dialogs (#32770)
    bool bMessageBox;         // only message boxes
    HWND hFound;
};

BOOL CALLBACK FindTopProc(HWND h, LPARAM l)
{
    FindTop* f = reinterpret_cast<FindTop*>(l);
    if (!::IsWindowVisible(h) || !Ours(*f->pRobot, h)) return TRUE;
    if (f->bDialog && ClassOf(h) != L"#32770") return TRUE;
    // Message boxes are found by msgbox and answer only, so that a box with
    // the caption of its owner is never taken for the owner.
    if (f->bMessageBox != IsMessageBox(h)) return TRUE;
    if (f->pPattern)
    {
        wchar_t title[512] = {0};
        ::GetWindowTextW(h, title, 511);
        if (!Match(f->pPattern, title)) return TRUE;
    }
    f->hFound = h;
    return FALSE;
}

HWND FindTopWindow(const Robot& r, const wchar_t* pattern, bool dialog, bool messageBox)
{
    FindTop f = {&r, pattern, dialog, messageBox, nullptr};
    ::EnumWindows(FindTopProc, reinterpret_cast<LPARAM>(&f));
    return f.hFound;
}

BOOL CALLBACK FindPopupProc(HWND h, LPARAM l)
{
    FindTop* f = reinterpret_cast<FindTop*>(l);
    if (!::IsWindowVisible(h) || !Ours(*f->pRobot, h) || ClassOf(h) != L"#32768") return TRUE;
    f->hFound = h;
    return FALSE;
}

// An open popup (context) menu of the program.
HWND FindPopupMenu(const Robot& r)
{
    FindTop f = {&r, nullptr, false, false, nullptr};
    ::EnumWindows(FindPopupProc, reinterpret_cast<LPARAM>(&f));
    return f.hFound;
}

struct FindChild
{
    int nId;
    HWND hFound;
};

BOOL CALLBACK FindChildProc(HWND h, LPARAM l)
{
    FindChild* f = reinterpret_cast<FindChild*>(l);
    if (::GetDlgCtrlID(h) == f->nId)
    {
        f->hFound = h;
        return FALSE;
    }
    return TRUE;
}

struct FindChildren
{
    int nId;
    std::vector<HWND> found;
};

BOOL CALLBACK FindChildrenProc(HWND h, LPARAM l)
{
    FindChildren* f = reinterpret_cast<FindChildren*>(l);
    if (::GetDlgCtrlID(h) == f->nId) f->found.push_back(h);
    return TRUE;
}

// A control of the current window by its identifier, also inside nested
// child dialogs (the file dialog's own template, tab pages); with r.nWhich
// one of the controls that share it.
HWND Control(Robot& r, long id)
{
    if (!r.hCurrent || !::IsWindow(r.hCurrent))
    {
        r.sError = L"no current window (use wait first)";
        return nullptr;
    }
    HWND h = nullptr;
    if (r.nWhich != 0)
    {
        FindChildren f = {static_cast<int>(id), {}};
        ::EnumChildWindows(r.hCurrent, FindChildrenProc, reinterpret_cast<LPARAM>(&f));
        const size_t n = f.found.size();
        if (r.nWhich < 0 && n > 0)
            h = f.found[n - 1];
        else if (r.nWhich > 0 && static_cast<size_t>(r.nWhich) <= n)
            h = f.found[static_cast<size_t>(r.nWhich) - 1];
        if (!h)
        {
            const std::wstring which = r.nWhich < 0 ? std::wstring(L"last") : std::to_wstring(r.nWhich);
            r.sError = L"no control " + std::to_wstring(id) + L":" + which + L" in the current window (" +
                       std::to_wstring(n) + L" with that identifier)";
        }
        return h;
    }
    h = ::GetDlgItem(r.hCurrent, static_cast<int>(id));
    if (!h)
    {
        FindChild f = {static_cast<int>(id), nullptr};
        ::EnumChildWindows(r.hCurrent, FindChildProc, reinterpret_cast<LPARAM>(&f));
        h = f.hFound;
    }
    if (!h) r.sError = L"no control " + std::to_wstring(id) + L" in the current window";
    return h;
}

// Waits until cond() holds or the deadline passes.
template <class F>
bool WaitFor(const Robot& r, F cond)
{
    DWORD start = ::GetTickCount();
    for (;;)
    {
        if (cond()) return true;
        if (::GetTickCount() - start >= r.nTimeout) return false;
        ::Sleep(50);
    }
}

// ---------------------------------------------------------------------------
// Remote memory for the common controls whose messages carry pointers that
// the system does not carry across processes (tree view, list view).

class Remote
{
public:
    Remote(HWND h, size_t size) : m_hProcess(nullptr), m_pMem(nullptr)
    {
        DWORD pid = 0;
        ::GetWindowThreadProcessId(h, &pid);
        m_hProcess = ::OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
        if (m_hProcess) m_pMem = ::VirtualAllocEx(m_hProcess, nullptr, size, MEM_COMMIT, PAGE_READWRITE);
    }
    ~Remote()
    {
        if (m_pMem) ::VirtualFreeEx(m_hProcess, m_pMem, 0, MEM_RELEASE);
        if (m_hProcess) ::CloseHandle(m_hProcess);
    }
    bool Ok() const { return m_pMem != nullptr; }
    char* Base() const { return static_cast<char*>(m_pMem); }
    bool Write(size_t offset, const void* data, size_t n)
    {
        return ::WriteProcessMemory(m_hProcess, Base() + offset, data, n, nullptr) != 0;
    }
    bool Read(size_t offset, void* data, size_t n)
    {
        return ::ReadProcessMemory(m_hProcess, Base() + offset, data, n, nullptr) != 0;
    }

private:
    HANDLE m_hProcess;
    void* m_pMem;
};

std::wstring TreeItemText(HWND tree, HTREEITEM item)
{
    Remote mem(tree, sizeof(TVITEMW) + 512 * sizeof(wchar_t));
    if (!mem.Ok()) return std::wstring();
    TVITEMW tv = {};
    tv.mask = TVIF_TEXT;
    tv.hItem = item;
    tv.pszText = reinterpret_cast<wchar_t*>(mem.Base() + sizeof(TVITEMW));
    tv.cchTextMax = 511;
    wchar_t zero[512] = {0};
    mem.Write(0, &tv, sizeof tv);
    mem.Write(sizeof(TVITEMW), zero, sizeof zero);
    if (!Send(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(mem.Base()))) return std::wstring();
    wchar_t text[512] = {0};
    mem.Read(sizeof(TVITEMW), text, sizeof text - sizeof(wchar_t));
    return text;
}

// Depth-first walk of a tree view; visits every item (expanded or not).
HTREEITEM FindTreeItem(HWND tree, HTREEITEM item, const wchar_t* pattern, std::vector<std::wstring>* all)
{
    for (; item;)
    {
        std::wstring text = TreeItemText(tree, item);
        if (all) all->push_back(text);
        if (pattern && Match(pattern, text.c_str())) return item;
        DWORD_PTR child = 0;
        Send(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(item), &child);
        if (child)
        {
            HTREEITEM found = FindTreeItem(tree, reinterpret_cast<HTREEITEM>(child), pattern, all);
            if (found) return found;
        }
        DWORD_PTR next = 0;
        Send(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item), &next);
        item = reinterpret_cast<HTREEITEM>(next);
    }
    return nullptr;
}

std::wstring ListViewItemText(HWND list, int index, int column)
{
    Remote mem(list, sizeof(LVITEMW) + 1024 * sizeof(wchar_t));
    if (!mem.Ok()) return std::wstring();
    LVITEMW lv = {};
    lv.mask = LVIF_TEXT;
    lv.iItem = index;
    lv.iSubItem = column;
    lv.pszText = reinterpret_cast<wchar_t*>(mem.Base() + sizeof(LVITEMW));
    lv.cchTextMax = 1023;
    wchar_t zero[1024] = {0};
    mem.Write(0, &lv, sizeof lv);
    mem.Write(sizeof(LVITEMW), zero, sizeof zero);
    if (!Send(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(mem.Base())))
        return std::wstring();
    wchar_t text[1024] = {0};
    mem.Read(sizeof(LVITEMW), text, sizeof text - sizeof(wchar_t));
    return text;
}

// The items of a list box, combo box, list view (its column) or tree view.
bool Items(HWND h, std::vector<std::wstring>* out, int column = 0)
{
    std::wstring cls = ClassOf(h);
    DWORD_PTR count = 0;
    if (!_wcsicmp(cls.c_str(), L"ListBox") || !_wcsicmp(cls.c_str(), L"ComboBox"))
    {
        bool list = !_wcsicmp(cls.c_str(), L"ListBox");
        if (!Send(h, list ? LB_GETCOUNT : CB_GETCOUNT, 0, 0, &count)) return false;
        for (int i = 0; i < static_cast<int>(count); ++i)
        {
            DWORD_PTR len = 0;
            Send(h, list ? LB_GETTEXTLEN : CB_GETLBTEXTLEN, i, 0, &len);
            std::vector<wchar_t> buf(len + 2, L'\0');
            Send(h, list ? LB_GETTEXT : CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(buf.data()));
            out->push_back(buf.data());
        }
        return true;
    }
    if (cls == WC_LISTVIEWW)
    {
        if (!Send(h, LVM_GETITEMCOUNT, 0, 0, &count)) return false;
        for (int i = 0; i < static_cast<int>(count); ++i) out->push_back(ListViewItemText(h, i, column));
        return true;
    }
    if (cls == WC_TREEVIEWW)
    {
        DWORD_PTR root = 0;
        Send(h, TVM_GETNEXTITEM, TVGN_ROOT, 0, &root);
        FindTreeItem(h, reinterpret_cast<HTREEITEM>(root), nullptr, out);
        return true;
    }
    return false;
}

// The index of the list-view item that ITEM names (an index or a pattern of
// its first column); -1 with the error set when there is none.
long ListViewIndex(Robot& r, HWND h, const std::wstring& what)
{
    std::vector<std::wstring> items;
    if (ClassOf(h) != WC_LISTVIEWW || !Items(h, &items))
    {
        r.sError = L"control is no list view";
        return -1;
    }
    long index = -1;
    if (ParseInt(what, &index))
    {
        if (index >= 0 && index < static_cast<long>(items.size())) return index;
        r.sError = L"list view has no item " + what;
        return -1;
    }
    for (size_t i = 0; i < items.size(); ++i)
        if (Match(what.c_str(), items[i].c_str())) return static_cast<long>(i);
    r.sError = L"no item matches \"" + what + L"\"";
    return -1;
}

// Ticks or clears the check box of a list-view item (state image 2 or 1),
// as a click on the box does; the parent gets LVN_ITEMCHANGED from the list.
bool CheckListItem(Robot& r, HWND h, const std::wstring& what, bool on)
{
    const long index = ListViewIndex(r, h, what);
    if (index < 0) return false;
    Remote mem(h, sizeof(LVITEMW));
    if (!mem.Ok())
    {
        r.sError = L"no access to the list view";
        return false;
    }
    LVITEMW lv = {};
    lv.stateMask = LVIS_STATEIMAGEMASK;
    lv.state = INDEXTOSTATEIMAGEMASK(on ? 2 : 1);
    mem.Write(0, &lv, sizeof lv);
    DWORD_PTR got = 0, state = 0;
    Send(h, LVM_SETITEMSTATE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(mem.Base()), &got);
    Send(h, LVM_GETITEMSTATE, static_cast<WPARAM>(index), LVIS_STATEIMAGEMASK, &state);
    if ((((state & LVIS_STATEIMAGEMASK) >> 12) == 2) != on)
    {
        r.sError = L"the check box of item " + std::to_wstring(index) + L" did not change";
        return false;
    }
    return true;
}

void NotifyParent(HWND control, WORD code)
{
    HWND parent = ::GetParent(control);
    int id = ::GetDlgCtrlID(control);
    ::PostMessageW(parent, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(control));
}

bool Select(Robot& r, HWND h, const std::wstring& what)
{
    std::wstring cls = ClassOf(h);
    long index = -1;
    bool byIndex = ParseInt(what, &index);
    if (!byIndex)
    {
        std::vector<std::wstring> items;
        if (cls != WC_TREEVIEWW)
        {
            if (!Items(h, &items))
            {
                r.sError = L"control is no list, combo, list view or tree view";
                return false;
            }
            for (size_t i = 0; i < items.size(); ++i)
                if (Match(what.c_str(), items[i].c_str()))
                {
                    index = static_cast<long>(i);
                    break;
                }
            if (index < 0)
            {
                r.sError = L"no item matches \"" + what + L"\"";
                return false;
            }
        }
    }
    // A list or combo box gets its selection posted, as the click before it
    // was: sent, it would be handled before a click still in the queue (a
    // click that moves an item, say).
    const bool combo = !_wcsicmp(cls.c_str(), L"ComboBox");
    if (combo || !_wcsicmp(cls.c_str(), L"ListBox"))
    {
        DWORD_PTR count = 0;
        if (!Send(h, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0, &count) || index < 0 ||
            index >= static_cast<long>(count))
        {
            r.sError = L"item " + std::to_wstring(index) + L" cannot be selected";
            return false;
        }
        if (combo)
        {
            ::PostMessageW(h, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
            NotifyParent(h, CBN_SELCHANGE);
            NotifyParent(h, CBN_SELENDOK);
        }
        else
        {
            if (::GetWindowLongW(h, GWL_STYLE) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL))
                ::PostMessageW(h, LB_SETSEL, TRUE, index);
            else
                ::PostMessageW(h, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
            NotifyParent(h, LBN_SELCHANGE);
        }
        return true;
    }
    if (cls == WC_LISTVIEWW)
    {
        Remote mem(h, sizeof(LVITEMW));
        if (!mem.Ok())
        {
            r.sError = L"no access to the list view";
            return false;
        }
        LVITEMW lv = {};
        lv.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        lv.state = LVIS_SELECTED | LVIS_FOCUSED;
        mem.Write(0, &lv, sizeof lv);
        DWORD_PTR got = 0;
        if (!Send(h, LVM_SETITEMSTATE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(mem.Base()), &got) || !got)
        {
            r.sError = L"item " + std::to_wstring(index) + L" cannot be selected";
            return false;
        }
        return true;
    }
    if (cls == WC_TREEVIEWW)
    {
        DWORD_PTR root = 0;
        Send(h, TVM_GETNEXTITEM, TVGN_ROOT, 0, &root);
        HTREEITEM item = nullptr;
        if (byIndex)
        {
            std::vector<std::wstring> all;
            FindTreeItem(h, reinterpret_cast<HTREEITEM>(root), nullptr, &all);
            if (index < 0 || index >= static_cast<long>(all.size()))
            {
                r.sError = L"tree has no item " + std::to_wstring(index);
                return false;
            }
            // Walk again to the index-th item in the same order.
            std::wstring target = all[static_cast<size_t>(index)];
            item = FindTreeItem(h, reinterpret_cast<HTREEITEM>(root), target.c_str(), nullptr);
        }
        else
        {
            item = FindTreeItem(h, reinterpret_cast<HTREEITEM>(root), what.c_str(), nullptr);
        }
        if (!item)
        {
            r.sError = L"no tree item matches \"" + what + L"\"";
            return false;
        }
        DWORD_PTR got = 0;
        if (!Send(h, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item), &got) || !got)
        {
            r.sError = L"tree item cannot be selected";
            return false;
        }
        return true;
    }
    r.sError = L"control is no list, combo, list view or tree view";
    return false;
}

struct KeyName
{
    const wchar_t* pName;
    UINT nKey;
};

const KeyName kKeys[] = {
    {L"space", VK_SPACE},   {L"enter", VK_RETURN}, {L"return", VK_RETURN}, {L"escape", VK_ESCAPE},
    {L"esc", VK_ESCAPE},    {L"tab", VK_TAB},      {L"left", VK_LEFT},     {L"right", VK_RIGHT},
    {L"up", VK_UP},         {L"down", VK_DOWN},    {L"delete", VK_DELETE}, {L"backspace", VK_BACK},
    {L"home", VK_HOME},     {L"end", VK_END},      {L"pageup", VK_PRIOR},  {L"pagedown", VK_NEXT},
    {L"insert", VK_INSERT},
};

bool KeyCode(const std::wstring& name, UINT* key)
{
    for (const KeyName& k : kKeys)
        if (!_wcsicmp(k.pName, name.c_str()))
        {
            *key = k.nKey;
            return true;
        }
    if ((name[0] == L'F' || name[0] == L'f') && name.size() <= 3)
    {
        long n = 0;
        if (ParseInt(name.substr(1), &n) && n >= 1 && n <= 24)
        {
            *key = VK_F1 + static_cast<UINT>(n - 1);
            return true;
        }
    }
    long n = 0;
    if (ParseInt(name, &n) && n > 0 && n < 256)
    {
        *key = static_cast<UINT>(n);
        return true;
    }
    return false;
}

struct ButtonName
{
    const wchar_t* pName;
    int nId;
};

const ButtonName kButtons[] = {
    {L"ok", IDOK},         {L"cancel", IDCANCEL}, {L"abort", IDABORT}, {L"retry", IDRETRY},
    {L"ignore", IDIGNORE}, {L"yes", IDYES},       {L"no", IDNO},
};

bool ButtonId(const std::wstring& name, long* id)
{
    for (const ButtonName& b : kButtons)
        if (!_wcsicmp(b.pName, name.c_str()))
        {
            *id = b.nId;
            return true;
        }
    return ParseInt(name, id);
}

// The operator can use a control when it is visible and enabled and its
// window is not disabled by a modal child (a message box in front of it).
bool Usable(HWND h)
{
    HWND root = ::GetAncestor(h, GA_ROOT);
    return ::IsWindowVisible(h) && ::IsWindowEnabled(h) && (!root || ::IsWindowEnabled(root));
}

bool WaitUsable(Robot& r, HWND h)
{
    if (WaitFor(r, [&] { return !::IsWindow(h) || Usable(h); }) && ::IsWindow(h)) return true;
    r.sError = L"control " + std::to_wstring(::GetDlgCtrlID(h)) + L" is hidden or disabled";
    return false;
}

// The control that has the keyboard focus as the operator sees it: the
// focus of its thread while its top-level window is the active one.  A
// dialog that was deactivated has no focused field, whatever it held before.
HWND OperatorFocus(HWND h)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    if (!::GetGUIThreadInfo(::GetWindowThreadProcessId(h, nullptr), &info)) return nullptr;
    return info.hwndActive == ::GetAncestor(h, GA_ROOT) ? info.hwndFocus : nullptr;
}

// Gives a control of a dialog the focus, as the operator does by clicking
// into it before typing.  The dialog's thread first handles what it was
// sent (an activation or deactivation still pending among it), so the focus
// is judged as it really is.  Only when the control has not the focus of its
// active dialog is the dialog brought to the front and the focus moved there
// by the dialog itself (WM_NEXTDLGCTL, in its own thread); an edit field
// keeps the selection it had (moving the focus would select its whole text).
bool FocusControl(Robot& r, HWND h)
{
    HWND root = ::GetAncestor(h, GA_ROOT);
    DWORD_PTR ignored = 0;
    ::SendMessageTimeoutW(root, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 1000, &ignored);
    if (OperatorFocus(h) == h || ClassOf(root) != L"#32770") return true;
    const bool edit = !_wcsicmp(ClassOf(h).c_str(), L"Edit");
    DWORD_PTR sel = 0;
    if (edit) Send(h, EM_GETSEL, 0, 0, &sel);
    bool ok = WaitFor(r, [&] {
        if (!::IsWindow(h)) return false;
        if (::GetForegroundWindow() != root) ::SetForegroundWindow(root);
        Send(root, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(h), TRUE);
        return OperatorFocus(h) == h;
    });
    if (edit && ::IsWindow(h)) Send(h, EM_SETSEL, LOWORD(sel), HIWORD(sel));
    if (!ok) r.sError = L"control " + std::to_wstring(::GetDlgCtrlID(h)) + L" does not get the focus";
    return ok;
}

// A click as the operator makes it: the button's own press and release.
bool ClickControl(Robot& r, HWND h)
{
    if (!WaitUsable(r, h)) return false;
    ::PostMessageW(h, BM_CLICK, 0, 0);
    return true;
}

// Whether the pointer at p is over h (or one of its children) as the system
// routes the mouse.
bool PointerOver(HWND h, POINT p)
{
    HWND under = ::WindowFromPoint(p);
    return under && (under == h || ::IsChild(h, under));
}

// A click with the real mouse at the centre of the control (the left button,
// or the right one).  A freshly shown window may still be below another one
// or on its way to the display, and a warp of the pointer is carried out by
// the display later: so the pointer is moved first and the click is made
// only once the pointer is there and the system routes it to the control;
// the press and the release carry the position too, so that a late motion
// of the display's pointer cannot take the click elsewhere.
bool MouseClick(Robot& r, HWND h, bool right = false)
{
    if (!WaitUsable(r, h)) return false;
    POINT at = {};
    bool over = WaitFor(r, [&] {
        RECT rc;
        if (!::IsWindow(h) || !::GetWindowRect(h, &rc)) return false;
        at.x = (rc.left + rc.right) / 2;
        at.y = (rc.top + rc.bottom) / 2;
        POINT now = {};
        if (!::GetCursorPos(&now) || now.x != at.x || now.y != at.y)
        {
            INPUT move = bench::MouseAt(at, 0);
            ::SendInput(1, &move, sizeof move);
            return false;
        }
        // The window's thread has handled what came before (its showing).
        DWORD_PTR ignored = 0;
        ::SendMessageTimeoutW(::GetAncestor(h, GA_ROOT), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 1000, &ignored);
        return PointerOver(h, at);
    });
    if (!over)
    {
        r.sError = ::IsWindow(h) ? L"the pointer does not get over control " + std::to_wstring(::GetDlgCtrlID(h))
                                 : L"the control has gone";
        return false;
    }
    INPUT in[2] = {bench::MouseAt(at, right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN),
                   bench::MouseAt(at, right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP)};
    if (::SendInput(2, in, sizeof(INPUT)) != 2)
    {
        r.sError = L"mouse input refused";
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// The layout check: the probe DLL (layoutprobe.cpp) is loaded into the
// process that owns the dialog and measures there, in the controls' own
// fonts; the robot names the dialog and applies the test's exemptions.

std::wstring BesideRobot(const wchar_t* name)
{
    wchar_t exe[MAX_PATH] = {0};
    DWORD n = ::GetModuleFileNameW(nullptr, exe, MAX_PATH);
    std::wstring path(exe, n);
    size_t slash = path.find_last_of(L"\\/");
    return (slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1)) + name;
}

// Which call into the checked process the probe is in, for a report when
// one of them does not return (the system carries some of them out by the
// process's own threads).
const wchar_t* volatile g_sProbeStage = L"";

// Runs fn(arg) on a thread of the process; false when it does not end in
// time (*started: the thread was made, and may still run).
bool RemoteCall(HANDLE process, const void* fn, DWORD arg, DWORD timeout, DWORD* result, bool* started = nullptr)
{
    HANDLE thread = ::CreateRemoteThread(process, nullptr, 0, reinterpret_cast<LPTHREAD_START_ROUTINE>(fn),
                                         reinterpret_cast<void*>(static_cast<UINT_PTR>(arg)), 0, nullptr);
    if (!thread) return false;
    if (started) *started = true;
    g_sProbeStage = L"waiting for the thread made in the process";
    bool done = ::WaitForSingleObject(thread, timeout) == WAIT_OBJECT_0;
    if (done) ::GetExitCodeThread(thread, result);
    ::CloseHandle(thread);
    return done;
}

// The breaches of the window's layout, one "KIND|ID[,ID]|text" each.
bool ProbeLayout(Robot& r, HWND h, std::vector<std::wstring>* lines)
{
    DWORD pid = 0;
    ::GetWindowThreadProcessId(h, &pid);
    g_sProbeStage = L"OpenProcess";
    HANDLE process = ::OpenProcess(PROCESS_CREATE_THREAD | PROCESS_QUERY_INFORMATION | PROCESS_VM_OPERATION |
                                       PROCESS_VM_READ | PROCESS_VM_WRITE,
                                   FALSE, pid);
    if (!process)
    {
        r.sError = L"layout check: cannot open process " + std::to_wstring(pid);
        return false;
    }
    const std::wstring probe = BesideRobot(L"layoutprobe.dll");
    // Where LayoutProbe lies in the probe's image (mapped here without
    // running it), and where the image lies in the checked process.
    static DWORD offset = 0;
    if (!offset)
    {
        HMODULE mine = ::LoadLibraryExW(probe.c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES);
        FARPROC fn = mine ? ::GetProcAddress(mine, "LayoutProbe") : nullptr;
        if (fn) offset = static_cast<DWORD>(reinterpret_cast<UINT_PTR>(fn) - reinterpret_cast<UINT_PTR>(mine));
    }
    DWORD base = r.probes[pid];
    const DWORD size = sizeof(LayoutProbeBlock);
    g_sProbeStage = L"VirtualAllocEx";
    void* mem = offset ? ::VirtualAllocEx(process, nullptr, size, MEM_COMMIT, PAGE_READWRITE) : nullptr;
    bool ok = mem != nullptr;
    bool loading = false;  // the loading thread was made: it may still read the block
    if (ok && !base)
    {
        // LoadLibraryW lies where it lies here: kernel32 is mapped at one
        // address in every process of the system.
        const void* load = reinterpret_cast<const void*>(
            ::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "LoadLibraryW"));
        g_sProbeStage = L"CreateRemoteThread (LoadLibraryW)";
        ok = ::WriteProcessMemory(process, mem, probe.c_str(), (probe.size() + 1) * sizeof(wchar_t), nullptr) &&
             RemoteCall(process, load, static_cast<DWORD>(reinterpret_cast<UINT_PTR>(mem)), r.nTimeout, &base,
                        &loading) &&
             base != 0;
        r.probes[pid] = base;
        if (!ok && loading && !base)
        {
            // Still loading, or ended without the probe: the block is left
            // to the process, as the probe's is below.
            ::CloseHandle(process);
            r.sError = L"layout check: " + probe + L" did not load into process " + std::to_wstring(pid) +
                       L" within " + std::to_wstring(r.nTimeout / 1000) + L" s";
            return false;
        }
    }
    DWORD breaches = 0;
    if (ok)
    {
        const DWORD dialog = static_cast<DWORD>(reinterpret_cast<UINT_PTR>(h));
        const void* fn = reinterpret_cast<const void*>(static_cast<UINT_PTR>(base + offset));
        g_sProbeStage = L"CreateRemoteThread (the probe)";
        ok = ::WriteProcessMemory(process, mem, &dialog, sizeof dialog, nullptr) &&
             RemoteCall(process, fn, static_cast<DWORD>(reinterpret_cast<UINT_PTR>(mem)), r.nTimeout + 10000,
                        &breaches);
        if (!ok)
        {
            // The probe may still write to the block: it is left to the process.
            ::CloseHandle(process);
            r.sError = L"layout check: the probe did not finish in process " + std::to_wstring(pid);
            return false;
        }
    }
    if (!ok)
    {
        g_sProbeStage = L"VirtualFreeEx";
        if (mem) ::VirtualFreeEx(process, mem, 0, MEM_RELEASE);
        ::CloseHandle(process);
        r.sError = L"layout check: cannot load " + probe + L" into process " + std::to_wstring(pid);
        return false;
    }
    std::vector<wchar_t> text(LayoutProbeBlock::TEXT_SIZE, L'\0');
    g_sProbeStage = L"ReadProcessMemory and VirtualFreeEx";
    ::ReadProcessMemory(process, static_cast<char*>(mem) + offsetof(LayoutProbeBlock, text), text.data(),
                        (text.size() - 1) * sizeof(wchar_t), nullptr);
    ::VirtualFreeEx(process, mem, 0, MEM_RELEASE);
    ::CloseHandle(process);
    if (breaches == 0xFFFFFFFFu)
    {
        r.sError = L"layout check: the window has gone";
        return false;
    }
    std::wstring all(text.data());
    for (size_t start = 0; start < all.size();)
    {
        size_t end = all.find(L'\n', start);
        if (end == std::wstring::npos) end = all.size();
        if (end > start) lines->push_back(all.substr(start, end - start));
        start = end + 1;
    }
    return true;
}

struct ProbeCall
{
    Robot robot;
    HWND hWnd;
    std::vector<std::wstring> lines;
    bool bOk;
};

DWORD WINAPI ProbeCallThread(void* p)
{
    ProbeCall* c = static_cast<ProbeCall*>(p);
    c->bOk = ProbeLayout(c->robot, c->hWnd, &c->lines);
    return 0;
}

// ProbeLayout within the sum of its own bounds: some of its calls into the
// process are carried out by the process's threads, and a process that does
// not get to them would hold the robot without an end.  Such a call is
// reported by name and left to its thread.
bool ProbeLayoutBounded(Robot& r, HWND h, std::vector<std::wstring>* lines)
{
    ProbeCall* call = new ProbeCall{r, h, {}, false};
    HANDLE thread = ::CreateThread(nullptr, 0, ProbeCallThread, call, 0, nullptr);
    if (!thread)
    {
        delete call;
        return ProbeLayout(r, h, lines);
    }
    const DWORD limit = 2 * r.nTimeout + 30000;
    if (::WaitForSingleObject(thread, limit) != WAIT_OBJECT_0)
    {
        ::CloseHandle(thread);
        r.sError = L"layout check: a call into the dialog's process did not return within " +
                   std::to_wstring(limit / 1000) + L" s (" + std::wstring(g_sProbeStage) + L")";
        return false;
    }
    ::CloseHandle(thread);
    r.probes = call->robot.probes;
    r.sError = call->robot.sError;
    *lines = call->lines;
    const bool ok = call->bOk;
    delete call;
    return ok;
}

// Checks the layout of the window; every breach is printed, exempted ones
// with their reason; fails on any other.
bool CheckLayout(Robot& r, HWND h)
{
    std::vector<std::wstring> lines;
    if (!ProbeLayoutBounded(r, h, &lines)) return false;
    wchar_t title[512] = {0};
    ::GetWindowTextW(h, title, 511);
    int failed = 0;
    for (const std::wstring& line : lines)
    {
        size_t bar = line.find(L'|'), bar2 = bar == std::wstring::npos ? bar : line.find(L'|', bar + 1);
        if (bar2 == std::wstring::npos) bar = bar2 = std::wstring::npos;
        std::wstring kind = line.substr(0, bar), text = bar2 == std::wstring::npos ? line : line.substr(bar2 + 1);
        std::wstring ids = bar2 == std::wstring::npos ? std::wstring() : line.substr(bar + 1, bar2 - bar - 1);
        const LayoutExemption* exempt = nullptr;
        for (size_t start = 0; start <= ids.size() && !exempt;)
        {
            size_t comma = ids.find(L',', start);
            if (comma == std::wstring::npos) comma = ids.size();
            long id = 0;
            if (ParseInt(ids.substr(start, comma - start), &id))
                for (const LayoutExemption& e : r.exemptions)
                    if (e.nId == id && (e.sKind.empty() || e.sKind == kind) && Match(e.sDialog.c_str(), title))
                        exempt = &e;
            start = comma + 1;
        }
        if (exempt)
        {
            Say(L"layout \"" + std::wstring(title) + L"\": exempt (" + exempt->sReason + L"): " + text);
            continue;
        }
        Say(L"layout \"" + std::wstring(title) + L"\": " + text);
        ++failed;
    }
    if (failed)
    {
        r.sError = L"layout of \"" + std::wstring(title) + L"\": " + std::to_wstring(failed) + L" breach(es)";
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Screenshots: the window's rectangle of the screen (or the whole screen),
// as the operator sees it, written as a PNG (stored, uncompressed blocks).

DWORD Crc32(const unsigned char* p, size_t n, DWORD crc = 0)
{
    crc = ~crc;
    for (size_t i = 0; i < n; ++i)
    {
        crc ^= p[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

void PutBE(std::string* s, DWORD v)
{
    for (int shift = 24; shift >= 0; shift -= 8) s->push_back(static_cast<char>((v >> shift) & 0xFF));
}

void PngChunk(std::string* png, const char* type, const std::string& data)
{
    PutBE(png, static_cast<DWORD>(data.size()));
    std::string body = std::string(type, 4) + data;
    png->append(body);
    PutBE(png, Crc32(reinterpret_cast<const unsigned char*>(body.data()), body.size()));
}

bool Shot(Robot& r, HWND h, const std::wstring& path)
{
    RECT rc = {0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    if (h && !::GetWindowRect(h, &rc))
    {
        r.sError = L"the current window has gone";
        return false;
    }
    const int w = rc.right - rc.left, ht = rc.bottom - rc.top;
    if (w <= 0 || ht <= 0)
    {
        r.sError = L"the window has no area";
        return false;
    }
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = -ht;  // top down
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC screen = ::GetDC(nullptr);
    HDC mem = ::CreateCompatibleDC(screen);
    HBITMAP bmp = ::CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    bool ok = bmp != nullptr;
    if (ok)
    {
        HGDIOBJ old = ::SelectObject(mem, bmp);
        ok = ::BitBlt(mem, 0, 0, w, ht, screen, rc.left, rc.top, SRCCOPY) != 0;
        ::GdiFlush();
        ::SelectObject(mem, old);
    }
    std::string raw;  // filter byte 0, then RGB, a row at a time
    if (ok)
    {
        const unsigned char* px = static_cast<const unsigned char*>(bits);
        raw.reserve(static_cast<size_t>(ht) * (1 + 3 * static_cast<size_t>(w)));
        for (int y = 0; y < ht; ++y)
        {
            raw.push_back(0);
            for (int x = 0; x < w; ++x)
            {
                const unsigned char* p = px + (static_cast<size_t>(y) * w + x) * 4;
                raw.push_back(static_cast<char>(p[2]));
                raw.push_back(static_cast<char>(p[1]));
                raw.push_back(static_cast<char>(p[0]));
            }
        }
    }
    if (bmp) ::DeleteObject(bmp);
    ::DeleteDC(mem);
    ::ReleaseDC(nullptr, screen);
    if (!ok)
    {
        r.sError = L"cannot read the screen";
        return false;
    }
    std::string z = "\x78\x01";  // zlib, stored blocks
    DWORD a = 1, b = 0;
    for (size_t at = 0; at < raw.size() || at == 0;)
    {
        const size_t n = raw.size() - at < 65535 ? raw.size() - at : 65535;
        z.push_back(at + n == raw.size() ? 1 : 0);
        z.push_back(static_cast<char>(n & 0xFF));
        z.push_back(static_cast<char>(n >> 8));
        z.push_back(static_cast<char>(~n & 0xFF));
        z.push_back(static_cast<char>((~n >> 8) & 0xFF));
        z.append(raw, at, n);
        for (size_t i = at; i < at + n; ++i)
        {
            a = (a + static_cast<unsigned char>(raw[i])) % 65521;
            b = (b + a) % 65521;
        }
        at += n;
        if (n == 0) break;
    }
    PutBE(&z, (b << 16) | a);
    std::string png = "\x89PNG\r\n\x1A\n";
    std::string header;
    PutBE(&header, static_cast<DWORD>(w));
    PutBE(&header, static_cast<DWORD>(ht));
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB
    PngChunk(&png, "IHDR", header);
    PngChunk(&png, "IDAT", z);
    PngChunk(&png, "IEND", std::string());
    HANDLE f = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD put = 0;
    ok = f != INVALID_HANDLE_VALUE && ::WriteFile(f, png.data(), static_cast<DWORD>(png.size()), &put, nullptr) &&
         put == png.size();
    if (f != INVALID_HANDLE_VALUE) ::CloseHandle(f);
    if (!ok)
    {
        r.sError = L"cannot write " + path;
        return false;
    }
    Say(L"shot " + path + L" " + std::to_wstring(w) + L"x" + std::to_wstring(ht));
    return true;
}

// With ROBOT_SHOTS set to a folder, every dialog that `wait dialog` finds
// is also written there as a PNG (numbered, with its title), once painted.
void ShotOfDialog(Robot& r, HWND h)
{
    wchar_t dir[MAX_PATH] = {0};
    if (!::GetEnvironmentVariableW(L"ROBOT_SHOTS", dir, MAX_PATH) || !dir[0]) return;
    static int count = 0;
    DWORD_PTR ignored = 0;
    ::SendMessageTimeoutW(h, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 1000, &ignored);
    ::Sleep(300);
    wchar_t title[128] = {0};
    ::GetWindowTextW(h, title, 127);
    std::wstring name;
    for (const wchar_t* p = title; *p; ++p) name += (iswalnum(*p) ? *p : L'_');
    wchar_t number[32];
    swprintf(number, 32, L"%03d-%lu-", ++count, static_cast<unsigned long>(::GetCurrentProcessId()));
    Robot quiet = r;
    Shot(quiet, h, std::wstring(dir) + L"\\" + number + name + L".png");
}

// ---------------------------------------------------------------------------
// Commands

bool NeedArgs(Robot& r, const std::vector<std::wstring>& a, size_t n)
{
    if (a.size() < n + 1)
    {
        r.sError = L"\"" + a[0] + L"\" needs " + std::to_wstring(n) + L" argument(s)";
        return false;
    }
    return true;
}

// ID, or ID:N (the Nth control of that identifier) or ID:last.
bool IdArg(Robot& r, const std::wstring& s, long* id)
{
    const size_t colon = s.find(L':');
    long which = 0;
    bool ok = ParseInt(s.substr(0, colon), id);
    if (ok && colon != std::wstring::npos)
    {
        const std::wstring w = s.substr(colon + 1);
        if (w == L"last")
            which = -1;
        else
            ok = ParseInt(w, &which) && which >= 1;
    }
    if (!ok)
    {
        r.sError = L"\"" + s + L"\" is no control identifier";
        return false;
    }
    r.nWhich = which;
    return true;
}

bool Run(Robot& r, const std::vector<std::wstring>& a)
{
    const std::wstring& cmd = a[0];
    long id = 0;
    r.nWhich = 0;

    if (cmd == L"timeout")
    {
        long ms = 0;
        if (!NeedArgs(r, a, 1) || !ParseInt(a[1], &ms) || ms <= 0)
        {
            r.sError = L"timeout needs a positive number of milliseconds";
            return false;
        }
        r.nTimeout = static_cast<DWORD>(ms);
        return true;
    }
    if (cmd == L"start")
    {
        if (!NeedArgs(r, a, 1)) return false;
        std::wstring line = a[1];
        STARTUPINFOW si = {};
        si.cb = sizeof si;
        PROCESS_INFORMATION pi = {};
        if (!::CreateProcessW(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        {
            r.sError = L"cannot start " + a[1] + L" (error " + std::to_wstring(::GetLastError()) + L")";
            return false;
        }
        ::CloseHandle(pi.hThread);
        if (r.hProcess) ::CloseHandle(r.hProcess);
        r.hProcess = pi.hProcess;
        r.nPid = pi.dwProcessId;
        Say(L"started process " + std::to_wstring(pi.dwProcessId));
        return true;
    }
    if (cmd == L"expect-exit")
    {
        long code = 0;
        if (!NeedArgs(r, a, 1) || !ParseInt(a[1], &code))
        {
            r.sError = L"expect-exit needs an exit code";
            return false;
        }
        if (!r.hProcess)
        {
            r.sError = L"no process was started";
            return false;
        }
        if (::WaitForSingleObject(r.hProcess, r.nTimeout) != WAIT_OBJECT_0)
        {
            r.sError = L"the process did not end in time";
            return false;
        }
        DWORD got = 0;
        ::GetExitCodeProcess(r.hProcess, &got);
        Say(L"exit code " + std::to_wstring(static_cast<long>(got)));
        if (static_cast<long>(got) != code)
        {
            r.sError = L"exit code " + std::to_wstring(static_cast<long>(got)) + L", expected " + a[1];
            return false;
        }
        return true;
    }
    if (cmd == L"use" && a.size() == 3 && a[1] == L"control")
    {
        // use control ID: the control becomes the current window, so that
        // its own children are found by their identifiers.
        if (!IdArg(r, a[2], &id)) return false;
        HWND h = Control(r, id);
        if (!h) return false;
        r.hCurrent = h;
        return true;
    }
    if (cmd == L"wait-popup" || cmd == L"wait-popup-gone")
    {
        bool open = cmd == L"wait-popup";
        if (!WaitFor(r, [&] { return (FindPopupMenu(r) != nullptr) == open; }))
        {
            r.sError = open ? L"no popup menu appeared" : L"the popup menu did not close";
            return false;
        }
        return true;
    }
    if (cmd == L"expect-inside")
    {
        // expect-inside ID: waits until the control lies wholly inside the
        // client area of the current window.
        if (!NeedArgs(r, a, 1) || !IdArg(r, a[1], &id)) return false;
        HWND h = Control(r, id);
        if (!h) return false;
        RECT rc = {0, 0, 0, 0}, client = {0, 0, 0, 0};
        auto inside = [&] {
            ::GetWindowRect(h, &rc);
            ::MapWindowPoints(nullptr, r.hCurrent, reinterpret_cast<POINT*>(&rc), 2);
            ::GetClientRect(r.hCurrent, &client);
            return rc.left >= client.left && rc.top >= client.top && rc.right <= client.right &&
                   rc.bottom <= client.bottom;
        };
        if (!WaitFor(r, inside))
        {
            r.sError = L"control " + a[1] + L" spans " + std::to_wstring(rc.left) + L"," + std::to_wstring(rc.top) +
                       L"-" + std::to_wstring(rc.right) + L"," + std::to_wstring(rc.bottom) + L", the client area " +
                       std::to_wstring(client.right) + L"x" + std::to_wstring(client.bottom);
            return false;
        }
        return true;
    }
    if (cmd == L"wait" || cmd == L"use")
    {
        if (!NeedArgs(r, a, 2)) return false;
        const std::wstring& kind = a[1];
        bool dialog = kind == L"dialog";
        if (!dialog && kind != L"window")
        {
            r.sError = L"wait window|dialog \"title\"";
            return false;
        }
        HWND found = nullptr;
        bool ok = WaitFor(r, [&] { return (found = FindTopWindow(r, a[2].c_str(), dialog, false)) != nullptr; });
        if (!ok)
        {
            r.sError = L"no " + kind + L" \"" + a[2] + L"\" appeared";
            return false;
        }
        r.hCurrent = found;
        if (dialog && cmd == L"wait") ShotOfDialog(r, found);
        // The system's own file dialogs keep the system's layout.
        const bool fileDialog = ::GetDlgItem(found, 0x47C) || ::GetDlgItem(found, 0x480);
        if (dialog && cmd == L"wait" && r.bLayoutAtWait && !fileDialog) return CheckLayout(r, found);
        return true;
    }
    if (cmd == L"check-layout")
    {
        // check-layout: the current window now; check-layout on|off: every
        // dialog that `wait dialog` finds from now on.
        if (a.size() > 1)
        {
            if (a[1] != L"on" && a[1] != L"off")
            {
                r.sError = L"check-layout [on|off]";
                return false;
            }
            r.bLayoutAtWait = a[1] == L"on";
            return true;
        }
        if (!r.hCurrent || !::IsWindow(r.hCurrent))
        {
            r.sError = L"no current window";
            return false;
        }
        return CheckLayout(r, r.hCurrent);
    }
    if (cmd == L"layout-exempt")
    {
        // layout-exempt DIALOG-PATTERN ID [inside|overlap|text] "REASON"
        if (!NeedArgs(r, a, 3) || !IdArg(r, a[2], &id)) return false;
        const std::wstring kind = a.size() > 4 ? a[3] : std::wstring();
        if (!kind.empty() && kind != L"inside" && kind != L"overlap" && kind != L"text")
        {
            r.sError = L"the kind of an exemption is inside, overlap or text";
            return false;
        }
        if (a.back().empty())
        {
            r.sError = L"an exemption needs its reason";
            return false;
        }
        r.exemptions.push_back({a[1], id, kind, a.back()});
        return true;
    }
    if (cmd == L"shot")
    {
        if (!NeedArgs(r, a, 1)) return false;
        HWND h = r.hCurrent && ::IsWindow(r.hCurrent) ? ::GetAncestor(r.hCurrent, GA_ROOT) : nullptr;
        return Shot(r, h, a[1]);
    }
    if (cmd == L"wait-gone")
    {
        HWND h = r.hCurrent;
        if (!h)
        {
            r.sError = L"no current window";
            return false;
        }
        if (!WaitFor(r, [&] { return !::IsWindow(h) || !::IsWindowVisible(h); }))
        {
            r.sError = L"the current window did not close";
            return false;
        }
        return true;
    }
    if (cmd == L"msgbox" || cmd == L"answer")
    {
        // msgbox ["pattern"]: wait for a message box (whose text matches),
        // print it and make it the current window.
        // answer BUTTON ["pattern"]: the same, then press BUTTON; the
        // current window stays what it was.
        size_t pat = cmd == L"msgbox" ? 1 : 2;
        long button = 0;
        if (cmd == L"answer" && (!NeedArgs(r, a, 1) || !ButtonId(a[1], &button)))
        {
            r.sError = L"answer needs a button: ok cancel yes no abort retry ignore or an identifier";
            return false;
        }
        const wchar_t* pattern = a.size() > pat ? a[pat].c_str() : nullptr;
        HWND box = nullptr;
        std::wstring text;
        bool ok = WaitFor(r, [&] {
            box = FindTopWindow(r, nullptr, true, true);
            if (!box) return false;
            text = TextOf(::GetDlgItem(box, 0xFFFF));
            return !pattern || Match(pattern, text.c_str());
        });
        if (!ok)
        {
            r.sError = box ? L"message box says \"" + text + L"\"" : std::wstring(L"no message box appeared");
            return false;
        }
        wchar_t caption[256] = {0};
        ::GetWindowTextW(box, caption, 255);
        Say(L"message box \"" + std::wstring(caption) + L"\": " + text);
        if (cmd == L"msgbox")
        {
            r.hCurrent = box;
            return true;
        }
        HWND b = ::GetDlgItem(box, static_cast<int>(button));
        if (!b)
        {
            r.sError = L"the message box has no button " + a[1];
            return false;
        }
        if (!ClickControl(r, b)) return false;
        if (!WaitFor(r, [&] { return !::IsWindow(box) || !::IsWindowVisible(box); }))
        {
            r.sError = L"the message box did not close";
            return false;
        }
        return true;
    }
    if (cmd == L"post-click")
    {
        // post-click ID: the button messages of a left click at the
        // control's centre, posted to the control (no pointer moves).
        if (!NeedArgs(r, a, 1) || !IdArg(r, a[1], &id)) return false;
        HWND h = Control(r, id);
        if (!h || !WaitUsable(r, h)) return false;
        RECT rc;
        ::GetClientRect(h, &rc);
        LPARAM at = MAKELPARAM(rc.right / 2, rc.bottom / 2);
        ::PostMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, at);
        ::PostMessageW(h, WM_LBUTTONUP, 0, at);
        return true;
    }
    if (cmd == L"click" || cmd == L"mouse-click" || cmd == L"mouse-rclick")
    {
        if (!NeedArgs(r, a, 1) || !IdArg(r, a[1], &id)) return false;
        HWND h = Control(r, id);
        if (!h) return false;
        return cmd == L"click" ? ClickControl(r, h) : MouseClick(r, h, cmd == L"mouse-rclick");
    }
    if (cmd == L"command" || cmd == L"menu")
    {
        if (!NeedArgs(r, a, 1) || !IdArg(r, a[1], &id)) return false;
        if (!r.hCurrent)
        {
            r.sError = L"no current window";
            return false;
        }
        if (!WaitUsable(r, r.hCurrent)) return false;
        ::PostMessageW(r.hCurrent, WM_COMMAND, MAKEWPARAM(id, 0), 0);
        return true;
    }
    if (cmd == L"close")
    {
        if (!r.hCurrent)
        {
            r.sError = L"no current window";
            return false;
        }
        if (!WaitUsable(r, r.hCurrent)) return false;
        ::PostMessageW(r.hCurrent, WM_SYSCOMMAND, SC_CLOSE, 0);
        return true;
    }
    if (cmd == L"settext")
    {
        if (!NeedArgs(r, a, 2) || !IdArg(r, a[1], &id)) return false;
        HWND h = Control(r, id);
        if (!h || !WaitUsable(r, h)) return false;
        if (!Send(h, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(a[2].c_str())))
        {
            r.sError = L"the control did not take the text";
            return false;
        }
        if (!_wcsicmp(ClassOf(h).c_str(), L"Edit")) NotifyParent(h, EN_CHANGE);
        return true;
    }
    if (cmd == L"type")
    {
        if (!NeedArgs(r, a, 2) || !IdArg(r, a[1], &id)) return false;
        HWND h = Control(r, id);
        if (!h || !WaitUsable(r, h)) return false;
        // An edit field is typed into at the end of its text.
        if (!_wcsicmp(ClassOf(h).c_str(), L"Edit"))
        {
            DWORD_PTR len = 0;
            Send(h, WM_GETTEXTLENGTH, 0, 0, &len);
            Send(h, EM_SETSEL, len, static_cast<LPARAM>(len));
        }
        for (wchar_t c : a[2]) ::PostMessageW(h, WM_CHAR, c, 1);
        return true;
    }
    if (cmd == L"key")
    {
        UINT key = 0;
        if (!NeedArgs(r, a, 2) || !IdArg(r, a[1], &id)) return false;
        if (!KeyCode(a[2], &key))
        {
            r.sError = L"unknown key " + a[2];
            return false;
        }
        HWND h = id == 0 ? r.hCurrent : Control(r, id);
        if (!h || !WaitUsable(r, h)) return false;
        // A key for a control goes to the focused field of an active dialog,
        // as the operator's does (a dialog may judge a key by its focus).
        if (id != 0 && !FocusControl(r, h)) return false;
        ::PostMessageW(h, WM_KEYDOWN, key, 1);
        ::PostMessageW(h, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
        return true;
    }
    if (cmd == L"wheel")
    {
        // The wheel over the current window, which acts on its focused control.
        if (!NeedArgs(r, a, 1)) return false;
        if (!r.hCurrent || !::IsWindow(r.hCurrent))
        {
            r.sError = L"no current window";
            return false;
        }
        const short delta = static_cast<short>(_wtoi(a[1].c_str()));
        if (a.size() > 2)
        {
            // wheel DELTA ID: the control gets the focus first.
            if (!IdArg(r, a[2], &id)) return false;
            HWND h = Control(r, id);
            if (!h || !WaitUsable(r, h) || !FocusControl(r, h)) return false;
        }
        ::PostMessageW(r.hCurrent, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)), 0);
        return true;
    }
    if (cmd == L"select")
    {
        if (!NeedArgs(r, a, 2) || !IdArg(r, a[1], &id)) return false;
        HWND h = Control(r, id);
        return h && WaitUsable(r, h) && Select(r, h, a[2]);
    }
    if (cmd == L"check" || cmd == L"uncheck")
    {
        if (!NeedArgs(r, a, 1) || !IdArg(r, a[1], &id)) return false;
        HWND h = Control(r, id);
        if (!h) return false;
        if (a.size() > 2) return WaitUsable(r, h) && CheckListItem(r, h, a[2], cmd == L"check");
        DWORD_PTR state = 0;
        Send(h, BM_GETCHECK, 0, 0, &state);
        bool want = cmd == L"check";
        if ((state == BST_CHECKED) == want) return true;
        if (!ClickControl(r, h)) return false;
        if (!WaitFor(r, [&] {
                DWORD_PTR s = 0;
                Send(h, BM_GETCHECK, 0, 0, &s);
                return (s == BST_CHECKED) == want;
            }))
        {
            r.sError = L"the check box did not change";
            return false;
        }
        return true;
    }
    if (cmd == L"print" || cmd == L"items")
    {
        if (!NeedArgs(r, a, 1) || !IdArg(r, a[1], &id)) return false;
        HWND h = id == 0 ? r.hCurrent : Control(r, id);
        if (!h) return false;
        if (cmd == L"print")
        {
            Say(L"text " + a[1] + L" = \"" + TextOf(h) + L"\"");
            return true;
        }
        std::vector<std::wstring> items;
        long column = 0;
        if (a.size() > 2 && !ParseInt(a[2], &column))
        {
            r.sError = L"column " + a[2] + L" is no number";
            return false;
        }
        if (!Items(h, &items, static_cast<int>(column)))
        {
            r.sError = L"control is no list, combo, list view or tree view";
            return false;
        }
        for (size_t i = 0; i < items.size(); ++i) Say(L"item " + std::to_wstring(i) + L" = \"" + items[i] + L"\"");
        return true;
    }
    if (cmd == L"expect")
    {
        // expect ID "pattern": waits until the control's text matches.
        if (!NeedArgs(r, a, 2) || !IdArg(r, a[1], &id)) return false;
        HWND h = id == 0 ? r.hCurrent : Control(r, id);
        if (!h) return false;
        std::wstring text;
        if (!WaitFor(r, [&] { return Match(a[2].c_str(), (text = TextOf(h)).c_str()); }))
        {
            r.sError = L"text of " + a[1] + L" is \"" + text + L"\", expected \"" + a[2] + L"\"";
            return false;
        }
        return true;
    }
    if (cmd == L"expect-item")
    {
        // expect-item ID "pattern": waits until an item of the list matches.
        if (!NeedArgs(r, a, 2) || !IdArg(r, a[1], &id)) return false;
        HWND h = Control(r, id);
        if (!h) return false;
        bool ok = WaitFor(r, [&] {
            std::vector<std::wstring> items;
            if (!Items(h, &items)) return false;
            for (const std::wstring& s : items)
                if (Match(a[2].c_str(), s.c_str())) return true;
            return false;
        });
        if (!ok)
        {
            r.sError = L"no item of " + a[1] + L" matches \"" + a[2] + L"\"";
            return false;
        }
        return true;
    }
    if (cmd == L"expect-cell")
    {
        // expect-cell ID ROW COLUMN "pattern": waits until the list-view cell matches.
        long row = 0, column = 0;
        if (!NeedArgs(r, a, 4) || !IdArg(r, a[1], &id)) return false;
        if (!ParseInt(a[2], &row) || !ParseInt(a[3], &column))
        {
            r.sError = L"row and column are numbers";
            return false;
        }
        HWND h = Control(r, id);
        if (!h) return false;
        if (ClassOf(h) != WC_LISTVIEWW)
        {
            r.sError = L"control is no list view";
            return false;
        }
        std::wstring text;
        if (!WaitFor(r, [&] {
                return Match(a[4].c_str(),
                             (text = ListViewItemText(h, static_cast<int>(row), static_cast<int>(column))).c_str());
            }))
        {
            r.sError = L"cell " + a[2] + L"," + a[3] + L" is \"" + text + L"\", expected \"" + a[4] + L"\"";
            return false;
        }
        return true;
    }
    if (cmd == L"expect-enabled" || cmd == L"expect-disabled" || cmd == L"expect-checked" ||
        cmd == L"expect-unchecked" || cmd == L"expect-visible" || cmd == L"expect-hidden")
    {
        if (!NeedArgs(r, a, 1) || !IdArg(r, a[1], &id)) return false;
        HWND h = Control(r, id);
        if (!h) return false;
        auto holds = [&] {
            if (cmd == L"expect-enabled") return ::IsWindowEnabled(h) != 0;
            if (cmd == L"expect-disabled") return ::IsWindowEnabled(h) == 0;
            if (cmd == L"expect-visible") return ::IsWindowVisible(h) != 0;
            if (cmd == L"expect-hidden") return ::IsWindowVisible(h) == 0;
            DWORD_PTR s = 0;
            Send(h, BM_GETCHECK, 0, 0, &s);
            return (s == BST_CHECKED) == (cmd == L"expect-checked");
        };
        if (!WaitFor(r, holds))
        {
            r.sError = L"control " + a[1] + L" is not " + cmd.substr(7);
            return false;
        }
        return true;
    }
    if (cmd == L"expect-focus")
    {
        // expect-focus ID: waits until the control has the keyboard focus
        // of its window's thread while that window is the active one.
        if (!NeedArgs(r, a, 1) || !IdArg(r, a[1], &id)) return false;
        HWND h = Control(r, id);
        if (!h) return false;
        HWND focus = nullptr;
        auto focused = [&] {
            focus = OperatorFocus(h);
            return focus == h;
        };
        if (!WaitFor(r, focused))
        {
            r.sError = L"control " + a[1] + L" has not the focus; control " +
                       (focus ? std::to_wstring(::GetDlgCtrlID(focus)) : std::wstring(L"none")) + L" has it";
            return false;
        }
        return true;
    }
    if (cmd == L"filename")
    {
        // filename "path": types the name into the common file dialog that is
        // the current window and confirms it.
        if (!NeedArgs(r, a, 1)) return false;
        HWND name = nullptr;
        for (long candidate : {0x47CL, 0x480L})
        {  // cmb13, edt1
            FindChild f = {static_cast<int>(candidate), nullptr};
            if (r.hCurrent)
            {
                f.hFound = ::GetDlgItem(r.hCurrent, static_cast<int>(candidate));
                if (!f.hFound) ::EnumChildWindows(r.hCurrent, FindChildProc, reinterpret_cast<LPARAM>(&f));
            }
            if (f.hFound && ::IsWindowVisible(f.hFound))
            {
                name = f.hFound;
                break;
            }
        }
        if (!name)
        {
            r.sError = L"the current window has no file name field";
            return false;
        }
        if (!WaitUsable(r, name)) return false;
        if (!Send(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(a[1].c_str())))
        {
            r.sError = L"the file name field did not take the text";
            return false;
        }
        HWND ok = ::GetDlgItem(r.hCurrent, IDOK);
        if (!ok)
        {
            r.sError = L"the file dialog has no OK button";
            return false;
        }
        return ClickControl(r, ok);
    }
    if (cmd == L"pause")
    {
        long ms = 0;
        if (!NeedArgs(r, a, 1) || !ParseInt(a[1], &ms) || ms < 0)
        {
            r.sError = L"pause needs milliseconds";
            return false;
        }
        ::Sleep(static_cast<DWORD>(ms));
        return true;
    }
    if (cmd == L"say")
    {
        std::wstring text;
        for (size_t i = 1; i < a.size(); ++i) text += (i > 1 ? L" " : L"") + a[i];
        Say(text);
        return true;
    }
    r.sError = L"unknown command \"" + cmd + L"\"";
    return false;
}

int Usage()
{
    std::fputs(
        "usage: robot [--pid N] [--timeout MS] [--check-layout] (-e \"command\")... [script-file]\n"
        "       script commands: see tests/robot/README.md\n",
        stderr);
    return 2;
}

bool ReadScript(const wchar_t* path, std::vector<std::wstring>* lines)
{
    HANDLE f = ::CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE) return false;
    std::string data;
    char buf[4096];
    DWORD got = 0;
    while (::ReadFile(f, buf, sizeof buf, &got, nullptr) && got)
    {
        data.append(buf, got);
        if (data.size() > (1u << 20)) break;  // a script is small; a huge file is a mistake
    }
    ::CloseHandle(f);
    if (data.size() >= 3 && data.compare(0, 3, "\xEF\xBB\xBF") == 0) data.erase(0, 3);
    // Scripts are UTF-8; a file that is not valid UTF-8 is read in the ANSI code page.
    UINT cp = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, data.c_str(), static_cast<int>(data.size()), nullptr,
                                    0) > 0 ||
                      data.empty()
                  ? CP_UTF8
                  : CP_ACP;
    std::wstring text = Wide(data, cp);
    size_t start = 0;
    while (start <= text.size())
    {
        size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos) end = text.size();
        lines->push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return true;
}

}  // namespace

int main()
{
    int argc = 0;
    wchar_t** argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
    if (!argv) return Usage();
    Robot robot;
    std::vector<std::wstring> lines;
    for (int i = 1; i < argc; ++i)
    {
        std::wstring arg = argv[i];
        long n = 0;
        if (arg == L"--pid" && i + 1 < argc && ParseInt(argv[i + 1], &n))
        {
            robot.nPid = static_cast<DWORD>(n);
            ++i;
        }
        else if (arg == L"--timeout" && i + 1 < argc && ParseInt(argv[i + 1], &n) && n > 0)
        {
            robot.nTimeout = static_cast<DWORD>(n);
            ++i;
        }
        else if (arg == L"--check-layout")
        {
            robot.bLayoutAtWait = true;
        }
        else if (arg == L"-e" && i + 1 < argc)
        {
            lines.push_back(argv[++i]);
        }
        else if (!arg.empty() && arg[0] != L'-')
        {
            if (!ReadScript(arg.c_str(), &lines))
            {
                std::fprintf(stderr, "robot: cannot read %s\n", Utf8(arg).c_str());
                return 2;
            }
        }
        else
        {
            return Usage();
        }
    }
    ::LocalFree(argv);
    if (lines.empty()) return Usage();

    for (size_t n = 0; n < lines.size(); ++n)
    {
        bool ok = true;
        std::vector<std::wstring> words = Split(lines[n], &ok);
        if (!ok)
        {
            Say(L"FAIL line " + std::to_wstring(n + 1) + L": unmatched quote");
            return 2;
        }
        if (words.empty()) continue;
        std::wstring shown = lines[n];
        while (!shown.empty() && (shown.back() == L'\r' || shown.back() == L' ')) shown.pop_back();
        Say(L"> " + shown);
        if (!Run(robot, words))
        {
            Say(L"FAIL line " + std::to_wstring(n + 1) + L": " + robot.sError);
            return 1;
        }
    }
    Say(L"done");
    if (robot.hProcess) ::CloseHandle(robot.hProcess);
    return 0;
}
