#include "testers/kapro/kits/transfer.h"

#include <cstdio>

#include "testers/kapro/kaprorig/kaprorig.h"

// The rates in the order the tests run them.  300 Bd is beyond the BIOS's
// divider: the channels open at 1200 Bd, and the writes at 000052 and
// 000056 slow them down.
const _KAPRO_RATE g_KaproRates[KAPRO_RATE_COUNT] = {
    {3, "000004B0", 1, 450}, {6, "00000258", 0, 250}, {1, "000004B0", 0, 150}, {2, "00000960", 0, 100},
    {4, "000012C0", 0, 80},  {9, "00002580", 0, 40},  {19, "00004B00", 0, 20}, {38, "00009600", 0, 10},
    {76, "00012C00", 0, 8},  {153, "00025800", 0, 4},
};

const unsigned int g_KaproTransferTexts[25] = {
    KAPRO_TRANSFER_TEXT,       KAPRO_TRANSFER_LABEL0,      KAPRO_TRANSFER_LABEL0 + 1,  KAPRO_TRANSFER_LABEL0 + 2,
    KAPRO_TRANSFER_LABEL0 + 3, KAPRO_TRANSFER_LABEL0 + 4,  KAPRO_TRANSFER_LABEL0 + 5,  KAPRO_TRANSFER_LABEL0 + 6,
    KAPRO_TRANSFER_LABEL0 + 7, KAPRO_TRANSFER_LABEL0 + 8,  KAPRO_TRANSFER_LABEL0 + 9,  KAPRO_TRANSFER_LABEL0 + 10,
    KAPRO_TRANSFER_LABEL0 + 11, KAPRO_TRANSFER_LABEL0 + 12, KAPRO_TRANSFER_LABEL0 + 13, KAPRO_TRANSFER_LABEL0 + 14,
    KAPRO_TRANSFER_LABEL0 + 15, KAPRO_TRANSFER_LABEL0 + 16, KAPRO_TRANSFER_LABEL0 + 17, KAPRO_TRANSFER_LABEL0 + 18,
    KAPRO_TRANSFER_LABEL0 + 19, KAPRO_TRANSFER_BACK,        KAPRO_TRANSFER_AGAIN,       KAPRO_TRANSFER_LOOP,
    KAPRO_TRANSFER_OK,
};
const _KAPRO_LOOP g_KaproTransferLoop = {KAPRO_TRANSFER_LOOP, KAPRO_TRANSFER_STOP};

namespace {

// Every BIOS routine answers with "0000" in its reply when it has done its
// work.
const char kBiosOk[] = "0000";

const char* const kCounterCommands[] = {
    "G00000002:FF00F0\n",
    "G00000002,00000000,00000000:FF00F8\n",
    "G00000002,000000D0:FF00FC\n",
};

// The port opening after the two rate-dependent calls (and their writes):
// the commands from the seventh on.
const char* const kOpenTail[] = {
    "G00000001,00000000,00000000:FF0074\n", "G00000002,00000000,00000000:FF0074\n",
    "G00000001,00000000,00000000:FF0078\n", "G00000002,00000000,00000000:FF0078\n",
    "G00000001,00000005:FF006C\n",          "G00000002,00000005:FF006C\n",
    "G00000001,00000004:FF0070\n",          "G00000002,00000004:FF0070\n",
};
const int kOpenTailFirstCode = -7;

const char kWriteSend[] = "W700000<1234567890\n";
const char kClearReceive[] = "W700010<0000000000\n";
const char kReadBack[] = "R700010,05\n";
const char kSentBytes[] = "1234567890";
const int kReadBackSilent = -10;

// The supply switching; the first write and the expected state differ.
const char kPowerOnFirst[] = "W00000D<FF\n";
const char kPowerOffFirst[] = "W00000D<7F\n";
const char* const kPowerMiddle[] = {"W000011<07\n", "W000010<87\n"};
const char* const kPowerTail[] = {"W000010<07\n", "W000011<07\n", "W00000D<FF\n", "W700000<F00DCFDB7E0E\n"};
const char kPowerRoutine[] = "G:700000\n";
const char kPowerIsOn[] = "00700001";
const char kPowerIsOff[] = "00700000";
const DWORD kPowerWaitMs = 300;

// The M-Bus run's rates, the rate of its converter check and the pause
// after each of the two openings before the check.
const int kMBusRates = 6;
const int kSlowestCode = 3;
const int kCheckCode = 76;
const DWORD kMBusPauseMs = 100;

// Message offsets from the kit's first transfer message.
enum
{
    MSG_COUNTER = 0,
    MSG_CANNOT_CONTINUE = 1,
    MSG_PORT = 2,
    MSG_DIFFERENT = 3,
    MSG_TRANSMIT = 4,
};

// The M-Bus texts, Kapro03Kit's own.
enum
{
    MSG_SWITCH_CONVERTER = 88,
    MSG_POWER_ON_CHECK = 79,
    MSG_POWER_ON_ERROR = 80,
    MSG_POWER_OFF_CHECK = 81,
    MSG_POWER_OFF_ERROR = 82,
};

// The rows of the M-Bus power test.
enum
{
    POWER_ON_VALUE = 32831,
    POWER_OFF_VALUE = 32833,
    POWER_ON_ICON = 32837,
    POWER_OFF_ICON = 32838,
};

const _KAPRO_RATE* FindRate(int nCode)
{
    for (const _KAPRO_RATE& r : g_KaproRates)
        if (r.nCode == nCode) return &r;
    return nullptr;
}

}  // namespace

void CTransferWorker::HandBack()
{
    if (!m_pKit || m_pKit->bFocusOk)
    {
        CKaproLoopWorker::HandBack();
        return;
    }
    const _KAPRO_DIALOG& t = *m_pTable;
    const unsigned int buttons[] = {t.nOk, t.nBack, t.nAgain, m_nLoop};
    for (unsigned int id : buttons)
        if (id) CMyDialog::EnableDialogItem(Window(), id, 1);
}

void CTransferWorker::ShowRow(unsigned int nRow, unsigned int nMessage, long nCode, int nState)
{
    if (!nRow) return;
    SetRowNumber(nRow, nMessage, nCode);
    SetState(nRow + KAPRO_TRANSFER_ICON_OFFSET, nState);
}

int CTransferWorker::InitCounter()
{
    int code = -1;
    for (const char* command : kCounterCommands)
    {
        if (ScanReply(command, kBiosOk) <= 0) return code;
        --code;
    }
    return 1;
}

int CTransferWorker::OpenPorts(const char* pArgument, int bExtra)
{
    char command[48];
    if (ScanReply("G00000001:FF004C\n", kBiosOk) <= 0) return -1;
    if (ScanReply("G00000002:FF004C\n", kBiosOk) <= 0) return -2;
    std::snprintf(command, sizeof command, "G00000001,%s,00000000:FF0050\n", pArgument);
    if (ScanReply(command, kBiosOk) <= 0) return -3;
    if (bExtra && ScanReply("W000052<28\n", nullptr) <= 0) return -4;
    std::snprintf(command, sizeof command, "G00000002,%s,00000000:FF0050\n", pArgument);
    if (ScanReply(command, kBiosOk) <= 0) return -5;
    if (bExtra && ScanReply("W000056<28\n", nullptr) <= 0) return -6;
    int r = 0;
    int code = kOpenTailFirstCode;
    for (const char* tail : kOpenTail)
    {
        r = ScanReply(tail, kBiosOk);
        if (r <= 0) return code;
        --code;
    }
    return r;
}

int CTransferWorker::SetTransferRate(unsigned int nRow1, unsigned int nRow2, int nCode)
{
    const unsigned int rows[] = {nRow1, nRow2};
    for (unsigned int row : rows)
        if (row)
        {
            SetState(row + KAPRO_TRANSFER_ICON_OFFSET, KAPRO_STATE_RUNNING);
            SetRowText(row, "-----");
        }
    const _KAPRO_RATE* rate = FindRate(nCode);
    if (!rate) return 0;
    m_dwStepWait = rate->nWaitMs;
    const int r = OpenPorts(rate->pArgument, rate->bExtra);
    if (r > 0) return 1;
    for (unsigned int row : rows) ShowRow(row, m_pKit->nCounterMessage + MSG_PORT, r, KAPRO_STATE_FAILED);
    return 0;
}

int CTransferWorker::Transfer(int nFrom)
{
    const int to = nFrom == 1 ? 2 : 1;
    char command[48];
    if (ScanReply(kWriteSend, nullptr) <= 0) return -1;
    if (ScanReply(kClearReceive, nullptr) <= 0) return -2;
    std::snprintf(command, sizeof command, "G0000000%d:FF0118\n", to);
    if (ScanReply(command, kBiosOk) <= 0) return -3;
    std::snprintf(command, sizeof command, "G0000000%d,00700010,00000005,FD00:FF0058\n", to);
    if (ScanReply(command, kBiosOk) <= 0) return -4;
    std::snprintf(command, sizeof command, "G0000000%d,00700000,00000005:FF0054\n", nFrom);
    if (ScanReply(command, kBiosOk) <= 0) return -5;
    Sleep(m_dwStepWait);
    const int r = ScanReply(kReadBack, kSentBytes);
    if (r > 0) return 1;
    return r == 0 ? 0 : kReadBackSilent;
}

int CTransferWorker::TestTransfer(unsigned int nRow1, unsigned int nRow2)
{
    int passed = 0;
    const unsigned int rows[] = {nRow1, nRow2};
    for (int i = 0; i < 2; ++i)
    {
        const int r = i == 0 ? Transfer1To2() : Transfer2To1();
        const unsigned int row = rows[i];
        if (r > 0)
        {
            ++passed;
            if (row)
            {
                SetRowText(row, "OK");
                SetState(row + KAPRO_TRANSFER_ICON_OFFSET, KAPRO_STATE_PASSED);
            }
        }
        else if (row)
        {
            SetRowNumber(row, m_pKit->nCounterMessage + (r == 0 ? MSG_DIFFERENT : MSG_TRANSMIT), r);
            SetState(row + KAPRO_TRANSFER_ICON_OFFSET, KAPRO_STATE_FAILED);
        }
    }
    return passed;
}

int CTransferWorker::SwitchPower(int bOn)
{
    if (ScanReply(bOn ? kPowerOnFirst : kPowerOffFirst, nullptr) <= 0) return -1;
    int code = -2;
    for (const char* command : kPowerMiddle)
    {
        if (ScanReply(command, nullptr) <= 0) return code;
        --code;
    }
    Sleep(kPowerWaitMs);
    for (const char* command : kPowerTail)
    {
        if (ScanReply(command, nullptr) <= 0) return code;
        --code;
    }
    Sleep(kPowerWaitMs);
    if (ScanReply(kPowerRoutine, bOn ? kPowerIsOn : kPowerIsOff) <= 0) return code;
    return 1;
}

int CTransferWorker::StartCounter()
{
    const int c = InitCounter();
    if (c > 0) return 1;
    SetRowNumber(KAPRO_TRANSFER_VALUE0, m_pKit->nCounterMessage + MSG_COUNTER, c);
    SetRowText(KAPRO_TRANSFER_VALUE0 + 1, Tester()->GetMessageA(m_pKit->nCounterMessage + MSG_CANNOT_CONTINUE));
    m_nStep = 1;
    return 0;
}

void CTransferWorker::Cycle(int nRates)
{
    do {
        m_nStep = 1;
        for (int k = 0; k < nRates; ++k)
        {
            const unsigned int row = KAPRO_TRANSFER_VALUE0 + 2 * k;
            if (SetTransferRate(row, row + 1, g_KaproRates[k].nCode) == 1) Pass();
            if (TestTransfer(row, row + 1) == 2) Pass();
        }
    } while (m_nCycle == 0);
}

void CTransfer232Thread::RunSteps()
{
    if (StartCounter()) Cycle(KAPRO_RATE_COUNT);
}

void CTransferMBusThread::RunSteps()
{
    if (StartCounter())
    {
        SetTransferRate(KAPRO_TRANSFER_VALUE0, KAPRO_TRANSFER_VALUE0 + 1, kSlowestCode);
        Sleep(kMBusPauseMs);
        const int r = SetTransferRate(KAPRO_TRANSFER_VALUE0, KAPRO_TRANSFER_VALUE0 + 1, kCheckCode);
        Sleep(kMBusPauseMs);
        // A converter that still passes data both ways is not in its M-Bus
        // state yet.
        while (r > 0 && TestTransfer(0, 0) == 2)
            MessageBoxA(Window(), Tester()->GetMessageA(MSG_SWITCH_CONVERTER), m_pKit->pCaption,
                        MB_OK | MB_ICONWARNING);
        PowerOn();
        Cycle(kMBusRates);
    }
    PowerOff();
}

void CPowerMBusThread::PowerStep(int bOn, unsigned int nValue, unsigned int nIcon, unsigned int nError,
                                 unsigned int nCheck)
{
    SetState(nIcon, KAPRO_STATE_RUNNING);
    const int r = SwitchPower(bOn);
    if (r < 1)
    {
        SetRowNumber(nValue, nError, r);
        SetState(nIcon, KAPRO_STATE_FAILED);
        return;
    }
    SetRowText(nValue, "OK");
    SetState(nIcon, KAPRO_STATE_PASSED);
    MessageBoxA(Window(), Tester()->GetMessageA(nCheck), m_pKit->pCaption, MB_OK | MB_ICONINFORMATION);
    Pass();
}

void CPowerMBusThread::RunSteps()
{
    PowerStep(1, POWER_ON_VALUE, POWER_ON_ICON, MSG_POWER_ON_ERROR, MSG_POWER_ON_CHECK);
    // Always tried, so that the test leaves the supply off.
    PowerStep(0, POWER_OFF_VALUE, POWER_OFF_ICON, MSG_POWER_OFF_ERROR, MSG_POWER_OFF_CHECK);
}
