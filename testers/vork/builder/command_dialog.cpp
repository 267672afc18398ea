#include "testers/vork/builder/command_dialog.h"

#include <windows.h>

#include "testers/frame/framedialog.h"
#include "testers/frame/testerframe.h"

namespace {

// The item data of a list line: its kind, and the state in force before it.
LPARAM ItemData(const builder::BuilderLine& l)
{
    return static_cast<LPARAM>((static_cast<unsigned>(l.kind) << 16) | ((l.checksum ? 1u : 0u) << 8) |
                               (l.address & 0xFF));
}

// A small dialog for the state before its command; false when cancelled.
template <class TDialog>
bool Ask(TDialog& dlg, unsigned char address, bool bChecksum, CTesterFrame* pTester, std::string* pCommand)
{
    dlg.SetParams(address, bChecksum, pTester);
    if (dlg.Show(-1) != IDOK) return false;
    *pCommand = dlg.GetCommand();
    return true;
}

}  // namespace

CBuilderDialog::CBuilderDialog(const CommandBuilderTable& table, const BuilderTemplate& dialog, void* hParent,
                               void* hModule)
    : CMyDialog(dialog.nTemplate, nullptr, hParent), m_Table(table), m_Dialog(dialog), m_hModule(hModule)
{}

CBuilderDialog::~CBuilderDialog() = default;

int CBuilderDialog::ShowModalDialog() { return ShowModalFromModule(m_hModule); }

int CBuilderDialog::OnInitDialog()
{
    FrameSetDialogTexts(*this, m_pTester, m_Dialog.nTemplate, m_Dialog.pTextIds, m_Dialog.nTextIds);
    return 1;
}

void CBuilderDialog::SetParams(unsigned char address, int bChecksum, CTesterFrame* pTester)
{
    m_nAddress = address;
    m_bChecksum = bChecksum != 0;
    m_pTester = pTester;
}

int CBuilderDialog::OnClose() { return EndDialog(IDCANCEL); }

int CBuilderDialog::SetOrCancel(unsigned int wParam, unsigned int nSet)
{
    const unsigned id = LOWORD(wParam);
    if (id == nSet)
    {
        if (Build()) EndDialog(IDOK);
    }
    else if (id == IDCANCEL)
        EndDialog(IDCANCEL);
    else
        return 0;
    return 1;
}

void CBuilderDialog::Refuse(const BuilderMessage& m, unsigned int nField)
{
    const char* pText = m.nMessage && m_pTester ? m_pTester->GetMessageA(m.nMessage) : m.pText;
    ::MessageBoxA(Handle(), pText ? pText : "", m_Table.pCaption, MB_OK | MB_ICONEXCLAMATION);
    SetDialogItemFocus(nField);
    SendDlgItemMessageA(Handle(), nField, EM_SETSEL, 0, -1);
}

std::string CBuilderDialog::FieldText(unsigned int nId)
{
    std::string s(static_cast<size_t>(GetDialogItemTextLength(nId)) + 1, '\0');
    s.resize(static_cast<size_t>(GetDlgItemTextA(nId, &s[0], static_cast<int>(s.size()))));
    return s;
}

CCommandDialog::CCommandDialog(const CommandBuilderTable& table, void* hParent, void* hModule)
    : CBuilderDialog(table, table.sBuilder, hParent, hModule), m_List(table.pKinds())
{}

CCommandDialog::~CCommandDialog() = default;

void CCommandDialog::SetParams(const std::string& text, unsigned char address, int bChecksum, CTesterFrame* pTester)
{
    m_sCommand = text;
    m_nAddress = address;
    m_bChecksum = bChecksum != 0;
    m_pTester = pTester;
}

int CCommandDialog::OnInitDialog()
{
    CBuilderDialog::OnInitDialog();
    m_List.Read(m_sCommand, m_nAddress, m_bChecksum);
    UpdateCommands(-1);
    return 1;
}

int CCommandDialog::Selection()
{
    return static_cast<int>(SendDlgItemMessageA(Handle(), m_Table.nList, LB_GETCURSEL, 0, 0));
}

// The list box shows the model's lines again; nSelect is selected (-1: none).
void CCommandDialog::UpdateCommands(int nSelect)
{
    const HWND hList = static_cast<HWND>(GetDlgItem(m_Table.nList));
    const LRESULT top = ::SendMessageA(hList, LB_GETTOPINDEX, 0, 0);
    ::SendMessageA(hList, WM_SETREDRAW, FALSE, 0);
    ::SendMessageA(hList, LB_RESETCONTENT, 0, 0);
    for (const builder::BuilderLine& l : m_List.Lines())
    {
        const LRESULT i = ::SendMessageA(hList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(l.text.c_str()));
        ::SendMessageA(hList, LB_SETITEMDATA, static_cast<WPARAM>(i), ItemData(l));
    }
    ::SendMessageA(hList, LB_SETTOPINDEX, static_cast<WPARAM>(top), 0);
    ::SendMessageA(hList, LB_SETCURSEL, static_cast<WPARAM>(nSelect), 0);
    ::SendMessageA(hList, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(hList, nullptr, TRUE);
    UpdateButtons();
}

void CCommandDialog::UpdateButtons()
{
    const int sel = Selection();
    const int last = static_cast<int>(m_List.Lines().size()) - 1;
    EnableDialogItem(m_Table.nUp, sel > 0);
    EnableDialogItem(m_Table.nDelete, sel >= 0);
    EnableDialogItem(m_Table.nDown, sel >= 0 && sel < last);
}

void CCommandDialog::Add(const CommandButton& button)
{
    const CommandAdd eAdd = button.eAdd;
    const unsigned a = m_List.Address();
    const bool chk = m_List.Checksum();
    const unsigned char a8 = static_cast<unsigned char>(a);
    std::string command;
    unsigned newAddress = a;
    bool newChecksum = chk;
    switch (eAdd)
    {
        case kAddParameters:
        {
            CParamDialog dlg(m_Table, m_hWnd, m_hModule);
            if (!Ask(dlg, a8, chk, m_pTester, &command)) return;
            newAddress = dlg.GetNewAddress();
            newChecksum = dlg.GetNewConfig() != 0;
            break;
        }
        case kAddWatchdog:
        {
            CWatchdogDialog dlg(m_Table, m_hWnd, m_hModule);
            if (!Ask(dlg, a8, chk, m_pTester, &command)) return;
            break;
        }
        case kAddPause:
        {
            CPauseDialog dlg(m_Table, m_hWnd, m_hModule);
            if (!Ask(dlg, a8, chk, m_pTester, &command)) return;
            break;
        }
        case kAddFreeText:
        {
            // The free text has neither address nor checksum.
            CSendTextDialog dlg(m_Table, m_hWnd, m_hModule);
            if (!Ask(dlg, 0, false, m_pTester, &command)) return;
            break;
        }
        case kAddRestart: command = builder::RestartCommand(a, chk, 'X'); break;
        case kAddRestartWatchdog: command = builder::RestartCommand(a, chk, 'S'); break;
        case kAddOwn: AddOwn(button); return;
    }
    const int sel = Selection();
    m_List.Append(command, m_List.Recognise(command));
    // Only a parameter command changes what the next command is built for.
    if (eAdd == kAddParameters) m_List.SetState(newAddress, newChecksum);
    ShowAppended(sel);
}

void CCommandDialog::ShowAppended(int nSelect)
{
    UpdateCommands(nSelect);
    SendDlgItemMessageA(Handle(), m_Table.nList, LB_SETTOPINDEX, m_List.Lines().size() - 1, 0);
}

void CCommandDialog::AddOwn(const CommandButton& button)
{
    if (!m_Table.pOwnCommand) return;
    const std::string text = m_Table.pOwnCommand(*this, button.nId, m_List.Address(), m_List.Checksum());
    if (text.empty()) return;
    const int sel = Selection();
    if (button.nKind == builder::kKindCounterMode)
        for (const std::string& line : builder::CounterModeLines(text)) m_List.Append(line, button.nKind);
    else
        m_List.Append(text, button.nKind);
    ShowAppended(sel);
}

void CCommandDialog::DeleteCommand()
{
    const int i = Selection();
    if (i < 0) return;
    m_List.Delete(i);
    const int count = static_cast<int>(m_List.Lines().size());
    UpdateCommands(i < count ? i : i - 1);
}

void CCommandDialog::MoveCommand(int nUpper, int nSelect)
{
    if (nUpper < 0 || nUpper + 1 >= static_cast<int>(m_List.Lines().size())) return;
    m_List.Swap(nUpper);
    UpdateCommands(nSelect);
}

int CCommandDialog::OnCommand(unsigned int wParam, long)
{
    const unsigned id = LOWORD(wParam);
    for (int i = 0; i < m_Table.nButtons; ++i)
        if (m_Table.pButtons[i].nId == id)
        {
            Add(m_Table.pButtons[i]);
            return 1;
        }
    const int sel = Selection();
    if (id == m_Table.nList)
    {
        if (HIWORD(wParam) == LBN_SELCHANGE) UpdateButtons();
    }
    else if (id == m_Table.nDelete)
        DeleteCommand();
    else if (id == m_Table.nUp)
        MoveCommand(sel - 1, sel - 1);
    else if (id == m_Table.nDown)
        MoveCommand(sel, sel + 1);
    else if (id == m_Table.nOk)
    {
        m_sCommand = m_List.Collect();
        EndDialog(IDOK);
    }
    else if (id == IDCANCEL)
        EndDialog(IDCANCEL);
    else
        return 0;
    return 1;
}
