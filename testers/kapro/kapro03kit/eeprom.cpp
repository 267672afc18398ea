// The KAPRO-03 EEPROM operations of CKapro03Kit: the Mulbrek download and
// the resumption of the operation that asked for it, the byte protocol with
// Mulbrek, and the four operations of tests 18 to 21.
#include <windows.h>

#include <cstring>

#include "comm/linkhost/commportthread.h"
#include "testers/kapro/kapro03kit/eeprom_dialogs.h"
#include "testers/kapro/kapro03kit/kapro03kit.h"
#include "testers/kapro/monitor/monitor_text.h"
#include "testers/frame/frametext.h"
#include "testers/helda/common/eeprom_dump.h"
#include "testers/helda/common/helda_texts.h"
#include "window/filedialog/myfiledialog.h"

namespace {

const char kLoading[] = "Nahrání mulbrek.s24 (pro ovládání USB EEPROM)";
const char kLoadFailed[] = "chyba (%d) nahrání mulbrek";
const char kLoaded[] = "mulbrek byl úspěšně nahrán";
const char kCheckPassed[] = "kontrola byla úspěšně dokončena";
const char kCheckBroken[] = "přerušeno uživatelem (obsah EEPROM není paltný)";
const char kSaveBroken[] = "přerušeno uživatelem";
const char kSaveNoFile[] = "nepodařilo se vytvořit soubor";
const char kSaveNoRead[] = "nepodařilo se vyčíst EEPROM";
const char kSaved[] = "obsah EEPROM byl úspěšně uložen do souboru";
// The clearing asks and breaks off as HELDA's does; the question adds the
// reminder of the write enable.
const char kClearQuestion[] = HELDA_CLEAR_QUESTION "\n\n(Nezapomeň povolit zápis do EEPROM!)";
const char kClearBroken[] = HELDA_USER_BREAK;
const char kCleared[] = "mazání EEPROM bylo dokončeno";
const char kClearFailed[] = "mazání EEPROM nebylo dokončeno";
const char kCaption[] = "KAPRO-03";

// "SUD\n" first, no "SUE\n", pages judged, no end command, Mulbrek at 710000.
const _KAPRO_LOAD_STEPS kMulbrekLoad = {"SUD\n", 1, nullptr, "G:710000\n"};

enum
{
    MSG_CHECK_TITLE = 149,
    MSG_SAVE_TITLE = 152,
    MSG_CLEAR_TITLE = 154,
};

// Polls of the acknowledgement wait and of the reads (the unit's pace).
const int kShortPolls = 6;
const int kLongPolls = 401;
const DWORD kAckSleepMs = 300;
const DWORD kDrainSleepMs = 100;
// A line still sending after this many polls of the drain (some 5 s at least,
// 25 KiB at most) is not one Mulbrek answers on: the read ends unanswered.
const int kDrainPolls = 50;
const DWORD kReadFirstMs = 250;
const DWORD kReadEmptySleepMs = 200;
const int kReadEmptyPolls = 10;
const DWORD kWriteSleepMs = 300;
const DWORD kLoadSleepMs = 1000;
const DWORD kClearSleepMs = 350;

int IsMarker(void* pData) { return pData == KAPRO03_RESUME_MARKER; }

}  // namespace

// ---- the download thread ----

CEEPROMThread::CEEPROMThread() : m_nState(STATE_IDLE), m_sText(128), m_sPath(260) {}

CEEPROMThread::~CEEPROMThread() = default;

int CEEPROMThread::Query(const unsigned char* pCommand, int nLength, unsigned char* pAnswer, int nMax, int nRead)
{
    return static_cast<CKaproRig*>(m_pParam3)->Query(pCommand, nLength, pAnswer, nMax, nRead);
}

unsigned long CEEPROMThread::TickCount() { return GetTickCount(); }

void CEEPROMThread::Pause(unsigned long nMs) { Sleep(nMs); }

int CEEPROMThread::Download()
{
    // The file is checked whole first; refused and unanswered pages end the
    // download (-20, -30) as the programming tool's does.
    return KaproDownload(kMulbrekLoad, m_Scanner, *this, m_Page, m_sPath.GetString(), nullptr, nullptr);
}

int CEEPROMThread::Run()
{
    HWND hWnd = static_cast<HWND>(m_pParam2);
    CKapro03Kit* pKit = static_cast<CKapro03Kit*>(m_pParam3);
    if (!hWnd) return -1;
    if (!m_pParam1 || !pKit) return -2;
    CKaproRig::SetBusyThread(GetCurrentThreadId());
    m_nState = STATE_LOADING;
    const int r = Download();
    int result = r;
    if (r <= 0)
    {
        KaproReplaceNumber(m_sText, kLoadFailed, r);
        pKit->SendTestResult(hWnd, nullptr, m_sText.GetString(), 1, RESULT_ERROR, 0);
        m_nState = STATE_IDLE;
    }
    else
    {
        pKit->SendTestResult(hWnd, nullptr, kLoaded, 1, RESULT_SUCCESS, 0);
        m_nState = STATE_LOADED;
        result = pKit->Test(static_cast<unsigned int>(reinterpret_cast<UINT_PTR>(m_pParam4)), hWnd, KAPRO03_RESUME_MODE,
                            KAPRO03_RESUME_MARKER);
    }
    CKaproRig::SetBusyThread(0);
    return result;
}

// ---- CKapro03Kit: the download and the byte protocol ----

int CKapro03Kit::LoadMulbrek(void* hWnd, unsigned int nTest)
{
    if (m_EEPROMThread.IsRunning())
    {
        SendBusyLine(hWnd);
        return 1;
    }
    SendTestResult(hWnd, kLoading, nullptr, 1, RESULT_INFO, 0);
    CDynString path(260);
    m_EEPROMThread.SetImage(ImagePath(KAPRO03_MULBREK_KEY, KAPRO03_MULBREK_FILE, path));
    m_EEPROMThread.SetParam(m_pPortThread, hWnd, this, reinterpret_cast<void*>(static_cast<UINT_PTR>(nTest)));
    HMODULE hSelf = nullptr;
    if (GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCSTR>(&IsMarker), &hSelf))
        m_EEPROMThread.HoldModuleWhileRunning(hSelf);
    if (!m_EEPROMThread.StartThread(0))
    {
        m_EEPROMThread.HoldModuleWhileRunning(nullptr);
        if (hSelf) FreeLibrary(hSelf);
        return 1;
    }
    Sleep(kLoadSleepMs);
    return 1;
}

int CKapro03Kit::Poll(unsigned char* pInto, int nMax)
{
    if (!m_pPortThread) return -1;
    return m_pPortThread->Query(nullptr, 0, pInto, nMax, 1);
}

int CKapro03Kit::RawSend(const unsigned char* p, int n)
{
    if (!m_pPortThread) return -1;
    return m_pPortThread->Query(const_cast<unsigned char*>(p), n, nullptr, 0, 0);
}

unsigned char* CKapro03Kit::WaitForACK(int* pNext, int* pCount, int bShortWait)
{
    const int polls = bShortWait ? kShortPolls : kLongPolls;
    for (int i = 0; i < polls; ++i)
    {
        const int n = Poll(m_byAnswer, sizeof m_byAnswer);
        if (n <= 0)
        {
            Sleep(kAckSleepMs);
            continue;
        }
        int next = 0;
        const int r = MulbrekScanAck(m_byAnswer, n, &next);
        if (r < 0) return nullptr;
        if (r > 0)
        {
            if (pNext) *pNext = next;
            if (pCount) *pCount = n;
            return m_byAnswer + next;
        }
    }
    return nullptr;
}

unsigned char* CKapro03Kit::ReadEEPROMData(int nStart, int nCount)
{
    unsigned char request[3];
    if (!MulbrekReadRequest(nStart, nCount, request)) return nullptr;
    // Empty the line: two empty polls in a row, within kDrainPolls.
    int empty = 0;
    for (int polls = 0; empty < 2; ++polls)
    {
        if (polls == kDrainPolls) return nullptr;
        if (Poll(m_byAnswer, sizeof m_byAnswer) > 0)
            empty = 0;
        else
            ++empty;
        Sleep(kDrainSleepMs);
    }
    std::memset(m_byAnswer, 0, sizeof m_byAnswer);
    RawSend(request, 3);
    Sleep(kReadFirstMs);
    int next = 0, count = 0;
    if (!WaitForACK(&next, &count, 0)) return nullptr;
    CMulbrekRead read(m_byReadImage, nCount);
    if (read.Add(m_byAnswer + next, count - next)) return m_byReadImage;
    // Each poll takes the whole answer buffer: a read beyond it would be
    // lost whole, not cut.
    for (empty = 0; empty < kReadEmptyPolls;)
    {
        const int n = Poll(m_byAnswer, sizeof m_byAnswer);
        if (n <= 0)
        {
            ++empty;
            Sleep(kReadEmptySleepMs);
            continue;
        }
        empty = 0;
        if (read.Add(m_byAnswer, n)) return m_byReadImage;
    }
    return nullptr;
}

int CKapro03Kit::Write2EEPROM()
{
    const unsigned char request[3] = {MULBREK_WRITE, 0x00, 0x00};
    RawSend(request, 3);
    if (!WaitForACK(nullptr, nullptr, 1)) return 0;
    RawSend(m_byWriteImage, sizeof m_byWriteImage);
    Sleep(kWriteSleepMs);
    return WaitForACK(nullptr, nullptr, 0) ? 1 : 0;
}

int CKapro03Kit::WriteEEPROM()
{
    std::memset(m_byWriteImage, ' ', sizeof m_byWriteImage);
    CalcFTDI_CRC(m_sKAPRO, 1);
    std::memcpy(m_byWriteImage, m_sKAPRO, sizeof m_sKAPRO);
    m_EEPROMCache.RecalcCRC();
    std::memcpy(m_byWriteImage + KAPRO03_DESCRIPTION, m_EEPROMCache.GetEEPROMCacheFrom(0, 1), CEEPROMCache::HALF_SIZE);
    return Write2EEPROM();
}

int CKapro03Kit::WriteEEPROM(void* hWnd, int bFirstWrite, unsigned short)
{
    CEEPROMWriteDialog dialog(hWnd, Module(), this, bFirstWrite);
    dialog.ShowModalDialog();
    return 1;
}

int CKapro03Kit::ResetCacheEEPROM()
{
    CEEPROMCache& c = m_EEPROMCache;
    for (int i = 0; i < CEEPROMCache::HALF_SIZE; ++i)
    {
        c.WriteCacheByte(static_cast<unsigned char>(i), ' ', 1);
        c.WriteCacheByte(static_cast<unsigned char>(i), ' ', 0);
    }
    int r = c.WriteCacheNumber(0, 2, 126);
    r = r && c.WriteCacheNumber(2, 1, 128) && c.WriteCacheNumber(3, 1, 4);
    r = r && c.WriteEEPROMCacheParam(3, "Marhold Bretov", 1) && c.WriteEEPROMCacheParam(5, "", 1);
    r = r && c.WriteCacheText(56, 36, "", 1);  // the serial number's CR LF at 90, 91
    r = r && c.WriteEEPROMCacheParam(12, "", 1) && c.WriteCacheNumber(122, 1, 1) && c.WriteCacheNumber(123, 1, 0);
    r = r && c.WriteCacheNumber(126, 2, 0);
    r = r && c.WriteCacheNumber(128, 2, 126) && c.WriteCacheNumber(130, 1, 129) && c.WriteCacheNumber(131, 1, 0);
    r = r && c.WriteCacheNumber(132, 28, 0) && c.WriteCacheNumber(254, 2, 0);
    // The alternative part: zero lengths, versions and CRCs, four strings.
    r = r && c.WriteCacheNumber(256, 4, 0) && c.WriteCacheNumber(256 + 126, 2, 0);
    for (unsigned char p = 25; p <= 28; ++p) r = r && c.WriteEEPROMCacheParam(p, "", 1);
    r = r && c.WriteCacheNumber(256 + 128, 4, 0) && c.WriteCacheNumber(256 + 254, 2, 0);
    return r;
}

// ---- the four operations and the full test ----

int CKapro03Kit::CheckEEPROM(void* hWnd, unsigned short, int, void* pData)
{
    if (!IsMarker(pData)) return LoadMulbrek(hWnd, KAPRO_TEST_CHECK_EEPROM);
    SendTestResult(hWnd, GetMessageA(MSG_CHECK_TITLE), nullptr, 1, RESULT_INFO, 0);
    CEEPROMCheckDialog dialog(hWnd, Module());
    dialog.SetTester(this);
    if (dialog.ShowModalDialog() == 1)
    {
        SendTestResult(hWnd, nullptr, kCheckPassed, 1, RESULT_SUCCESS, 0);
        return 1;
    }
    SendTestResult(hWnd, nullptr, kCheckBroken, 1, RESULT_ERROR, 0);
    return 2;
}

int CKapro03Kit::ShowEEPROM(void* hWnd, unsigned short, int, void* pData)
{
    if (!IsMarker(pData)) return LoadMulbrek(hWnd, KAPRO_TEST_SHOW_EEPROM);
    CEEPROMDataDialog dialog(hWnd, Module());
    dialog.SetTester(this);
    dialog.ShowModalDialog();
    return 1;
}

int CKapro03Kit::SaveEEPROM(void* hWnd, unsigned short, int, void* pData)
{
    if (!IsMarker(pData)) return LoadMulbrek(hWnd, KAPRO_TEST_SAVE_EEPROM);
    SendTestResult(hWnd, GetMessageA(MSG_SAVE_TITLE), nullptr, 1, RESULT_INFO, 0);
    CMyFileDialog file(hWnd, 1, -1, nullptr);
    static const char kFilter[] = "Text files\0*.txt\0";
    file.SetFilter(kFilter, 1);
    file.SetDefaultExt("txt");
    if (file.ShowModalDialog() != 1)
    {
        SendTestResult(hWnd, nullptr, kSaveBroken, 1, RESULT_ERROR, 0);
        return 1;
    }
    // Read first: a failed read must not leave an empty file where a dump
    // was.
    if (!ReadEEPROMData(0, KAPRO03_EEPROM_WORDS))
    {
        SendTestResult(hWnd, nullptr, kSaveNoRead, 1, RESULT_ERROR, 0);
        return -2;
    }
    char dump[EEPROM_DUMP_BODY + 64];
    const size_t n = KaproEEPROMDump(m_byReadImage, GetModuleName(), dump, sizeof dump);
    HANDLE h =
        CreateFileA(file.GetFileName(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
    {
        SendTestResult(hWnd, nullptr, kSaveNoFile, 1, RESULT_ERROR, 0);
        return -1;
    }
    DWORD written = 0;
    const BOOL ok = n > 0 && WriteFile(h, dump, static_cast<DWORD>(n), &written, nullptr) && written == n;
    CloseHandle(h);
    if (!ok)
    {
        DeleteFileA(file.GetFileName());
        SendTestResult(hWnd, nullptr, kSaveNoFile, 1, RESULT_ERROR, 0);
        return -1;
    }
    SendTestResult(hWnd, nullptr, kSaved, 1, RESULT_SUCCESS, 0);
    return 1;
}

int CKapro03Kit::ClearEEPROM(void* hWnd, unsigned short, int, void* pData)
{
    if (!IsMarker(pData)) return LoadMulbrek(hWnd, KAPRO_TEST_CLEAR_EEPROM);
    SendTestResult(hWnd, GetMessageA(MSG_CLEAR_TITLE), nullptr, 1, RESULT_INFO, 0);
    Sleep(kClearSleepMs);
    if (MessageBoxA(static_cast<HWND>(hWnd), kClearQuestion, kCaption, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
    {
        SendTestResult(hWnd, nullptr, kClearBroken, 1, RESULT_ERROR, 0);
        return 1;
    }
    // The USB chip's configuration goes as well.
    std::memset(m_byWriteImage, '0', sizeof m_byWriteImage);
    if (Write2EEPROM())
        SendTestResult(hWnd, nullptr, kCleared, 1, RESULT_SUCCESS, 0);
    else
        SendTestResult(hWnd, nullptr, kClearFailed, 1, RESULT_ERROR, 0);
    return 1;
}

int CKapro03Kit::AutoTest(void* hWnd, unsigned short wTestMode, void* pData)
{
    if (!IsMarker(pData))
    {
        FrameSubstitute(m_sValue, GetMessageA(KAPRO_MSG_FULL_TEST), GetModuleName());
        SendTestResult(hWnd, m_sValue.GetString(), nullptr, 1, RESULT_INFO, 0);
        return LoadMulbrek(hWnd, KAPRO_TEST_FULL);
    }
    return RunFullTest(hWnd, wTestMode, pData);
}

int CKapro03Kit::RunFullTest(void* hWnd, unsigned short wTestMode, void* pData)
{
    const int kSteps = 13;
    const unsigned short kAllPassed = 0x1FFF;
    const char kSkipType[] = "TQ6384.5";
    unsigned short passed = 0;
    for (int step = 0; step < kSteps;)
    {
        int r = 1;
        const int mbusSkipped = (step == 4 || step == 5) && IsType(kSkipType);
        switch (step)
        {
            case 0:
                r = CheckEEPROM(hWnd, wTestMode, 0, pData);
                {
                    const char* product = GetProductName(hWnd, nullptr, KAPRO_TEST_INFO);
                    if (!product || _stricmp(product, "notest") != 0) return 0;
                }
                break;
            case 1: r = RAMTest(hWnd, wTestMode, 0); break;
            case 2: r = WatchdogTest(hWnd, wTestMode, 1); break;
            case 3: r = Transfer232Test(hWnd, wTestMode, 1); break;
            case 4: r = mbusSkipped ? 1 : PowerMBusTest(hWnd, wTestMode, 1); break;
            case 5: r = mbusSkipped ? 1 : TransferMBusTest(hWnd, wTestMode, 1); break;
            case 6: r = BipolarIOTest(hWnd, wTestMode, 1); break;
            case 7: r = AlternateIOTest(hWnd, wTestMode, 1); break;
            case 8: r = LEDTest(hWnd, wTestMode, 1); break;
            case 9: r = AddressTest(hWnd, wTestMode, 1); break;
            case 10: r = RTCTest(hWnd, wTestMode, 1); break;
            case 11: r = USBTest(hWnd, wTestMode, 1); break;
            default: r = EthernetTest(hWnd, wTestMode, 1, 0); break;
        }
        if (r <= 0 || r == KAPRO_USER_BREAK) return r;
        const unsigned short bit = static_cast<unsigned short>(1u << step);
        if (r == KAPRO_BACK)
        {
            if (step == 0)
                ++step;
            else if (step == 6)
                step = IsType(kSkipType) ? 3 : 5;
            else
                --step;
            continue;
        }
        if (r == KAPRO_PASSED) passed = static_cast<unsigned short>(passed | bit);
        if (r == KAPRO_FAILED) passed = static_cast<unsigned short>(passed & ~bit);
        ++step;
    }
    if (passed == kAllPassed)
        SendTestResult(hWnd, nullptr, GetMessageA(KAPRO_MSG_FULL_PASSED), 1, RESULT_SUCCESS, 0);
    else
        SendTestResult(hWnd, nullptr, GetMessageA(KAPRO_MSG_FULL_FAILED), 1, RESULT_ERROR, 0);
    return 1;
}
