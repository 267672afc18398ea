// The /T digit display test and its workers: see digit_dialogs.h.
//
// The worker, the test object it sends through and the model of the
// display's line are library-wide; the step machine stops and joins the
// worker (one exchange, at most the binary exchange's 1500 ms) before the
// dialog goes or another worker starts, so no worker shares the test
// object's buffers with the next test.
#include <windows.h>

#include <cstring>

#include <string>

#include "testers/queld/common/queld_field.h"
#include "testers/queld/digittkit/digit_dialogs.h"
#include "testers/queld/digittkit/digit_t.h"
#include "testers/queld/digittkit/resource.h"
#include "testers/queld/rask/rask_line.h"
#include "testers/queld/rask/rask_protocol.h"

namespace {

const DWORD kJoinMs = 3000;
const int kStartStep = 4;
const int kPollLength = 20;  // the Queld14ATKit string, and its status poll
const char kPoll[] = "----.----.----.----.";
const char* const kStrings[] = {"1.2341.2341.2341.234", "56.7856.7856.7856.78", "000.0000.0000.0000.0",
                                "    .    .    .    ."};
const char kError[] = "Err";
const unsigned char kBrightnessMax = 15;
const int kBrightnessAnswer = 1;

CQueldDigitTKit* g_pTest = nullptr;
CDisplayEEPROM g_Model;

const _QUELD_DIGIT_T_DIALOGS& D() { return g_QueldDigitTVariant.sDialogs; }

// The digits the display runs with.
int Digits() { return QueldDigitCount(g_Model.GetCount()); }

class CDigitWorker : public CQueldWorker
{
public:
    int Run() override
    {
        HWND hDlg = static_cast<HWND>(Window());
        if (g_QueldDigitTVariant.bRamp)
            Ramp(hDlg);
        else
            Poll(hDlg);
        return 0;
    }

private:
    void Ramp(HWND hDlg)
    {
        // n times "8", ".", the brightness, 0xFF: at most 16 + 3 bytes.
        unsigned char frame[DISPLAY_COUNT_ZERO_MEANS + 3];
        const int n = Digits() < DISPLAY_COUNT_ZERO_MEANS ? Digits() : DISPLAY_COUNT_ZERO_MEANS;
        memset(frame, '8', static_cast<size_t>(n));
        frame[n] = '.';
        frame[n + 2] = RASK_FRAME_END;
        for (unsigned char b = 0; !Stopped() && g_pTest;
             b = static_cast<unsigned char>(b == kBrightnessMax ? 0 : b + 1))
        {
            frame[n + 1] = b;
            int length = n + 3;
            if (g_pTest->SendCommand(frame, &length, kBrightnessAnswer))
                SetDlgItemInt(hDlg, D().aWorkerValues[0], b, FALSE);
            else
                SetDlgItemTextA(hDlg, D().aWorkerValues[0], kError);
        }
    }

    void Poll(HWND hDlg)
    {
        unsigned char frame[kPollLength + 1];
        unsigned int nResets = 0;
        while (!Stopped() && g_pTest)
        {
            memcpy(frame, kPoll, kPollLength);
            frame[kPollLength] = RASK_FRAME_END;
            int n = kPollLength + 1;
            const unsigned char* a = g_pTest->SendCommand(frame, &n, RASK_STATUS_BYTES);
            RaskShowStatus(hDlg, D().aWorkerValues, a, a ? n : 0, &nResets);
        }
    }
};

CDigitWorker g_Worker;

const _QUELD_TEST_DIALOG& Table()
{
    static const _QUELD_TEST_DIALOG t = {
        D().nTest, IDC_QDT_NEXT, D().nPrevious, kStartStep, g_QueldDigitTVariant.aMessages[QDT_MSG_QUIT],
        nullptr,   kJoinMs};
    return t;
}

}  // namespace

CDigitTestDialog::CDigitTestDialog(void* hParent, void* hModule, CQueldDigitTKit* pTest)
    : CQueldTestDialog(Table(), hParent, hModule, pTest, g_Worker), m_sText(32)
{}

int CDigitTestDialog::OnInitDialog()
{
    if (!m_pTest) return 0;
    unsigned int texts[2 + 2 * 5 + 1] = {IDC_QDT_STRING_LABEL, IDC_QDT_NEXT, D().nPrevious};
    int n = 3;
    for (int i = 0; i < D().nWorkerFields; ++i) texts[n++] = D().aWorkerLabels[i];
    SetTexts(texts, n);
    if (!g_QueldDigitTVariant.bLineFeed)
        ::SendMessageA(static_cast<HWND>(GetDlgItem(IDC_QDT_STRING)), EM_LIMITTEXT, kPollLength, 0);
    // A worker of an earlier dialog has gone before the object changes.
    g_Worker.StopAndJoin(kJoinMs);
    g_pTest = static_cast<CQueldDigitTKit*>(m_pTest);
    RaskEnterNormal(g_pTest, g_Model);
    m_Steps.Reset();
    NextStep();
    return 1;
}

void CDigitTestDialog::EnableWorkerFields(int bEnable)
{
    for (int i = 0; i < D().nWorkerFields; ++i)
    {
        EnableDialogItem(D().aWorkerLabels[i], bEnable);
        EnableDialogItem(D().aWorkerValues[i], bEnable);
    }
    EnableDialogItem(IDC_QDT_STRING_LABEL, !bEnable);
    EnableDialogItem(IDC_QDT_STRING, !bEnable);
}

void CDigitTestDialog::ShowStep(int nStep)
{
    CQueldDigitTKit* pTest = static_cast<CQueldDigitTKit*>(m_pTest);
    switch (nStep)
    {
        case 0:
        case 1: SetDlgItemTextA(IDC_QDT_STRING, kStrings[nStep]); break;
        case 2:
            SetDlgItemTextA(IDC_QDT_STRING, kStrings[2]);
            SetDlgItemTextA(IDC_QDT_NEXT, pTest->Message(QDT_MSG_NEXT));
            break;
        case 3:
            EnableWorkerFields(0);
            SetDlgItemTextA(IDC_QDT_STRING, kStrings[3]);
            SetDlgItemTextA(IDC_QDT_NEXT, pTest->Message(QDT_MSG_COUNTER_TEST));
            break;
        default:
            EnableWorkerFields(1);
            SetDialogItemFocus(IDC_QDT_NEXT);
            SetDlgItemTextA(IDC_QDT_NEXT, pTest->Message(QDT_MSG_END));
            break;
    }
}

// Every change of the test string's field sends it (the step's own too).
void CDigitTestDialog::TextChanged()
{
    void* hField = GetDlgItem(IDC_QDT_STRING);
    const std::string text = QueldFieldText(hField);
    // A character that is no text for the display (0xFF would end a frame)
    // is taken out again; the new change sends the rest.
    std::string clean;
    for (char c : text)
        if (RaskTextCharAllowed(static_cast<unsigned char>(c))) clean += c;
    if (clean != text)
    {
        QueldPutKeptText(hField, clean.c_str());
        return;
    }
    if (!text.empty() && text[0] == '.')
    {
        QueldPutKeptText(hField, text.c_str() + 1);
        return;
    }
    const int limit = g_QueldDigitTVariant.bLineFeed ? Digits() + 1 : kPollLength;
    if (static_cast<int>(text.size()) > limit)
    {
        QueldPutKeptText(hField, text.substr(0, static_cast<size_t>(limit)).c_str());
        return;
    }
    m_sText.InitBuffer(text.c_str());
    for (int i = static_cast<int>(text.size()); i < limit; ++i) m_sText.Append(' ');
    if (g_QueldDigitTVariant.bLineFeed) m_sText.Append('\n');
    static_cast<CQueldDigitTKit*>(m_pTest)->SendCommand(m_sText.GetString(), 0, nullptr);
}

int CDigitTestDialog::OnCommand(unsigned int wParam, long lParam)
{
    if (LOWORD(wParam) == IDC_QDT_STRING)
    {
        if (HIWORD(wParam) != EN_CHANGE) return 0;
        TextChanged();
        return 1;
    }
    return CQueldTestDialog::OnCommand(wParam, lParam);
}
