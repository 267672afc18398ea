#include "testers/helda/common/kestrion_rig.h"

#include <windows.h>

#include <cstring>

#include "testers/helda/common/db_record.h"
#include "testers/helda/common/eeprom_dialogs.h"
#include "testers/helda/common/eeprom_dump.h"
#include "testers/helda/common/helda_texts.h"
#include "testers/helda/common/kestrion_bus.h"
#include "testers/helda/common/measure_dialogs.h"
#include "testers/helda/common/unit_config.h"
#include "window/filedialog/myfiledialog.h"
#include "window/inifile/myinifile.h"

int CKestrionRig::m_bStart = 0;

namespace {

using namespace kestrion_bus;

const unsigned char kUnit = 1;    // the unit under test
const unsigned char kPage = 128;  // page read
const unsigned char kWritePage = 64;
const unsigned char kClearStep = 16;
const int kPageAttempts = 11;
const int kWriteFailures = 6;
const int kClearFailures = 10;
const int kCountedFailures = 5;  // ZABLE: failures before every further one resets
const char kDefaultPort[] = "COM4";

// The port name handed to the worker must outlive the call that started it.
char g_szPortName[32] = "COM4";

}  // namespace

CKestrionRig::CKestrionRig(void* hInstance, CTesterFrameState& state, const _KESTRION_RIG_TABLE& table,
                           CKestrionCommPortThread* pPortThread)
    : CTesterFrame(hInstance, state), m_pPortThread(pPortThread), m_Comm(kPC), m_nMeasure(0), m_pRig(&table)
{
    m_szProduct[0] = '\0';
    ResetMeasure();
    if (table.nKind == KESTRION_RIG_HELDA) m_nMeasure = 0;
}

CKestrionRig::~CKestrionRig() = default;

char* CKestrionRig::GetModuleName() { return const_cast<char*>(m_pRig->pBaseText); }

// ---- texts: the language file, the library's own texts, the family's ----

const char* CKestrionRig::GetMessageA(unsigned int nID)
{
    const char* p = FindFileMessage(nID);
    if (!p && m_pRig->pOwnTexts) p = FindText(m_pRig->pOwnTexts->pMessages, m_pRig->pOwnTexts->nMessages, nID);
    if (!p) p = FindText(g_HeldaTexts.pMessages, g_HeldaTexts.nMessages, nID);
    return p ? p : "";
}

const char* CKestrionRig::GetDialogName(unsigned int nID)
{
    const char* p = FindFileDialog(nID);
    if (!p && m_pRig->pOwnTexts) p = FindText(m_pRig->pOwnTexts->pDialogs, m_pRig->pOwnTexts->nDialogs, nID);
    if (!p) p = FindText(g_HeldaTexts.pDialogs, g_HeldaTexts.nDialogs, nID);
    return p ? p : "";
}

const char* CKestrionRig::GetDialogControlName(unsigned int nDialog, unsigned int nControl)
{
    const char* p = FindFileControl(nDialog, nControl);
    if (!p && m_pRig->pOwnTexts)
        p = FindControlText(m_pRig->pOwnTexts->pControls, m_pRig->pOwnTexts->nControls, nDialog, nControl);
    if (!p) p = FindControlText(g_HeldaTexts.pControls, g_HeldaTexts.nControls, nDialog, nControl);
    return p ? p : "";
}

void CKestrionRig::ResultLine(void* hWnd, const char* pTitle, const char* pText, unsigned char nColour)
{
    SendTestResult(hWnd, pTitle, pText, 1, nColour, 0);
}

int CKestrionRig::Box(void* hWnd, const char* pText, unsigned int nStyle)
{
    return MessageBoxA(static_cast<HWND>(hWnd), pText, m_pRig->pBaseText, nStyle);
}

void CKestrionRig::GetWriteTag(unsigned char* pTag) { ConfigWriteTag(*this, pTag); }

// ---- requests ----

int CKestrionRig::Exchange(int nLength, unsigned char nStation, int bReset, int nFit, int nFitLength)
{
    if (nLength <= 0) return 0;
    const int n = m_pPortThread->QueryFitting(m_Comm.GetSendMessage(), nLength, m_Comm.GetReceiveMessage(),
                                              m_Comm.GetReceiveMessageLength(), bReset, nFit, nFitLength);
    return m_Comm.CheckMessage(n, nStation) ? n : 0;
}

int CKestrionRig::LineCheck(DWORD nBefore, DWORD nAfter)
{
    unsigned char nParity = 0xFF;
    const long nBaud = m_pPortThread->GetCommParam(&nParity);
    if (nBaud == LINE_BAUD && nParity == LINE_PARITY_EVEN) return 1;
    if (nBefore) Sleep(nBefore);
    const int r = Reconnect(LINE_BAUD, LINE_PARITY_EVEN);
    if (nAfter) Sleep(nAfter);
    return r;
}

int CKestrionRig::LineFailed(void* hWnd)
{
    ResultLine(hWnd, nullptr, HELDA_LINE_FAILED, RESULT_ERROR);
    return -1;
}

char* CKestrionRig::GetProductName(void*, void* pPortName, unsigned int)
{
    if (!m_pPortThread->GetReady())
    {
        lstrcpynA(g_szPortName, pPortName ? static_cast<const char*>(pPortName) : kDefaultPort, sizeof g_szPortName);
        m_pPortThread->SetParam(g_szPortName, reinterpret_cast<void*>(1), nullptr, nullptr);
        m_pPortThread->StartThread(0);
        Sleep(10);
        m_bStart = 1;
    }
    Sleep(10);
    if (!LineCheck(m_pRig->bPauseBeforeLine ? 100 : 0, 0)) return const_cast<char*>("");
    int bConnected = 0;
    for (int r = 0; r < m_pRig->nConnectRounds && !bConnected; ++r)
        for (int k = 0; k < m_pRig->nConnectsPerRound && !bConnected; ++k)
            bConnected = Exchange(m_Comm.Connect(kUnit), kUnit, k == 0, KESTRION_FIT_SHORT) > 0;
    if (!bConnected)
    {
        m_pPortThread->Disconnect();
        return const_cast<char*>("");
    }
    for (int i = 0; i < kIdentAttempts; ++i)
    {
        if (Exchange(m_Comm.Ident(kUnit), kUnit, 0, KESTRION_FIT_IDENT) <= 0) continue;
        int nData = 0;
        const unsigned char* pData = m_Comm.GetReceiveData(&nData);
        IdentProductName(pData, nData, m_szProduct, sizeof m_szProduct);
        m_sBuffer.InitBuffer(m_szProduct);
        return const_cast<char*>(m_sBuffer.GetString());
    }
    return const_cast<char*>("");
}

int CKestrionRig::ReadPage(unsigned short nAddress, int bReset)
{
    for (int i = 0; i < kPageAttempts; ++i)
    {
        if (Exchange(m_Comm.Readn(kUnit, kMemEEPROM, nAddress, kPage), kUnit, bReset, KESTRION_FIT_DATA, kPage) <= 0) continue;
        int nData = 0;
        const unsigned char* pData = m_Comm.GetReceiveData(&nData);
        if (nData != kPage) continue;
        return m_Cache.WriteDataPage(pData, nAddress % CEEPROMCache::HALF_SIZE, kPage,
                                     nAddress < CEEPROMCache::HALF_SIZE);
    }
    return 0;
}

int CKestrionRig::ReadEEPROMBasic(int bReset) { return ReadPage(0, bReset); }
int CKestrionRig::ReadEEPROMBasicEx(int bReset) { return ReadPage(128, bReset); }
int CKestrionRig::ReadEEPROMAlter(int bReset) { return ReadPage(256, bReset); }
int CKestrionRig::ReadEEPROMAlterEx(int bReset) { return ReadPage(384, bReset); }

unsigned char* CKestrionRig::ReadEEPROMRandom(unsigned short nAddress)
{
    if (nAddress >= CEEPROMCache::EEPROM_SIZE) return nullptr;
    return m_Cache.GetEEPROMCacheFrom(static_cast<unsigned char>(nAddress % 256), nAddress < 256);
}

int CKestrionRig::TestCRC() { return m_Cache.SaveEEPROMContent(); }

int CKestrionRig::WriteCacheEEPROMText(unsigned short nAddress, unsigned short nLength, const char* pText, int bLine)
{
    return m_Cache.WriteCacheText(nAddress, nLength, pText, bLine);
}

int CKestrionRig::WriteCacheEEPROMNumber(unsigned short nAddress, unsigned short nLength, int nValue)
{
    return m_Cache.WriteCacheNumber(nAddress, nLength, nValue);
}

int CKestrionRig::WriteCacheEEPROMFloat(unsigned short nAddress, unsigned short, const char* pText)
{
    return DbWriteFloat(m_Cache, nAddress, pText);
}

void CKestrionRig::ResetCacheEEPROM()
{
    struct Field
    {
        unsigned short address, length;
        int number;  // -1: a text
        int lineEnd;
    };
    const Field fields[] = {
        {0, 2, 126, 0},   {2, 1, 2, 0},     {3, 1, m_pRig->nMinorVersion, 0},
        {4, 20, -1, 1},   {24, 16, -1, 0},  {40, 16, -1, 1},
        {56, 36, -1, 1},  {92, 30, -1, 1},  {122, 1, 1, 0},
        {123, 1, 0, 0},   {125, 2, -1, 0},  {126, 2, 0, 0},
        {128, 2, 126, 0}, {130, 1, 6, 0},   {131, 1, 0, 0},
        {132, 4, 0, 0},   {136, 4, 0, 0},   {140, 4, 0, 0},
        {144, 4, 0, 0},   {148, 4, 0, 0},   {152, 4, 0, 0},
        {156, 2, 0, 0},   {158, 2, 0, 0},   {160, 94, 0, 0},
        {254, 2, 0, 0},   {256, 2, 126, 0}, {258, 1, 7, 0},
        {259, 1, 0, 0},   {260, 4, -1, 0},  {264, 120, 0, 0},
        {384, 128, 0, 0},
    };
    for (const Field& f : fields)
    {
        if (f.number >= 0)
            m_Cache.WriteCacheNumber(f.address, f.length, f.number);
        else
            m_Cache.WriteCacheText(f.address, f.length, f.address == 4 ? HELDA_MAKER : "", f.lineEnd);
    }
}

int CKestrionRig::WriteEEPROM()
{
    m_Cache.RecalcCRC();
    int bReset = 1;
    int nFailures = 0;
    for (unsigned short nAddress = 0; nAddress < CEEPROMCache::EEPROM_SIZE;)
    {
        unsigned char* pPage = ReadEEPROMRandom(nAddress);
        const int n = Exchange(m_Comm.Writen(kUnit, kMemEEPROM, nAddress, kWritePage, pPage), kUnit, bReset,
                               KESTRION_FIT_ACK);
        if (n == 1)
        {
            bReset = 0;
            nFailures = 0;
            nAddress = static_cast<unsigned short>(nAddress + kWritePage);
        }
        else if (++nFailures >= kWriteFailures)
            return 0;
    }
    return 1;
}

unsigned char* CKestrionRig::ReadUserConfig() { return ReadEEPROMRandom(CONFIG_AT); }

unsigned char* CKestrionRig::ReadDefaultConfig(unsigned char nWhich)
{
    if (nWhich > 2) return nullptr;
    return ReadEEPROMRandom(static_cast<unsigned short>(nWhich * 128));
}

int CKestrionRig::WriteConfig(unsigned short nAddress, unsigned char* pData, unsigned char nCount)
{
    if (pData == nullptr || nCount == 0) return 0;
    for (int i = 0; i < kConfigAttempts; ++i)
    {
        const int n = Exchange(m_Comm.Writen(kUnit, kMemConfig, nAddress, nCount, pData), kUnit, 0, KESTRION_FIT_ACK);
        int nData = -1;
        if (n == 1 && m_Comm.GetReceiveData(&nData) != nullptr && nData == 0)
        {
            m_pPortThread->SoftReset();
            return 1;
        }
    }
    return 0;
}

int CKestrionRig::Reconnect(int nBaud, unsigned char nParity)
{
    m_pPortThread->Disconnect();
    return m_pPortThread->Reconnect(nBaud, nParity);
}

void CKestrionRig::DisconnectPort() { m_pPortThread->Disconnect(); }

int CKestrionRig::IdentTest(unsigned char nStation)
{
    if (nStation == kPC) m_Comm.SetAddress(kPCForTwo);
    const int n = Exchange(m_Comm.Connect(nStation), nStation, 0, KESTRION_FIT_SHORT);
    m_Comm.SetAddress(kPC);
    if (n == 6) return 1;
    if (m_pRig->nKind == KESTRION_RIG_ZABLE) ++m_nMeasure;
    m_pPortThread->SoftReset();
    return 0;
}

void CKestrionRig::ResetMeasure() { m_nMeasure = m_pRig->nFirstMeasureFailure; }

unsigned char* CKestrionRig::ReadMeasureBlock(unsigned char nStation, int* pLength)
{
    if (nStation == kPC) m_Comm.SetAddress(kPCForTwo);
    const int n =
        Exchange(m_Comm.Readn(nStation, kMemMeasure, 0, static_cast<unsigned char>(m_pRig->nMeasureSize)), nStation, 0,
                 KESTRION_FIT_DATA);
    m_Comm.SetAddress(kPC);
    if (n <= 0) return nullptr;
    return m_Comm.GetReceiveData(pLength);
}

int CKestrionRig::MeasureThermometer(unsigned char nStation, float* pTemperature, float* pSecond)
{
    int nData = 0;
    const unsigned char* pData = ReadMeasureBlock(nStation, &nData);
    if (pData == nullptr)
    {
        // Until the first good reading a silent unit gets the reset pulse.
        if (!m_nMeasure) m_pPortThread->SoftReset();
        return 0;
    }
    if (!ReadHeldaMeasure(pData, nData, pTemperature, pSecond)) return 0;
    m_nMeasure = 1;
    return 1;
}

int CKestrionRig::MeasureCounters(unsigned char nStation, _ZABLE_COUNTERS* pCounters)
{
    int nData = 0;
    const unsigned char* pData = ReadMeasureBlock(nStation, &nData);
    if (pData == nullptr)
    {
        if (m_nMeasure++ >= kCountedFailures) m_pPortThread->SoftReset();
        return 0;
    }
    if (!ReadZableCounters(pData, nData, pCounters)) return 0;
    m_nMeasure = 0;
    return 1;
}

// ---- the tests ----

int CKestrionRig::Test(unsigned int nTest, void* hWnd, unsigned short wMode, void* pData)
{
    switch (nTest)
    {
        case 0: return AutoTest(hWnd, wMode);
        case 1: return CheckEEPROM(hWnd, wMode, 0);
        case 2: return ShowEEPROM(hWnd, wMode, 0);
        case 3: return SaveEEPROMToFile(hWnd, wMode);
        case 4: return ClearEEPROM(hWnd, wMode);
        case 5: return ConfigureThermometer(hWnd, wMode, 0);
        case 6: return ShowConfigure(hWnd, wMode);
        case 7: return MeasureTest(hWnd, wMode);
        default: return CTest::Test(nTest, hWnd, wMode, pData);
    }
}

int CKestrionRig::AutoTest(void* hWnd, unsigned short wMode)
{
    ResultLine(hWnd, GetMessageA(1), nullptr, RESULT_INFO);
    if (ConfigureThermometer(hWnd, wMode, 0) != 2) MeasureTest(hWnd, wMode);
    return 1;
}

int CKestrionRig::ConfigureThermometer(void*, unsigned short, int) { return 0; }

int CKestrionRig::CheckEEPROM(void* hWnd, unsigned short wMode, int bReset)
{
    if (!LineCheck(100, 100)) return LineFailed(hWnd);
    ResultLine(hWnd, GetMessageA(2), nullptr, RESULT_INFO);
    CEEPROMCheckDialog dialog(hWnd, GetFrameDLLInstance(), this, wMode, bReset);
    const int r = dialog.ShowModalDialog();
    if (r == 1)
        ResultLine(hWnd, nullptr, GetMessageA(3), RESULT_SUCCESS);
    else if (r == 2)
        ResultLine(hWnd, nullptr, GetMessageA(4), RESULT_ERROR);
    else
        ResultLine(hWnd, nullptr, GetMessageA(5), RESULT_ERROR);
    return r;
}

int CKestrionRig::ShowEEPROM(void* hWnd, unsigned short, int bReset)
{
    if (!LineCheck(0, 100)) return LineFailed(hWnd);
    CEEPROMDataDialog dialog(hWnd, GetFrameDLLInstance(), this, bReset);
    dialog.ShowModalDialog();
    return 1;
}

int CKestrionRig::SaveEEPROMToFile(void* hWnd, unsigned short)
{
    if (!LineCheck(0, 100)) return LineFailed(hWnd);
    ResultLine(hWnd, GetMessageA(6), nullptr, RESULT_INFO);
    CMyFileDialog file(hWnd, 1, -1, nullptr);
    static const char kFilter[] = "Text files\0*.txt\0";
    file.SetFilter(kFilter, 1);
    file.SetDefaultExt("txt");
    if (file.ShowModalDialog() != 1)
    {
        ResultLine(hWnd, nullptr, GetMessageA(10), RESULT_ERROR);
        return 1;
    }
    HANDLE h =
        CreateFileA(file.GetFileName(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
    {
        ResultLine(hWnd, nullptr, GetMessageA(7), RESULT_ERROR);
        return -1;
    }
    // A page that cannot be read would leave an older image in the dump:
    // nothing is written then, and the empty file goes.
    const int bRead = ReadEEPROMBasic(1) && ReadEEPROMBasicEx(0) && ReadEEPROMAlter(0) && ReadEEPROMAlterEx(0);
    if (!bRead)
    {
        CloseHandle(h);
        DeleteFileA(file.GetFileName());
        ResultLine(hWnd, nullptr, GetMessageA(50), RESULT_ERROR);
        return -1;
    }
    TestCRC();
    char szDump[EEPROM_DUMP_BODY + 256];
    const size_t n = EEPROMDumpText(m_Cache.GetEEPROMCacheFrom(0, 1), m_Cache.GetEEPROMCacheFrom(0, 0), GetMessageA(8),
                                    GetModuleName(), szDump, sizeof szDump);
    DWORD nWritten = 0;
    const BOOL bOk = n > 0 && WriteFile(h, szDump, static_cast<DWORD>(n), &nWritten, nullptr) && nWritten == n;
    CloseHandle(h);
    if (!bOk)
    {
        ResultLine(hWnd, nullptr, GetMessageA(7), RESULT_ERROR);
        return -1;
    }
    ResultLine(hWnd, nullptr, GetMessageA(9), RESULT_SUCCESS);
    return 1;
}

int CKestrionRig::ClearEEPROM(void* hWnd, unsigned short)
{
    ResultLine(hWnd, HELDA_CLEAR_TITLE, nullptr, RESULT_INFO);
    if (Box(hWnd, HELDA_CLEAR_QUESTION, MB_ICONQUESTION | MB_OKCANCEL) != IDOK)
    {
        ResultLine(hWnd, nullptr, HELDA_USER_BREAK, RESULT_ERROR);
        return 1;
    }
    if (!LineCheck(0, 0)) return LineFailed(hWnd);
    unsigned char aPattern[kClearStep];
    std::memcpy(aPattern, m_pRig->pClearPattern, kClearStep);
    int nFailures = 0;
    for (unsigned short nAddress = 0; nAddress < CEEPROMCache::EEPROM_SIZE - 1;)
    {
        if (Exchange(m_Comm.Writen(kUnit, kMemEEPROM, nAddress, kClearStep, aPattern), kUnit, 0, KESTRION_FIT_ACK) == 1)
        {
            nFailures = 0;
            nAddress = static_cast<unsigned short>(nAddress + kClearStep);
        }
        else if (++nFailures >= kClearFailures)
        {
            ResultLine(hWnd, nullptr, HELDA_CLEAR_FAILED, RESULT_ERROR);
            return -1;
        }
    }
    ResultLine(hWnd, nullptr, HELDA_CLEAR_DONE, RESULT_SUCCESS);
    return 1;
}

int CKestrionRig::WriteEEPROM(void* hWnd, int bFirstWrite, unsigned short)
{
    CEEPROMWriteDialog dialog(hWnd, GetFrameDLLInstance(), this, bFirstWrite);
    return dialog.ShowModalDialog();
}

int CKestrionRig::ShowConfigure(void* hWnd, unsigned short)
{
    ResultLine(hWnd, GetMessageA(12), nullptr, RESULT_INFO);
    CShowConfigureDialog dialog(hWnd, GetFrameDLLInstance(), this);
    dialog.ShowModalDialog();
    ResultLine(hWnd, nullptr, GetMessageA(13), RESULT_ERROR);
    return 1;
}

int CKestrionRig::MeasureTest(void* hWnd, unsigned short)
{
    ResultLine(hWnd, GetMessageA(14), nullptr, RESULT_INFO);
    CMeasureDialog dialog(hWnd, GetFrameDLLInstance(), this);
    dialog.ShowModalDialog();
    ResultLine(hWnd, nullptr, GetMessageA(15), RESULT_ERROR);
    return 1;
}
