#include "testers/kapro/kits/io_test.h"

#include "testers/kapro/kaprorig/kaprorig.h"

const unsigned int g_KaproIORows[8] = {32841, 32844, 32847, 32850, 32853, 32856, 32859, 32862};
const unsigned int g_KaproIOTexts[13] = {KAPRO_IO_TEXT,  32840,         32843,      32846, 32849,
                                         32852,          32855,         32858,      32861, KAPRO_IO_BACK,
                                         KAPRO_IO_AGAIN, KAPRO_IO_LOOP, KAPRO_IO_OK};
const _KAPRO_LOOP g_KaproIOLoop = {KAPRO_IO_LOOP, KAPRO_IO_STOP};

namespace {

// A preparation command and the code its failure gives; the last one of
// each sequence expects all inputs low.
struct _PREP
{
    const char* pCommand;
    int nCode;
};

const _PREP kBipolar[] = {
    {"W003002<FC\n", -2}, {"W003003<99\n", -3}, {"W003001<00\n", -4},
    {"R003001,01\n", -5}, {"W003003<8A\n", -6}, {"R003001,01\n", -7},
};

const char kAlternateOutputs[] = "W003000<FF";

// These commands go without a line feed, as the unit's firmware takes them.
const _PREP kAlternate[] = {
    {"W003003<88", -1}, {kAlternateOutputs, -2}, {"W003001<FF", -3}, {"W003003<03", -4},  {"W003003<01", -5},
    {"W003001<00", -7}, {"W003001<00", -8},      {"W003001<00", -9}, {"W003003<8A", -10}, {"R003001,01", -11},
};

const char kAllLow[] = "=00";
const char kOutputsOff[] = "W003000<00\n";
const char kOutputsOn[] = "W003000<FF\n";
const char kReadSwitch[] = "R003002,01\n";
const char kReadInputs[] = "R003001,01\n";
// Four reads of 128 bytes give the outputs time to settle.
const char kSettleRead[] = "R700000,80\n";
const int kSettleReads = 4;
const DWORD kSettleMs = 200;

struct _PATTERN
{
    unsigned int nRow;
    const char* pOutput;
    const char* pExpected;
};

const _PATTERN kPatterns[] = {
    {32847, "FF", "=FF"}, {32850, "00", "=00"}, {32853, "01", "=05"},
    {32856, "02", "=A0"}, {32859, "04", "=50"}, {32862, "08", "=0A"},
};

}  // namespace

void CKaproIOWorker::AllOutputsOff() { ScanReply(kOutputsOff, nullptr); }

int CBipolarIOThread::Prepare()
{
    const int last = FrameCount(kBipolar) - 1;
    for (int i = 0; i <= last; ++i)
        if (ScanReply(kBipolar[i].pCommand, i == last ? kAllLow : nullptr) <= 0) return kBipolar[i].nCode;
    return 1;
}

int CAlternateIOThread::Prepare()
{
    const int last = FrameCount(kAlternate) - 1;
    for (int i = 0; i < last; ++i)
    {
        if (kAlternate[i].pCommand == kAlternateOutputs) m_bOutputsTouched = 1;
        if (ScanReply(kAlternate[i].pCommand, nullptr) <= 0) return kAlternate[i].nCode;
    }
    const int r = ScanReply(kAlternate[last].pCommand, kAllLow);
    if (r > 0) return 1;
    return r == 0 ? 0 : kAlternate[last].nCode;
}

int CKaproIOWorker::TestReading(unsigned int nRow)
{
    SetState(nRow + 1, KAPRO_STATE_RUNNING);
    m_bOutputsTouched = 1;
    int r = -1;
    if (ScanReply(kOutputsOff, nullptr) > 0) r = ScanReply(kOutputsOn, nullptr) > 0 ? 0 : -2;
    Sleep(kSettleMs);
    if (r == 0) r = ScanReply(kReadSwitch, nullptr) > 0 ? 1 : -3;
    if (r < 1)
    {
        SetRowNumber(nRow, m_pKit->nDipMessage, r);
        SetState(nRow + 1, KAPRO_STATE_FAILED);
    }
    else
    {
        SetRowText(nRow, "OK");
        SetState(nRow + 1, KAPRO_STATE_PASSED);
    }
    return r;
}

int CKaproIOWorker::PatternStep(unsigned int nRow, const char* pOutput, const char* pExpected)
{
    SetRowText(nRow, "-----");
    SetState(nRow + 1, KAPRO_STATE_RUNNING);
    char command[16] = "W003000<";
    lstrcatA(command, pOutput);
    lstrcatA(command, "\n");
    int r = ScanReply(command, nullptr) > 0 ? 1 : -1;
    for (int i = 0; r == 1 && i < kSettleReads; ++i)
        if (ScanReply(kSettleRead, nullptr) <= 0) r = -2 - i;
    Sleep(kSettleMs);
    if (r == 1)
    {
        r = ScanReply(kReadInputs, pExpected);
        r = r > 0 ? 1 : (r == 0 ? 0 : -6);
    }
    if (r == 1)
    {
        SetRowText(nRow, "OK");
        SetState(nRow + 1, KAPRO_STATE_PASSED);
    }
    else
    {
        SetRowNumber(nRow, KAPRO_MSG_ERROR, r);
        SetState(nRow + 1, KAPRO_STATE_FAILED);
    }
    return r;
}

void CKaproIOWorker::RunSteps()
{
    m_bOutputsTouched = 0;
    SetState(KAPRO_IO_CLEAR_VALUE + 1, KAPRO_STATE_RUNNING);
    const int prepared = Prepare();
    if (prepared > 0)
    {
        SetRowText(KAPRO_IO_CLEAR_VALUE, "OK");
        SetState(KAPRO_IO_CLEAR_VALUE + 1, KAPRO_STATE_PASSED);
    }
    else
    {
        SetRowNumber(KAPRO_IO_CLEAR_VALUE, m_pKit->nClearMessage, prepared);
        SetState(KAPRO_IO_CLEAR_VALUE + 1, KAPRO_STATE_FAILED);
    }
    if (prepared > 0 || GoesOnAfterFailedPreparation())
    {
        if (TestReading(KAPRO_IO_READING_VALUE) > 0) do
            {
                m_nStep = 1;
                for (const _PATTERN& p : kPatterns)
                    if (PatternStep(p.nRow, p.pOutput, p.pExpected) == 1) Pass();
            } while (m_nCycle == 0);
    }
    // The alternate preparation and the test reading switch all outputs on:
    // once either has written them, they go off whichever way the run ends.
    if (m_bOutputsTouched) AllOutputsOff();
}
