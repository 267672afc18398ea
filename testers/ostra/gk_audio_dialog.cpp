// GandroKit's audio output test (template 2041) and microphone test
// (template 2049): one behaviour, the differences in a form table.
#include <cstring>

#include "testers/ostra/gandrokit_res.h"
#include "testers/ostra/gk_dialogs.h"
#include "testers/ostra/ostra_answer.h"

namespace {

const unsigned int kTuneMs = 38301;  // the dialog's idea of the tune's length

const unsigned int kOutputTexts[] = {IDC_GKA_AGAIN,        IDC_GKA_OK,      IDC_GKA_BACK,    IDC_GKA_MUX_LABEL,
                                     IDC_GKA_RESULT_LABEL, IDC_GKA_INFO,    IDC_GKA_OUTPUTS, IDC_GKA_OUTPUT1,
                                     IDC_GKA_OUTPUT2,      IDC_GKA_OUTPUT3, IDC_GKA_OUTPUT4};
const unsigned int kInputTexts[] = {IDC_GKM_AGAIN,        IDC_GKM_OK,      IDC_GKM_BACK,    IDC_GKM_MUX_LABEL,
                                    IDC_GKM_RESULT_LABEL, IDC_GKM_OUTPUTS, IDC_GKM_OUTPUT1, IDC_GKM_OUTPUT2,
                                    IDC_GKM_OUTPUT3,      IDC_GKM_OUTPUT4, IDC_GKM_INFO,    IDC_GKM_MIC_LABEL,
                                    IDC_GKM_MIC_OFF,      IDC_GKM_MIC_ON};

const _GANDRO_AUDIO_FORM kOutputForm = {
    IDD_GK_AUDIO,
    IDC_GKA_AGAIN,
    IDC_GKA_OK,
    IDC_GKA_BACK,
    IDC_GKA_RADIO_FIRST,
    IDC_GKA_MUX,
    IDC_GKA_RESULT,
    237,
    284,
    285,
    334,
    kOutputTexts,
    FrameCount(kOutputTexts),
    IDC_GKA_STOP_TEXT,
    50,
    0,
};
const _GANDRO_AUDIO_FORM kInputForm = {
    IDD_GK_AUDIO_INPUT,
    IDC_GKM_AGAIN,
    IDC_GKM_OK,
    IDC_GKM_BACK,
    IDC_GKM_RADIO_FIRST,
    IDC_GKM_MUX,
    IDC_GKM_RESULT,
    237,
    283,
    287,
    334,
    kInputTexts,
    FrameCount(kInputTexts),
    0,
    68,
    1,
};

// Radio offsets within the twelve selected at start: outputs 1 and 3 on the
// left channel, 2 and 4 on the right.
const int kDefaultRadios[4] = {1, 5, 7, 11};

}  // namespace

CAudioTestDialog::CAudioTestDialog(void* hParent, void* hInstance, CGandroKit* pTester, int bInFullTest)
    : CAudioTestDialog(hParent, hInstance, pTester, bInFullTest, &kOutputForm)
{}

CAudioTestDialog::CAudioTestDialog(void* hParent, void* hInstance, CGandroKit* pTester, int bInFullTest,
                                   const _GANDRO_AUDIO_FORM* pForm)
    : CMyDialog(pForm->nTemplate, nullptr, hParent),
      m_hInstanceDLL(hInstance),
      m_pTester(pTester),
      m_nState(0),
      m_nHandle(0),
      m_nMuxState(0),
      m_bInFullTest(bInFullTest),
      m_nResult(OSTRA_PASSED),
      m_pForm(pForm)
{}

CAudioInputTestDialog::CAudioInputTestDialog(void* hParent, void* hInstance, CGandroKit* pTester, int bInFullTest)
    : CAudioTestDialog(hParent, hInstance, pTester, bInFullTest, &kInputForm)
{}

CAudioTestDialog::~CAudioTestDialog() = default;

int CAudioTestDialog::ShowModalDialog() { return OstraShowModal(*this, m_hInstanceDLL); }

void CAudioTestDialog::SetText(CMyColoredText& text, const char* pText)
{
    text.SetWindowTextA(pText);
    text.InvalidateRect(nullptr, 1);
}

void CAudioTestDialog::EnableRadios(int bEnable)
{
    for (unsigned int i = 0; i < 12; ++i) EnableDialogItem(m_pForm->nFirstRadio + i, bEnable);
}

int CAudioTestDialog::OnInitDialog()
{
    OstraDialogTexts(*this, m_pTester, m_pForm->nTemplate, m_pForm->pTexts, m_pForm->nTexts);
    for (unsigned int i = 0; i < 12; ++i) SetDlgItemTextA(m_pForm->nFirstRadio + i, m_pTester->GetMessageA(45 + i % 3));
    EnableRadios(0);
    OstraCreateText(m_Mux, m_hWnd, m_pForm->nMuxText, m_pTester->GetMessageA(48), 130, m_pForm->nMuxTop, 300,
                    m_pForm->nMuxBottom);
    OstraCreateText(m_Result, m_hWnd, m_pForm->nResultText, m_pTester->GetMessageA(49), 130, m_pForm->nResultTop, 300,
                    m_pForm->nResultBottom);
    for (int k = 0; k < 4; ++k) CheckDlgButton(m_pForm->nFirstRadio + kDefaultRadios[k], BST_CHECKED);
    if (m_pForm->bInput) CheckDlgButton(IDC_GKM_MIC_ON, BST_CHECKED);
    ShowDialogItem(m_pForm->nBack, m_bInFullTest ? 1 : 0);
    SetMultiplexer();
    Start();
    return 1;
}

void CAudioTestDialog::SetMultiplexer()
{
    int aChoice[4] = {0, 0, 0, 0};
    for (int k = 0; k < 4; ++k)
        for (int c = 0; c < 3; ++c)
            if (IsDlgButtonChecked(m_pForm->nFirstRadio + 3 * k + c) == BST_CHECKED) aChoice[k] = c;
    const int n = m_pTester->SetMultiplexer(15, OstraMultiplexerSetting(aChoice));
    if (n > 0)
    {
        m_nMuxState = 2;
        SetText(m_Mux, m_pTester->GetMessageA(54));
        return;
    }
    m_nMuxState = 1;
    SetText(m_Mux, m_pTester->GetMessageA(n < 0 ? 17 : 19));
    EnableRadios(0);
    m_nResult = OSTRA_FAILED;
}

void CAudioTestDialog::SetMicrophone()
{
    const int n = m_pTester->SetMicrofon(IsDlgButtonChecked(IDC_GKM_MIC_ON) == BST_CHECKED ? 1 : 0);
    if (n > 0)
    {
        m_nMuxState = 2;
        SetText(m_Mux, m_pTester->GetMessageA(69));
        return;
    }
    m_nMuxState = 1;
    SetText(m_Mux, m_pTester->GetMessageA(n < 0 ? 17 : 19));
    m_nResult = OSTRA_FAILED;
}

void CAudioTestDialog::Start()
{
    Sleep(100);
    unsigned int nHandle = 0;
    const int n = m_pForm->bInput ? m_pTester->TestAudioInput(&nHandle) : m_pTester->AudioTest(&nHandle);
    if (n > 0)
    {
        m_nHandle = nHandle;
        SetDlgItemTextA(m_pForm->nOk, m_pForm->nStopText != 0
                                          ? m_pTester->GetDialogControlName(m_pForm->nTemplate, m_pForm->nStopText)
                                          : "Stop");
        EnableDialogItem(m_pForm->nAgain, 0);
        EnableDialogItem(m_pForm->nBack, 0);
        m_nState = 2;
        SetText(m_Result, m_pTester->GetMessageA(16));
        if (!m_pForm->bInput) SetTimer(m_nHandle, kTuneMs, nullptr);
        EnableRadios(1);
        return;
    }
    m_nState = 1;
    SetText(m_Result, m_pTester->GetMessageA(n < 0 ? 17 : 19));
    EnableRadios(0);
    m_nResult = OSTRA_FAILED;
}

void CAudioTestDialog::Stop()
{
    if (m_pTester->Kill(m_nHandle) != 0)
    {
        if (!m_pForm->bInput && m_nHandle != 0) KillTimer(m_nHandle);
        m_nState = 0;
        SetDlgItemTextA(m_pForm->nOk,
                        m_pForm->bInput ? "OK" : m_pTester->GetDialogControlName(m_pForm->nTemplate, m_pForm->nOk));
        EnableDialogItem(m_pForm->nAgain, 1);
        EnableDialogItem(m_pForm->nBack, 1);
        SetText(m_Result, m_pTester->GetMessageA(53));
    }
    else
    {
        m_nState = 1;
        SetText(m_Result, m_pTester->GetMessageA(52));
    }
    m_nMuxState = 0;
    SetText(m_Mux, "");
    EnableRadios(0);
}

int CAudioTestDialog::OnTimer(unsigned int nId, void*)
{
    if (m_pForm->bInput || m_nHandle == 0 || nId != m_nHandle) return 0;
    KillTimer(nId);
    m_nState = 0;
    SetText(m_Result, m_pTester->GetMessageA(51));
    m_nMuxState = 0;
    SetText(m_Mux, "");
    SetDlgItemTextA(m_pForm->nOk, m_pTester->GetDialogControlName(m_pForm->nTemplate, m_pForm->nOk));
    EnableDialogItem(m_pForm->nAgain, 1);
    EnableDialogItem(m_pForm->nBack, 1);
    EnableRadios(0);
    return 0;
}

int CAudioTestDialog::OnCommand(unsigned int wParam, long)
{
    const unsigned int id = LOWORD(wParam);
    if (id >= m_pForm->nFirstRadio && id < m_pForm->nFirstRadio + 12)
    {
        if (HIWORD(wParam) == BN_CLICKED) SetMultiplexer();
        return 1;
    }
    if (m_pForm->bInput && (id == IDC_GKM_MIC_ON || id == IDC_GKM_MIC_OFF))
    {
        if (HIWORD(wParam) == BN_CLICKED) SetMicrophone();
        return 1;
    }
    if (id == m_pForm->nAgain)
    {
        m_nResult = OSTRA_PASSED;
        SetMultiplexer();
        Start();
    }
    else if (id == m_pForm->nOk)
    {
        if (m_nState < 2)
            EndDialog(m_nResult);
        else
            Stop();
    }
    else if (id == m_pForm->nBack)
        EndDialog(OSTRA_BACK);
    else if (id == IDCANCEL)
        OnClose();
    else
        return 0;
    return 1;
}

int CAudioTestDialog::OnClose()
{
    if (m_nState == 2)
    {
        if (MessageBoxA(m_pTester->GetMessageA(m_pForm->nCloseMessage), GANDROKIT_MODULE,
                        MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
            return 0;
        Stop();
    }
    if (!m_pForm->bInput && m_nHandle != 0) KillTimer(m_nHandle);
    EndDialog(OSTRA_USER_BREAK);
    return 0;
}

int CAudioTestDialog::OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam)
{
    if (nId == m_pForm->nResultText)
        OstraStateColour(m_nState, pParam);
    else if (nId == m_pForm->nMuxText)
        OstraStateColour(m_nMuxState, pParam);
    return 0;
}
