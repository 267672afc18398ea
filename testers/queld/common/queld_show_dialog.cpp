// The configuration view of the ASCII kits: see queld_show_dialog.h.
#include "testers/queld/common/queld_show_dialog.h"

#include <windows.h>

#include "testers/frame/framedialog.h"
#include "testers/queld/common/queld_config_text.h"
#include "testers/queld/queldrig/queldrig.h"
#include "testers/queld/rask/rask_protocol.h"
#include "testers/serialascii/ascii_protocol.h"

namespace {
const DWORD kLeavePauseMs = 250;  // before and after the "*"
}  // namespace

CQueldShowDialog::CQueldShowDialog(const _QUELD_SHOW_DIALOG& table, void* hParent, void* hModule, CQueldRig* pTest)
    : CMyDialog(table.nTemplate, nullptr, hParent), m_Table(table), m_hModule(hModule), m_pTest(pTest)
{}

CQueldShowDialog::~CQueldShowDialog() = default;

int CQueldShowDialog::ShowModalDialog() { return ShowModalFromModule(m_hModule); }

const char* CQueldShowDialog::Text(const _QUELD_SHOW_TEXT& t)
{
    return t.pText ? t.pText : m_pTest->GetMessageA(t.nMessage);
}

int CQueldShowDialog::OnInitDialog()
{
    if (!m_pTest) return 0;
    unsigned int texts[QUELD_SHOW_ROWS + 1];
    for (int i = 0; i < QUELD_SHOW_ROWS; ++i) texts[i] = m_Table.aLabels[i];
    texts[QUELD_SHOW_ROWS] = IDOK;
    FrameSetDialogTexts(*this, m_pTest, m_Table.nTemplate, texts, QUELD_SHOW_ROWS + 1);
    Sleep(kLeavePauseMs);
    if (m_Table.bWaitLeave)
        m_pTest->SendCommand(ASCII_LEAVE, 1, ASCII_CR_TEXT);
    else
        m_pTest->SendCommand(ASCII_LEAVE, 0, nullptr);
    Sleep(kLeavePauseMs);
    CDisplayEEPROM model;
    if (model.SaveEEPROM(m_pTest->GetEEPROM())) model.Parse();
    const unsigned* v = m_Table.aValues;
    SetDlgItemInt(v[QUELD_SHOW_ADDRESS], static_cast<unsigned>(model.GetAddress()), 0);
    SetDlgItemInt(v[QUELD_SHOW_BAUD], static_cast<unsigned>(RaskBaudOfCode(model.GetSpeed())), 0);
    const unsigned config = static_cast<unsigned>(model.GetConfig());
    SetDlgItemTextA(v[QUELD_SHOW_PARITY], queldconfig::ParityText(config));
    // 255 is the delay of a display that does not answer; 0 is a delay.
    const int delay = model.GetDelay();
    if (static_cast<unsigned>(delay) == queldconfig::kNoAnswer)
        SetDlgItemTextA(v[QUELD_SHOW_DELAY], Text(m_Table.sNoAnswer));
    else
        SetDlgItemInt(v[QUELD_SHOW_DELAY], static_cast<unsigned>(delay), 0);
    SetDlgItemInt(v[QUELD_SHOW_WATCHDOG], static_cast<unsigned>(model.GetWatchDogTime()), 0);
    SetDlgItemInt(v[QUELD_SHOW_COUNT], static_cast<unsigned>(m_Table.pCount(model)), 0);
    SetDlgItemTextA(v[QUELD_SHOW_CHECKSUM], Text((config & DISPLAY_CONFIG_CHECKSUM) ? m_Table.sUsed : m_Table.sUnused));
    return 1;
}

int CQueldShowDialog::OnCommand(unsigned int wParam, long)
{
    const unsigned int id = LOWORD(wParam);
    if (id != IDOK && id != IDCANCEL) return 0;
    EndDialog(static_cast<int>(id));
    return 1;
}
