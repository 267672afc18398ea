#include "testers/queld/modbusrig/message_dialog.h"

#include <cstring>

#include "testers/frame/framedialog.h"
#include "testers/queld/modbusrig/crc_text.h"
#include "testers/queld/modbusrig/resource.h"

namespace {

// The hexadecimal field's notice of an accepted change.
const unsigned short kHexChanged = 0x300;

int ValueOf(void* pField, unsigned int i) { return static_cast<CMyEditHex*>(pField)->GetNumber(i); }

// The hexadecimal field's window is made without a child identifier; it
// takes its control identifier, so that the dialog's items can be found.
void GiveId(CMyEditHex& field, unsigned int nId)
{
    if (field.GetSafeHandle()) ::SetWindowLongPtrA(static_cast<HWND>(field.GetSafeHandle()), GWLP_ID, nId);
}

}  // namespace

CManualMessageDialog::CManualMessageDialog(void* hParent, void* hModule, CTesterFrame* pTest)
    : CMyDialog(IDD_MR_MESSAGE, nullptr, hParent), m_hModule(hModule), m_pTest(pTest)
{
    std::memset(m_aMessage, 0, sizeof m_aMessage);
}

CManualMessageDialog::~CManualMessageDialog() {}

int CManualMessageDialog::ShowModalDialog() { return ShowModalFromModule(m_hModule); }

int CManualMessageDialog::OnInitDialog()
{
    RECT message = {75, 15, 375, 35};
    if (m_Message.Create("", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, m_hWnd, IDC_MR_MESSAGE, 0, 0,
                         &message))
    {
        m_Message.SetLimit(MODBUSRIG_MAX_VALUES);
        GiveId(m_Message, IDC_MR_MESSAGE);
    }
    RECT crc = {75, 39, 175, 59};
    if (m_CRC.Create("", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_READONLY, m_hWnd, IDC_MR_CRC, 0, 0, &crc))
    {
        m_CRC.SetLimit(2);
        GiveId(m_CRC, IDC_MR_CRC);
    }
    static const unsigned int kTexts[] = {IDCANCEL, IDC_MR_MESSAGE_LABEL, IDC_MR_CRC_NOTE};
    FrameSetDialogTexts(*this, m_pTest, IDD_MR_MESSAGE, kTexts, static_cast<int>(sizeof kTexts / sizeof kTexts[0]));
    return 1;
}

void CManualMessageDialog::UpdateCRC()
{
    // However many values the field holds, no more than 250 are read.
    int n = ModbusRigMessage(m_Message.GetNumberCount(), ValueOf, &m_Message, m_aMessage);
    char text[MODBUSRIG_CRC_TEXT];
    ModbusRigCrcText(m_aMessage, n, text);
    m_CRC.SetWindowTextA(text);
}

int CManualMessageDialog::OnCommand(unsigned int wParam, long)
{
    if (LOWORD(wParam) == IDC_MR_MESSAGE && HIWORD(wParam) == kHexChanged)
    {
        UpdateCRC();
        return 1;
    }
    if (LOWORD(wParam) == IDCANCEL)
    {
        EndDialog(2);
        return 1;
    }
    return 0;
}
