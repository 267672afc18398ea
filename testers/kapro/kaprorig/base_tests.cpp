#include "testers/kapro/kaprorig/base_tests.h"

#include <cstdio>

#include "testers/frame/frametables.h"
#include "testers/kapro/kaprorig/kaprorig.h"
#include "testers/kapro/kaprorig/kaprorig_res.h"

namespace {

const char kRowReset[] = "-----";

// ---- address switch ----

const unsigned int kAddressTexts[] = {IDC_ADDRESS_TEXT,       IDC_ADDRESS_LABEL0,     IDC_ADDRESS_LABEL0 + 3,
                                      IDC_ADDRESS_LABEL0 + 6, IDC_ADDRESS_LABEL0 + 9, IDC_ADDRESS_LABEL0 + 12,
                                      IDC_ADDRESS_BACK,       IDC_ADDRESS_AGAIN,      IDC_ADDRESS_OK};
const unsigned int kAddressRows[] = {IDC_ADDRESS_VALUE0, IDC_ADDRESS_VALUE0 + 3, IDC_ADDRESS_VALUE0 + 6,
                                     IDC_ADDRESS_VALUE0 + 9, IDC_ADDRESS_VALUE0 + 12};
const int kAddresses[] = {0, 1, 3, 7, 15};

// ---- watchdog ----

const unsigned int kWatchdogTexts[] = {IDC_WATCHDOG_TEXT, IDC_WATCHDOG_LABEL, IDC_WATCHDOG_BACK, IDC_WATCHDOG_AGAIN,
                                       IDC_WATCHDOG_OK};
const unsigned int kWatchdogRows[] = {IDC_WATCHDOG_VALUE};
const unsigned long kWatchdogLimitMs = 5000;
const DWORD kWatchdogStartMs = 300;
const DWORD kEmptyReadPauseMs = 100;
const DWORD kBannerReadPauseMs = 50;

// ---- clock ----

const unsigned int kRTCTexts[] = {IDC_RTC_TEXT,         IDC_RTC_RESET_LABEL, IDC_RTC_STATE1_LABEL, IDC_RTC_SET_LABEL,
                                  IDC_RTC_STATE2_LABEL, IDC_RTC_BACK,        IDC_RTC_AGAIN,        IDC_RTC_OK};
const unsigned int kRTCRows[] = {IDC_RTC_STATE1_VALUE, IDC_RTC_STATE2_VALUE, IDC_RTC_RESET_VALUE, IDC_RTC_SET_VALUE};
const unsigned int kReadRTCTexts[] = {IDC_READ_RTC_LABEL, IDC_READ_RTC_AGAIN, IDC_READ_RTC_OK};
const unsigned int kReadRTCRows[] = {IDC_READ_RTC_VALUE};
// What a row shows for a week day outside 0..6.
const char kUnknownDayTest[] = "????";
const char kUnknownDayReading[] = "??";

// ---- LEDs and RAM ----

const unsigned int kOneRowTexts[] = {IDC_ONE_TEXT, IDC_ONE_LABEL, IDC_ONE_BACK, IDC_ONE_AGAIN, IDC_ONE_OK};
const unsigned int kOneRow[] = {IDC_ONE_VALUE};

// The I/O controller's set-up: the first command that fails ends it with
// its code.
struct SetupStep
{
    const char* pCommand;
    const char* pExpected;
    int nCode;
};
const SetupStep kLEDSetup[] = {
    {"W003002<FC\n", nullptr, -2}, {"W003003<99\n", nullptr, -3}, {"W003001<00\n", nullptr, -4},
    {"R003001,01\n", nullptr, -5}, {"W003003<8A\n", nullptr, -6}, {"R003001,01\n", KAPRO_REPLY_LED_IDLE, -7},
};
// The pattern on the LED port (003000) and the wait after each write.
struct PatternStep
{
    const char* pByte;
    DWORD nWaitMs;
};
const PatternStep kLEDPatternStart[] = {{"FF", 1500}};
const PatternStep kLEDPatternBlink[] = {{"AA", 500}, {"55", 500}};
const PatternStep kLEDPatternEnd[] = {{"FF", 1500}, {"00", 0}};
const int kLEDBlinks = 6;

const unsigned long kRAMLimitMs = 8000;

// A dialog of the base tests: KaproRig's caption and state icons.
constexpr _KAPRO_DIALOG BaseDialog(unsigned int nTemplate, const unsigned int* pTexts, int nTexts,
                                   const unsigned int* pRows, int nRows, const char* pReset, unsigned int nBack,
                                   unsigned int nAgain, unsigned int nOk, unsigned char nTarget, int bAutoClose,
                                   int bCloseAsks)
{
    return {nTemplate,
            pTexts,
            nTexts,
            pRows,
            nRows,
            pReset,
            nBack,
            nAgain,
            nOk,
            nTarget,
            bAutoClose,
            bCloseAsks,
            KAPRO_BASE_MODULE,
            KAPRO_FIRST_ICON};
}

// The LED and RAM dialogs: one row, the same controls.
constexpr _KAPRO_DIALOG OneRowDialog(unsigned int nTemplate)
{
    return BaseDialog(nTemplate, kOneRowTexts, FrameCount(kOneRowTexts), kOneRow, FrameCount(kOneRow), kRowReset,
                      IDC_ONE_BACK, IDC_ONE_AGAIN, IDC_ONE_OK, 2, 1, 0);
}

}  // namespace

extern const _KAPRO_DIALOG g_AddressDialog =
    BaseDialog(IDD_KAPRO_ADDRESS, kAddressTexts, FrameCount(kAddressTexts), kAddressRows, FrameCount(kAddressRows),
               kRowReset, IDC_ADDRESS_BACK, IDC_ADDRESS_AGAIN, IDC_ADDRESS_OK, 6, 1, 1);
extern const _KAPRO_DIALOG g_WatchdogDialog =
    BaseDialog(IDD_KAPRO_WATCHDOG, kWatchdogTexts, FrameCount(kWatchdogTexts), kWatchdogRows, FrameCount(kWatchdogRows),
               kRowReset, IDC_WATCHDOG_BACK, IDC_WATCHDOG_AGAIN, IDC_WATCHDOG_OK, 2, 1, 0);
extern const _KAPRO_DIALOG g_RTCDialog =
    BaseDialog(IDD_KAPRO_RTC, kRTCTexts, FrameCount(kRTCTexts), kRTCRows, FrameCount(kRTCRows), "", IDC_RTC_BACK,
               IDC_RTC_AGAIN, IDC_RTC_OK, 5, 0, 0);
extern const _KAPRO_DIALOG g_ReadRTCDialog =
    BaseDialog(IDD_KAPRO_READ_RTC, kReadRTCTexts, FrameCount(kReadRTCTexts), kReadRTCRows, FrameCount(kReadRTCRows), "",
               0, IDC_READ_RTC_AGAIN, IDC_READ_RTC_OK, 0, 0, 0);
extern const _KAPRO_DIALOG g_LEDDialog = OneRowDialog(IDD_KAPRO_LED);
extern const _KAPRO_DIALOG g_RAMDialog = OneRowDialog(IDD_KAPRO_RAM);

// ---------------------------------------------------------------- address

void CAddressThread::RunSteps()
{
    for (int row = 0; row < FrameCount(kAddresses); ++row)
    {
        const unsigned int value = kAddressRows[row];
        const unsigned int icon = value + 1;
        // Read until the switch shows the row's address.
        for (;;)
        {
            const int r = ScanReply(KAPRO_CMD_READ_SWITCH, nullptr);
            if (r <= 0)
            {
                RowFailed(value, icon, KAPRO_MSG_ERROR, r);
                break;
            }
            int s = 0;
            // A reply of another form ends the row as failed, as it stands.
            if (!KaproReadSwitch(Reply(), &s)) break;
            if (s == kAddresses[row])
            {
                RowPassed(value, icon);
                break;
            }
            SetRowNumber(value, KAPRO_MSG_CURRENT_ADDRESS, s);
            SetState(icon, KAPRO_STATE_RUNNING);
            // The operator gave up waiting (the close box, answered Yes).
            if (IsBreak())
            {
                SetState(icon, KAPRO_STATE_FAILED);
                break;
            }
        }
    }
}

// ---------------------------------------------------------------- watchdog

int CWatchdogThread::Sequence()
{
    if (ScanReply(KAPRO_CMD_WATCHDOG_ROUTINE, nullptr, kWatchdogLimitMs) <= 0) return -1;
    Tester()->Send(KAPRO_CMD_WATCHDOG_START);
    Sleep(kWatchdogStartMs);
    m_Banner.Clear();
    const DWORD start = GetTickCount();
    unsigned char* buffer = m_Scanner.ReceiveBuffer();
    while (GetTickCount() - start < kWatchdogLimitMs)
    {
        // The banner is raw text, not a reply frame.
        const int n = Query(nullptr, 0, buffer, KAPRO_RECEIVE_SIZE, 1);
        if (n <= 0)
        {
            Sleep(kEmptyReadPauseMs);
            continue;
        }
        m_Banner.Append(buffer, n);
        if (KaproBannerComplete(m_Banner.Text())) return ScanReply(KAPRO_CMD_IDENTIFY, nullptr, kWatchdogLimitMs);
        Sleep(kBannerReadPauseMs);
    }
    return -2;
}

void CWatchdogThread::RunSteps()
{
    SetState(IDC_WATCHDOG_ICON, KAPRO_STATE_RUNNING);
    const int c = Sequence();
    if (c > 0)
        RowPassed(IDC_WATCHDOG_VALUE, IDC_WATCHDOG_ICON);
    else
        RowFailed(IDC_WATCHDOG_VALUE, IDC_WATCHDOG_ICON, KAPRO_MSG_WATCHDOG_ERROR, c);
}

// ---------------------------------------------------------------- clock

int CClockWorker::ReadClock(unsigned int nRow, const char* pUnknownDay)
{
    if (ScanReply(KAPRO_CMD_READ_CLOCK, nullptr) <= 0) return -1;
    _KAPRO_CLOCK clock;
    const int r = KaproReadClock(Reply(), &clock);
    // The unit's whole reply, so that the operator sees what came.
    if (r == KAPRO_CLOCK_NO_DATE)
    {
        SetRowMessage(nRow, KAPRO_MSG_ERROR, "%d", Reply());
        return -2;
    }
    if (r == KAPRO_CLOCK_NO_TIME)
    {
        SetRowMessage(nRow, KAPRO_MSG_TIME_ERROR, "%s", Reply());
        return -2;
    }
    KaproClockText(clock, pUnknownDay, m_sText);
    SetRowText(nRow, m_sText.GetString());
    return 1;
}

void CRTCThread::CallStep(const char* pCommand, unsigned int nRow, unsigned int nIcon, unsigned int nError)
{
    SetState(nIcon, KAPRO_STATE_RUNNING);
    if (ScanReply(pCommand, nullptr) > 0)
        RowPassed(nRow, nIcon);
    else
        RowFailed(nRow, nIcon, nError, -1);  // whatever failed, as the unit has always been told
}

void CRTCThread::ClockStep(unsigned int nRow, unsigned int nIcon)
{
    SetState(nIcon, KAPRO_STATE_RUNNING);
    const int r = ReadClock(nRow, kUnknownDayTest);
    SetState(nIcon, r > 0 ? KAPRO_STATE_PASSED : KAPRO_STATE_FAILED);
    if (r > 0) Pass();
}

void CRTCThread::RunSteps()
{
    // Every step runs, whatever the ones before gave.
    CallStep(KAPRO_CMD_CLOCK_RESET, IDC_RTC_RESET_VALUE, IDC_RTC_RESET_ICON, KAPRO_MSG_RTC_RESET_ERROR);
    ClockStep(IDC_RTC_STATE1_VALUE, IDC_RTC_STATE1_ICON);
    SYSTEMTIME now;
    GetLocalTime(&now);
    const _KAPRO_CLOCK clock = {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, now.wDayOfWeek};
    CDynString command(64);
    KaproClockCommand(clock, command);
    CallStep(command.GetString(), IDC_RTC_SET_VALUE, IDC_RTC_SET_ICON, KAPRO_MSG_RTC_SET_ERROR);
    ClockStep(IDC_RTC_STATE2_VALUE, IDC_RTC_STATE2_ICON);
}

void CReadRTCThread::RunSteps() { ReadClock(IDC_READ_RTC_VALUE, kUnknownDayReading); }

// ---------------------------------------------------------------- LEDs

void CLEDThread::RunSteps()
{
    SetState(IDC_ONE_ICON, KAPRO_STATE_RUNNING);
    SetRowText(IDC_ONE_VALUE, Tester()->GetMessageA(KAPRO_MSG_LEDS));
    for (const SetupStep& step : kLEDSetup)
        if (ScanReply(step.pCommand, step.pExpected) <= 0)
        {
            RowFailed(IDC_ONE_VALUE, IDC_ONE_ICON, KAPRO_MSG_ERROR, step.nCode);
            return;
        }
    Pass();
    // Whether the LEDs lit is the operator's judgement; the writes' replies
    // are not looked at.
    auto play = [this](const PatternStep* steps, int n) {
        for (int i = 0; i < n; ++i)
        {
            char command[16];
            std::snprintf(command, sizeof command, KAPRO_CMD_LED_PATTERN, steps[i].pByte);
            ScanReply(command, nullptr);
            if (steps[i].nWaitMs) Sleep(steps[i].nWaitMs);
        }
    };
    play(kLEDPatternStart, FrameCount(kLEDPatternStart));
    for (int i = 0; i < kLEDBlinks; ++i) play(kLEDPatternBlink, FrameCount(kLEDPatternBlink));
    play(kLEDPatternEnd, FrameCount(kLEDPatternEnd));
    SetState(IDC_ONE_ICON, KAPRO_STATE_PASSED);
}

// ---------------------------------------------------------------- RAM

void CRAMThread::RunSteps()
{
    SetState(IDC_ONE_ICON, KAPRO_STATE_RUNNING);
    const int r = ScanReply(KAPRO_CMD_TEST_RAM, KAPRO_REPLY_RAM_PASSED, kRAMLimitMs);
    if (r > 0)
    {
        RowPassed(IDC_ONE_VALUE, IDC_ONE_ICON);
        return;
    }
    SetRowText(IDC_ONE_VALUE, Tester()->GetMessageA(r == 0 ? KAPRO_MSG_RAM_ERROR : KAPRO_MSG_COMMUNICATION));
    SetState(IDC_ONE_ICON, KAPRO_STATE_FAILED);
}
