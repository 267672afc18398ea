// GandroKit's audio output test (template 2041) and microphone test
// (template 2049): COstraAudioDialog with GandroKit's rows of its tables, and
// the board's output multiplexer (and for the microphone test the microphone
// switch) around it.
#include "testers/ostra/gandrokit/gandrokit_res.h"
#include "testers/ostra/gandrokit/gk_dialogs.h"
#include "testers/ostra/rig/ostra_answer.h"

namespace {

const unsigned int kTuneMs = 38301;     // the dialog's idea of the tune's length
const unsigned int kStartWaitMs = 100;  // before every start: the multiplexer settles
const unsigned int kRadios = 3 * OSTRA_MUX_OUTPUTS;

int StartTune(COstraRig* pTester, unsigned int* pHandle)
{
    return static_cast<CGandroKit*>(pTester)->AudioTest(pHandle);
}
int StartLoop(COstraRig* pTester, unsigned int* pHandle)
{
    return static_cast<CGandroKit*>(pTester)->TestAudioInput(pHandle);
}

const _OSTRA_AUDIO_KIT kKit = {
    GANDROKIT_MODULE, GK_MSG_NOT_TESTED, OSTRA_MSG_IN_PROGRESS, OSTRA_MSG_REFUSED, OSTRA_MSG_NO_ANSWER,
    GK_MSG_STOPPED,   GK_MSG_STOP_ERROR, GK_MSG_TUNE_FINISHED,  kStartWaitMs,      OSTRA_STOP_WHILE_RUNNING,
};

const unsigned int kOutputTexts[] = {IDC_GKA_AGAIN,        IDC_GKA_OK,      IDC_GKA_BACK,    IDC_GKA_MUX_LABEL,
                                     IDC_GKA_RESULT_LABEL, IDC_GKA_INFO,    IDC_GKA_OUTPUTS, IDC_GKA_OUTPUT1,
                                     IDC_GKA_OUTPUT2,      IDC_GKA_OUTPUT3, IDC_GKA_OUTPUT4};
const unsigned int kInputTexts[] = {IDC_GKM_AGAIN,        IDC_GKM_OK,      IDC_GKM_BACK,    IDC_GKM_MUX_LABEL,
                                    IDC_GKM_RESULT_LABEL, IDC_GKM_OUTPUTS, IDC_GKM_OUTPUT1, IDC_GKM_OUTPUT2,
                                    IDC_GKM_OUTPUT3,      IDC_GKM_OUTPUT4, IDC_GKM_INFO,    IDC_GKM_MIC_LABEL,
                                    IDC_GKM_MIC_OFF,      IDC_GKM_MIC_ON};

const _OSTRA_AUDIO_FORM kOutputForm = {
    IDD_GK_AUDIO,
    IDC_GKA_AGAIN,
    IDC_GKA_OK,
    IDC_GKA_BACK,
    kOutputTexts,
    FrameCount(kOutputTexts),
    IDC_GKA_RESULT,
    {130, 285, 300, 334},
    IDC_GKA_STOP_TEXT,
    &StartTune,
    kTuneMs,
    0,
    GK_MSG_OUTPUT_CLOSE_QUESTION,
    &kKit,
};
// While the loop runs OK reads the fixed "Stop".
const _OSTRA_AUDIO_FORM kInputForm = {
    IDD_GK_AUDIO_INPUT,
    IDC_GKM_AGAIN,
    IDC_GKM_OK,
    IDC_GKM_BACK,
    kInputTexts,
    FrameCount(kInputTexts),
    IDC_GKM_RESULT,
    {130, 287, 300, 334},
    0,
    &StartLoop,
    0,
    0,
    GK_MSG_INPUT_CLOSE_QUESTION,
    &kKit,
};

const _GANDRO_MUX_FORM kOutputMux = {IDC_GKA_RADIO_FIRST, IDC_GKA_MUX, {130, 237, 300, 284}};
const _GANDRO_MUX_FORM kInputMux = {IDC_GKM_RADIO_FIRST, IDC_GKM_MUX, {130, 237, 300, 283}};

// The outputs' choices at start: 1 and 3 on the left channel, 2 and 4 on
// the right.
const int kDefaultChoice[OSTRA_MUX_OUTPUTS] = {OSTRA_MUX_LEFT, OSTRA_MUX_RIGHT, OSTRA_MUX_LEFT, OSTRA_MUX_RIGHT};

}  // namespace

CAudioTestDialog::CAudioTestDialog(void* hParent, void* hInstance, CGandroKit* pTester, int bInFullTest)
    : CAudioTestDialog(hParent, hInstance, pTester, bInFullTest, &kOutputForm, &kOutputMux)
{}

CAudioTestDialog::CAudioTestDialog(void* hParent, void* hInstance, CGandroKit* pTester, int bInFullTest,
                                   const _OSTRA_AUDIO_FORM* pForm, const _GANDRO_MUX_FORM* pMux)
    : COstraAudioDialog(hParent, hInstance, pTester, bInFullTest, pForm), m_nMuxState(OSTRA_STATE_NEUTRAL), m_pMux(pMux)
{}

CAudioInputTestDialog::CAudioInputTestDialog(void* hParent, void* hInstance, CGandroKit* pTester, int bInFullTest)
    : CAudioTestDialog(hParent, hInstance, pTester, bInFullTest, &kInputForm, &kInputMux)
{}

CGandroKit* CAudioTestDialog::Kit() const { return static_cast<CGandroKit*>(Tester()); }

void CAudioTestDialog::EnableRadios(int bEnable)
{
    for (unsigned int i = 0; i < kRadios; ++i) EnableDialogItem(m_pMux->nFirstRadio + i, bEnable);
}

void CAudioTestDialog::InitControls()
{
    // Each output's radios read: not connected, left, right.
    for (unsigned int i = 0; i < kRadios; ++i)
        SetDlgItemTextA(m_pMux->nFirstRadio + i, Kit()->GetMessageA(GK_MSG_NOT_CONNECTED + i % 3));
    EnableRadios(0);
    OstraCreateText(m_Mux, m_hWnd, m_pMux->nMuxText, Kit()->GetMessageA(GK_MSG_UNSET), m_pMux->sMuxPlace);
    for (int k = 0; k < OSTRA_MUX_OUTPUTS; ++k)
        CheckDlgButton(m_pMux->nFirstRadio + 3 * k + kDefaultChoice[k], BST_CHECKED);
    SetMultiplexer();
}

void CAudioTestDialog::MuxResult(int n, unsigned int nDone)
{
    m_nMuxState = n > 0 ? OSTRA_STATE_PASSED : OSTRA_STATE_FAILED;
    OstraSetText(m_Mux, Kit()->GetMessageA(OstraAnswerMessage(n, nDone)));
    if (n <= 0) SetDialogResult(OSTRA_FAILED);
}

void CAudioTestDialog::SetMultiplexer()
{
    int aChoice[OSTRA_MUX_OUTPUTS] = {OSTRA_MUX_NOT_CONNECTED};
    for (int k = 0; k < OSTRA_MUX_OUTPUTS; ++k)
        for (int c = OSTRA_MUX_NOT_CONNECTED; c <= OSTRA_MUX_RIGHT; ++c)
            if (IsDlgButtonChecked(m_pMux->nFirstRadio + 3 * k + c) == BST_CHECKED) aChoice[k] = c;
    const int n = Kit()->SetMultiplexer(OSTRA_MUX_ALL_OUTPUTS, OstraMultiplexerSetting(aChoice));
    MuxResult(n, GK_MSG_OUTPUT_SET);
    if (n <= 0) EnableRadios(0);
}

void CAudioTestDialog::Ended()
{
    m_nMuxState = OSTRA_STATE_NEUTRAL;
    OstraSetText(m_Mux, "");
    EnableRadios(0);
}

int CAudioTestDialog::OnControl(unsigned int nId, unsigned int nCode)
{
    if (nId < m_pMux->nFirstRadio || nId >= m_pMux->nFirstRadio + kRadios) return 0;
    if (nCode == BN_CLICKED) SetMultiplexer();
    return 1;
}

int CAudioTestDialog::OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam)
{
    if (nId == m_pMux->nMuxText)
    {
        OstraStateColour(m_nMuxState, pParam);
        return 0;
    }
    return COstraAudioDialog::OnMyColoredTextGetTextParam(nId, pParam);
}

// ---- the microphone test ----

void CAudioInputTestDialog::InitControls()
{
    CheckDlgButton(IDC_GKM_MIC_ON, BST_CHECKED);
    CAudioTestDialog::InitControls();
}

// The microphone radios switch it at once; a failure leaves the output
// radios as they are.
int CAudioInputTestDialog::OnControl(unsigned int nId, unsigned int nCode)
{
    if (nId != IDC_GKM_MIC_ON && nId != IDC_GKM_MIC_OFF) return CAudioTestDialog::OnControl(nId, nCode);
    if (nCode == BN_CLICKED)
        MuxResult(Kit()->SetMicrofon(IsDlgButtonChecked(IDC_GKM_MIC_ON) == BST_CHECKED ? 1 : 0), GK_MSG_MICROPHONE_SET);
    return 1;
}
