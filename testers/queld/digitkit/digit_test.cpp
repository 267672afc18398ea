// The digit display test and its workers: see digit_dialogs.h.
//
// The worker, the test object it sends through and the model of the
// display are library-wide; the worker builds its commands in a buffer of
// its own, and the step machine stops and joins it (its current command and
// the ramp's two closing ones, each at most the answer limit of 1500 ms)
// before the dialog sends the point pattern, goes, or starts another.
#include <windows.h>

#include <cstring>

#include <string>

#include "testers/queld/common/queld_field.h"
#include "testers/queld/digitkit/digit_dialogs.h"
#include "testers/queld/digitkit/digit_kit.h"
#include "testers/serialascii/ascii_protocol.h"

namespace {

const DWORD kJoinMs = 6000;
const DWORD kPauseMs = 250;
const int kStartStep = 4;
const char* const kStrings[] = {"1234123412341234", "5678567856785678", "0000000000000000",
                                " . . . . . . . . . . . . . . . ."};
const char kError[] = "Err";
const int kLevels = 16;
const char kEndLevel = 'A';  // brightness 10 once the ramp has ended

CQueldDigitKit* g_pTest = nullptr;
CDisplayEEPROM g_Model;

const _QUELD_DIGIT_TEST_IDS& Ids() { return g_QueldDigitVariant.sTest; }

int Digits() { return g_Model.GetCount(); }
int Address() { return g_Model.GetAddress(); }
int Checksum() { return (g_Model.GetConfig() & DISPLAY_CONFIG_CHECKSUM) ? 1 : 0; }

// Sends a built command with the display's checksum: the answer up to CR,
// or nothing (bWait 0).
const char* Send(CDynString& sCommand, int bWait)
{
    g_pTest->AppendCRC(&sCommand, Checksum());
    return g_pTest->SendCommand(sCommand.GetString(), bWait, bWait ? ASCII_CR_TEXT : nullptr);
}

class CDigitWorker : public CQueldWorker
{
public:
    CDigitWorker() : m_sCommand(32) {}

    int Run() override
    {
        HWND hDlg = static_cast<HWND>(Window());
        if (!g_pTest) return 0;
        if (g_QueldDigitVariant.bBrightness)
            Ramp(hDlg);
        else
            Poll(hDlg);
        return 0;
    }

private:
    void ShowAll(const char* pPair)
    {
        CDynString text(40);
        QueldRepeat(text, pPair, Digits());
        QueldDigitCommand(m_sCommand, Address(), 'T', text.GetString());
        Send(m_sCommand, 1);
    }
    const char* Brightness(char h)
    {
        const char body[2] = {h, 0};
        QueldDigitCommand(m_sCommand, Address(), 'J', body);
        return Send(m_sCommand, 1);
    }

    void Ramp(HWND hDlg)
    {
        static const char kHex[] = "0123456789ABCDEF";
        ShowAll("8.");
        for (int v = 0; !Stopped(); v = (v + 1) % kLevels)
        {
            if (Brightness(kHex[v]))
                SetDlgItemInt(hDlg, Ids().aValues[0], static_cast<unsigned>(v), FALSE);
            else
                SetDlgItemTextA(hDlg, Ids().aValues[0], kError);
        }
        ShowAll(" .");
        Brightness(kEndLevel);
    }

    // No answer: polled again at once.
    void Poll(HWND hDlg)
    {
        CQueldStatusFields fields;
        while (!Stopped())
        {
            QueldDigitCommand(m_sCommand, Address(), 'I', "");
            QueldShowStatus(hDlg, Ids().aValues, fields, Send(m_sCommand, 1));
        }
    }

    CDynString m_sCommand;
};

CDigitWorker g_Worker;

const _QUELD_TEST_DIALOG& Table()
{
    static const _QUELD_TEST_DIALOG t = {
        g_QueldDigitVariant.aDialogs[QD_DLG_TEST],  Ids().nNext, Ids().nPrevious, kStartStep,
        g_QueldDigitVariant.aMessages[QD_MSG_QUIT], nullptr,     kJoinMs};
    return t;
}

}  // namespace

CDigitTestDialog::CDigitTestDialog(void* hParent, void* hModule, CQueldDigitKit* pTest)
    : CQueldTestDialog(Table(), hParent, hModule, pTest, g_Worker), m_sCommand(40)
{}

int CDigitTestDialog::OnInitDialog()
{
    if (!m_pTest) return 0;
    unsigned int texts[3 + QD_WORKER_FIELDS] = {Ids().nStringLabel, Ids().nNext, Ids().nPrevious};
    int n = 3;
    for (int i = 0; i < Ids().nFields; ++i) texts[n++] = Ids().aLabels[i];
    SetTexts(texts, n);
    // A worker of an earlier dialog has gone before the object changes.
    g_Worker.StopAndJoin(kJoinMs);
    g_pTest = static_cast<CQueldDigitKit*>(m_pTest);
    Sleep(kPauseMs);
    const int wait = g_QueldDigitVariant.bWaitLeave;
    g_pTest->SendCommand(ASCII_LEAVE, wait, wait ? ASCII_CR_TEXT : nullptr);
    Sleep(kPauseMs);
    m_Steps.Reset();
    g_Model.Reset(0);
    if (g_Model.SaveEEPROM(g_pTest->GetEEPROM()))
    {
        g_Model.Parse();
        g_pTest->SetPortA(g_Model.GetSpeed(), g_Model.GetConfig());
    }
    NextStep();
    return 1;
}

void CDigitTestDialog::EnableWorkerFields(int bEnable)
{
    for (int i = 0; i < Ids().nFields; ++i)
    {
        EnableDialogItem(Ids().aLabels[i], bEnable);
        EnableDialogItem(Ids().aValues[i], bEnable);
    }
    EnableDialogItem(Ids().nStringLabel, !bEnable);
    EnableDialogItem(Ids().nString, !bEnable);
}

void CDigitTestDialog::ShowStep(int nStep)
{
    CQueldDigitKit* pTest = static_cast<CQueldDigitKit*>(m_pTest);
    switch (nStep)
    {
        case 0:
        case 1: SetDlgItemTextA(Ids().nString, kStrings[nStep]); break;
        case 2:
            SetDlgItemTextA(Ids().nString, kStrings[2]);
            SetDlgItemTextA(Ids().nNext, pTest->Message(QD_MSG_NEXT));
            break;
        case 3:
            EnableWorkerFields(0);
            SetDlgItemTextA(Ids().nString, kStrings[3]);
            SetDlgItemTextA(Ids().nNext, pTest->Message(QD_MSG_LAST_TEST));
            break;
        default:
            EnableWorkerFields(1);
            SetDialogItemFocus(Ids().nNext);
            SetDlgItemTextA(Ids().nNext, pTest->Message(QD_MSG_END));
            break;
    }
}

// Every change of the test string's field sends it (the step's own too);
// a change that the fitting makes sends the fitted text.
void CDigitTestDialog::SendTestString()
{
    void* hField = GetDlgItem(Ids().nString);
    std::string text = QueldFieldText(hField);
    // A character that would end the command or start another is taken out
    // again; the new change sends the rest.
    if (QueldStripText(&text[0]))
    {
        QueldPutKeptText(hField, text.c_str());  // up to the text's new end
        return;
    }
    if (QueldDigitLeadingPoint(text.c_str()))
    {
        QueldPutKeptText(hField, text.c_str() + 1);
        return;
    }
    const int kept = QueldFitDigits(text.c_str(), Digits());
    if (static_cast<int>(text.size()) > kept)
    {
        QueldPutKeptText(hField, text.substr(0, static_cast<size_t>(kept)).c_str());
        return;
    }
    QueldShowText(m_sCommand, Address(), Digits(), text.c_str());
    Send(m_sCommand, 0);
}

int CDigitTestDialog::OnCommand(unsigned int wParam, long lParam)
{
    if (LOWORD(wParam) == Ids().nString)
    {
        if (HIWORD(wParam) != EN_CHANGE) return 0;
        SendTestString();
        return 1;
    }
    return CQueldTestDialog::OnCommand(wParam, lParam);
}
