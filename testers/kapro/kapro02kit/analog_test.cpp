#include "testers/kapro/kapro02kit/analog_test.h"

#include <commctrl.h>

#include <cstdio>

#include "testers/frame/frametables.h"
#include "testers/kapro/kapro02kit/kapro02kit_res.h"
#include "testers/kapro/kaprorig/kaprorig.h"
#include "testers/kapro/monitor/monitor_text.h"

namespace {

const char kCaption[] = "KAPRO-02";
const unsigned int kRowStride = 3;

enum
{
    MSG_DA_INIT_ERROR = 52,
    MSG_DA_SETTING_ERROR = 59,
};

const char kDAControl[] = "W00009D<03\n";

// The six levels: register, level, the operator's prompt.
struct _DA_LEVEL
{
    const char* pRegister;
    const char* pLevel;
    unsigned int nPrompt;
};
const _DA_LEVEL kLevels[] = {
    {"9E", "FF", 53}, {"9E", "7F", 54}, {"9E", "00", 55}, {"9F", "FF", 56}, {"9F", "7F", 57}, {"9F", "00", 58},
};

const unsigned int kDATexts[] = {IDC_AN_TEXT,        IDC_AN_INIT_LABEL,  IDC_DA_LABEL0,      IDC_DA_LABEL0 + 3,
                                 IDC_DA_LABEL0 + 6,  IDC_DA_LABEL0 + 9,  IDC_DA_LABEL0 + 12, IDC_DA_LABEL0 + 15,
                                 IDC_DA_BACK,        IDC_DA_AGAIN,       IDC_DA_LOOP,        IDC_DA_OK};

const unsigned int kADTexts[] = {IDC_AN_TEXT, IDC_AN_INIT_LABEL, IDC_AD_AGAIN, IDC_AD_OK};
const unsigned int kADRows[] = {IDC_AD_LABEL0 + 1,  IDC_AD_LABEL0 + 4,  IDC_AD_LABEL0 + 7,
                                IDC_AD_LABEL0 + 10, IDC_AD_LABEL0 + 13, IDC_AD_LABEL0 + 16};

// The analog test program: "SUD\n" first, its pages sent once each and not
// judged, no end command, started at 720000.
const _KAPRO_LOAD_STEPS kAnalogSteps = {"SUD\n", 0, nullptr, "G:720000\n"};
const int kNotLoaded = 1000;  // a run of Do again: the program runs already
const char kNotNeeded[] = "Není potřeba";
const char kInitError[] = "Chyba (%d) inicializace DA";

}  // namespace

extern const _KAPRO_DIALOG g_DADialog = {
    IDD_K02_DA, kDATexts,  FrameCount(kDATexts), nullptr, 0, "-----", IDC_DA_BACK, IDC_DA_AGAIN, IDC_DA_OK, 8, 1, 0,
    kCaption,   IDI_K02_IDLE,
};
extern const _KAPRO_LOOP g_DALoop = {IDC_DA_LOOP, IDC_DA_STOP};
extern const _KAPRO_DIALOG g_ADDialog = {
    IDD_K02_AD, kADTexts, FrameCount(kADTexts), kADRows, FrameCount(kADRows), "-----", 0, IDC_AD_AGAIN, IDC_AD_OK, 3,
    1,          1,        kCaption,             IDI_K02_IDLE,
};

// ---------------------------------------------------------------- DA

void CDATestThread::RunSteps()
{
    SetState(IDC_AN_INIT_ICON, KAPRO_STATE_RUNNING);
    if (ScanReply(kDAControl, nullptr) <= 0)
    {
        RowFailed(IDC_AN_INIT_VALUE, IDC_AN_INIT_ICON, MSG_DA_INIT_ERROR, -1);
        return;
    }
    RowPassed(IDC_AN_INIT_VALUE, IDC_AN_INIT_ICON);
    char command[24];
    unsigned int value = IDC_DA_LABEL0 + 1;
    for (const _DA_LEVEL& level : kLevels)
    {
        SetState(value + 1, KAPRO_STATE_RUNNING);
        SetRowText(value, "-----");
        std::snprintf(command, sizeof command, "W0000%s<%s\n", level.pRegister, level.pLevel);
        const int r = ScanReply(command, nullptr);
        if (r > 0)
        {
            SetRowText(value, "OK");
            SetState(value + 1, KAPRO_STATE_PASSED);
            MessageBoxA(Window(), Tester()->GetMessageA(level.nPrompt), kCaption, MB_OK | MB_ICONINFORMATION);
            Pass();
        }
        else
            RowFailed(value, value + 1, MSG_DA_SETTING_ERROR, r);
        value += kRowStride;
    }
}

// ---------------------------------------------------------------- AD

CADTestThread::CADTestThread() : m_pPath(nullptr), m_bLoad(1), m_nResult(0), m_Fault{0, SRECORD_REASON_NONE}
{
    m_aRead[0] = 0;
}

void CADTestThread::SetRange(long nTotal) { SendDlgItemMessageA(Window(), IDC_AD_PROGRESS, PBM_SETRANGE32, 0, nTotal); }

// Posted: a sent position would make the download wait for every repaint.
void CADTestThread::SetPosition(long nDone)
{
    HWND bar = GetDlgItem(Window(), IDC_AD_PROGRESS);
    if (bar) PostMessageA(bar, PBM_SETPOS, static_cast<WPARAM>(nDone), 0);
}

void CADTestThread::ShowInputs()
{
    char number[16];
    for (int i = 0; i < KAPRO_ANALOG_INPUTS; ++i)
    {
        const unsigned int value = IDC_AD_LABEL0 + 1 + kRowStride * static_cast<unsigned int>(i);
        const int change = m_Inputs.Change(i);
        if (change == KAPRO_ANALOG_MARKED) SetState(value + 1, KAPRO_STATE_RUNNING);
        if (change == KAPRO_ANALOG_PASSED) SetState(value + 1, KAPRO_STATE_PASSED);
        std::snprintf(number, sizeof number, "%d", m_Inputs.Value(i));
        SetRowText(value, number);
    }
}

void CADTestThread::RunSteps()
{
    CMyDialog::SwapDialogItems(Window(), IDC_AN_INIT_VALUE, IDC_AD_PROGRESS);
    SetState(IDC_AN_INIT_ICON, KAPRO_STATE_RUNNING);
    for (int i = 0; i < KAPRO_ANALOG_INPUTS; ++i)
        SetState(IDC_AD_LABEL0 + 2 + kRowStride * static_cast<unsigned int>(i), KAPRO_STATE_NOT_RUN);
    m_Fault = {0, SRECORD_REASON_NONE};
    m_nResult = m_bLoad ? KaproDownload(kAnalogSteps, m_Scanner, *this, m_Page, m_pPath, this, &m_Fault) : kNotLoaded;
    CMyDialog::SwapDialogItems(Window(), IDC_AD_PROGRESS, IDC_AN_INIT_VALUE);
    if (m_nResult <= 0)
    {
        KaproReplaceNumber(m_sText, kInitError, m_nResult);
        SetRowText(IDC_AN_INIT_VALUE, m_sText.GetString());
        SetState(IDC_AN_INIT_ICON, KAPRO_STATE_FAILED);
        return;
    }
    SetRowText(IDC_AN_INIT_VALUE, m_nResult == kNotLoaded ? kNotNeeded : "OK");
    SetState(IDC_AN_INIT_ICON, KAPRO_STATE_PASSED);
    Pass();

    m_Inputs.Reset();
    while (!IsBreak())
    {
        if (m_Inputs.AllDone())
        {
            Pass();
            break;
        }
        // A port server that answers at once without bytes (refused, its
        // port gone) is not asked again at once.
        const int n = PacedQuery(nullptr, 0, reinterpret_cast<unsigned char*>(m_aRead), sizeof m_aRead - 1);
        if (n <= 0) continue;
        m_aRead[n] = 0;
        for (int i = 0; i < n && m_aRead[i]; ++i)
            if (m_Inputs.Feed(m_aRead[i])) ShowInputs();
    }
}

CADTestDialog::CADTestDialog(void* hParent, void* hModule)
    : CKaproDialogOf(hParent, hModule), m_sPath(260), m_bLoaded(0)
{}

void CADTestDialog::SetImage(const char* pPath)
{
    m_sPath.InitBuffer(pPath);
    m_Thread.SetImage(m_sPath.GetString());
}

void CADTestDialog::StartWorker()
{
    // Only the first run loads the program; Do again measures again.
    m_Thread.SetLoad(!m_bLoaded);
    m_bLoaded = 1;
    CKaproDialogOf::StartWorker();
}
