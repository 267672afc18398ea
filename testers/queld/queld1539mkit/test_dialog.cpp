#include "testers/queld/queld1539mkit/test_dialog.h"

#include "testers/queld/queld1539mkit/display_image.h"
#include "testers/queld/queld1539mkit/resource.h"
#include "testers/queld/queldmodbusrig/queldmodbusrig.h"

namespace {

enum
{
    MSG_OK = 10,
    MSG_ERROR = 11,
    MSG_BRIGHTNESS_TEST = 12,
    MSG_END = 13,
    MSG_QUIT = 14,
};

const int kPointStep = 3;
const int kBlankStep = 4;
const int kRampStep = 5;
const unsigned char kStepBrightness = QUELD_BRIGHTNESS_MAX;
const DWORD kRampPauseMs = 25;
// A ramp image that gets no echo holds its thread for the port server's
// 11 empty reads of 199 ms; the join waits that and the pause with room.
const DWORD kJoinMs = 3000;

const _QUELD_TEST_DIALOG kTable = {IDD_QM_TEST, IDC_QM_NEXT, IDC_QM_PREVIOUS, kRampStep, MSG_QUIT, nullptr, kJoinMs};

// The library-wide state of the ramp: the test object it sends through (set
// by the dialog before the ramp starts) and the one ramp thread.
CQueldModbusRig* g_pRampTest = nullptr;

class CBrightnessRamp : public CQueldWorker
{
public:
    int Run() override
    {
        HWND hDlg = static_cast<HWND>(Window());
        CModBus modbus(QUELD_MODBUS_SLAVE);
        unsigned char image[QUELD_IMAGE_BYTES];
        for (unsigned int i = 0; !Stopped(); ++i)
        {
            unsigned char level = QueldRampLevel(i);
            SetDlgItemInt(hDlg, IDC_QM_LEVEL, level, FALSE);
            QueldBuildFilledImage(level, 0xFF, image);
            int n = QueldBuildRequest(modbus, image);
            if (g_pRampTest && n > 0) g_pRampTest->ModBusQuery(modbus.GetQuery(), n);
            if (Stopped()) break;
            Sleep(kRampPauseMs);
        }
        return 0;
    }
};

CBrightnessRamp g_Ramp;

}  // namespace

CTestDisplayDialog::CTestDisplayDialog(void* hParent, void* hModule, CQueldModbusRig* pTest)
    : CQueldTestDialog(kTable, hParent, hModule, pTest, g_Ramp), m_nErrorWord(0), m_ModBus(QUELD_MODBUS_SLAVE)
{}

CTestDisplayDialog::~CTestDisplayDialog() {}

int CTestDisplayDialog::OnInitDialog()
{
    if (!m_pTest) return 0;
    static const unsigned int kTexts[] = {IDC_QM_STRING_LABEL, IDC_QM_RESULT_LABEL, IDC_QM_LEVEL_LABEL, IDC_QM_NEXT,
                                          IDC_QM_PREVIOUS};
    SetTexts(kTexts, static_cast<int>(sizeof kTexts / sizeof kTexts[0]));
    g_pRampTest = static_cast<CQueldModbusRig*>(m_pTest);
    m_Steps.Reset();
    m_ModBus.SetAddress(QUELD_MODBUS_SLAVE);
    NextStep();
    return 1;
}

void CTestDisplayDialog::ShowStep(int nStep)
{
    const _QUELD_TEST_STEP* step = QueldTestStep(nStep);
    if (step)
    {
        SetDlgItemTextA(IDC_QM_STRING, step->pShown);
        if (nStep == kPointStep) SetDlgItemTextA(IDC_QM_NEXT, m_pTest->GetDialogControlName(IDD_QM_TEST, IDC_QM_NEXT));
        if (nStep == kBlankStep)
        {
            EnableDialogItem(IDC_QM_LEVEL_LABEL, 0);
            EnableDialogItem(IDC_QM_LEVEL, 0);
            SetDlgItemTextA(IDC_QM_LEVEL, "-");
            SetDlgItemTextA(IDC_QM_NEXT, m_pTest->GetMessageA(MSG_BRIGHTNESS_TEST));
        }
        SendImage(nStep, step->pDigits);
        return;
    }
    if (nStep == kRampStep)
    {
        EnableDialogItem(IDC_QM_LEVEL_LABEL, 1);
        EnableDialogItem(IDC_QM_LEVEL, 1);
        EnableDialogItem(IDC_QM_STRING_LABEL, 0);
        EnableDialogItem(IDC_QM_STRING, 0);
        SetDialogItemFocus(IDC_QM_NEXT);
        SetDlgItemTextA(IDC_QM_NEXT, m_pTest->GetMessageA(MSG_END));
    }
}

void CTestDisplayDialog::SendImage(int nStep, const char* pDigits)
{
    unsigned char image[QUELD_IMAGE_BYTES];
    QueldBuildTextImage(kStepBrightness, pDigits, image);
    int n = QueldBuildRequest(m_ModBus, image);
    int r = n > 0 ? static_cast<CQueldModbusRig*>(m_pTest)->ModBusQuery(m_ModBus.GetQuery(), n) : -1;
    const unsigned short bit = static_cast<unsigned short>(1u << nStep);
    if (r >= 1)
        m_nErrorWord = static_cast<unsigned short>(m_nErrorWord & ~bit);
    else
        m_nErrorWord = static_cast<unsigned short>(m_nErrorWord | bit);
    SetDlgItemTextA(IDC_QM_RESULT, m_pTest->GetMessageA(r >= 1 ? MSG_OK : MSG_ERROR));
}
