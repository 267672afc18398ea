#include "testers/panel/dialogs/keyboard_dialog.h"

#include <windows.h>

#include <cstring>

#include "testers/panel/dialogs/panel_dialog.h"
#include "testers/panel/rig/panelrig.h"
#include "testers/panel/rig/resource.h"

namespace {
const int kDropReads = 1001;  // reads that drop what is pending at start
const RECT kKeyArea = {10, 30, 260, 210};
}  // namespace

int CKeyboardThread::Run()
{
    if (!Ready()) return -1;
    m_nState = PANEL_STATE_RUNNING;
    ClearDisplay();
    unsigned char buf[32];
    for (int i = 0; i < kDropReads && !m_bQuit; ++i)
    {
        int n = Tester()->Query(nullptr, 0, buf, sizeof buf, 32);
        if (n == 0 || n == -1) break;
    }
    while (!m_bStop)
    {
        int n = Tester()->Query(nullptr, 0, buf, sizeof buf, 1);
        if (n <= 0)
        {
            Pause(10);
            continue;
        }
        for (int i = 0; i < n && !m_bQuit; ++i)
        {
            ::SendMessageA(static_cast<HWND>(Window()), WM_COMMAND, IDC_KEYBOARD_KEY, buf[i]);
            char one[2];
            bool clear = false;
            const char* name = terminal::KeyName(buf[i], one, &clear);
            SetItemText(IDC_KEYBOARD_LAST, name);
            if (clear) ClearDisplay();
            Write(reinterpret_cast<const unsigned char*>(name), static_cast<int>(strlen(name)));
        }
    }
    const unsigned int ids[] = {IDOK, IDC_KEYBOARD_BACK};
    GiveBack(ids, FrameCount(ids));
    return 0;
}

CKeyboardDialog::CKeyboardDialog(void* hOwner, void* hModule)
    : CPanelDialog(IDD_PANEL_KEYBOARD, hOwner, hModule), m_nLastKey(-1)
{
    memset(m_Keys, 0, sizeof m_Keys);
    memset(m_pLabels, 0, sizeof m_pLabels);
    memset(m_bPressed, 0, sizeof m_bPressed);
}

CKeyboardDialog::~CKeyboardDialog() { m_Reader.Join(kPanelJoinMs); }

int CKeyboardDialog::ShowModalDialog()
{
    int r = ShowModalFromModule(m_hModule);
    m_Reader.Join(kPanelJoinMs);
    return r;
}

int CKeyboardDialog::OnInitDialog()
{
    ShowDialogItem(IDC_KEYBOARD_BACK, m_bBack ? 1 : 0);
    const unsigned int ids[] = {IDC_KEYBOARD_TEXT, IDC_KEYBOARD_BACK, IDOK, IDC_KEYBOARD_LABEL};
    FrameSetDialogTexts(*this, m_pTester, IDD_PANEL_KEYBOARD, ids, FrameCount(ids));
    EnableDialogItem(IDOK, 0);
    const terminal::Key* keys = terminal::Keys();
    for (int i = 0; i < terminal::kKeyCount; ++i)
    {
        m_bPressed[i] = 0;
        m_Keys[i] = {keys[i].left, keys[i].top, keys[i].right, keys[i].bottom};
        m_pLabels[i] = keys[i].label;
    }
    m_nLastKey = -1;
    m_Reader.Start(m_pTester, GetSafeHandle(), 0);
    return 1;
}

int CKeyboardDialog::OnPaint(void* hDC)
{
    HDC dc = static_cast<HDC>(hDC);
    HFONT font = reinterpret_cast<HFONT>(::SendMessageA(static_cast<HWND>(GetSafeHandle()), WM_GETFONT, 0, 0));
    HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    int mode = SetBkMode(dc, TRANSPARENT);
    for (int i = 0; i < terminal::kKeyCount; ++i)
    {
        if (m_bPressed[i]) continue;
        RECT r = m_Keys[i];
        RoundRect(dc, r.left, r.top, r.right, r.bottom, 6, 6);
        DrawTextA(dc, m_pLabels[i], -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    SetBkMode(dc, mode);
    if (old) SelectObject(dc, old);
    return 1;
}

void CKeyboardDialog::StopReader()
{
    if (m_Reader.IsRunning())
    {
        m_Reader.m_bStop = 1;
        Sleep(300);
    }
}

int CKeyboardDialog::OnCommand(unsigned int wParam, long lParam)
{
    unsigned int id = LOWORD(wParam);
    if (id == IDC_KEYBOARD_KEY)
    {
        int k = terminal::KeyIndex(static_cast<unsigned char>(lParam & 0xFF));
        if (k >= 0)
        {
            m_bPressed[k] = 1;
            m_nLastKey = k;
            RECT area = kKeyArea;
            InvalidateRect(&area, TRUE);
        }
        int all = 1;
        for (int i = 0; i < terminal::kKeyCount; ++i) all &= m_bPressed[i] ? 1 : 0;
        if (all) EnableDialogItem(IDOK, 1);
        return 1;
    }
    if (HIWORD(wParam) != BN_CLICKED) return 0;
    if (id == IDOK)
    {
        StopReader();
        EndDialog(PANEL_PASSED);
    }
    else if (id == IDC_KEYBOARD_BACK)
    {
        StopReader();
        EndDialog(PANEL_BACK);
    }
    else if (id == IDCANCEL)
    {
        OnClose();
    }
    else
        return 0;
    return 1;
}

int CKeyboardDialog::OnClose()
{
    StopReader();
    return CMyDialog::OnClose();
}
