// CSerialAsciiRig: see asciirig.h.
#include "testers/serialascii/asciirig.h"

#include <windows.h>

#include <cstring>

#include "testers/frame/frametext.h"
#include "testers/serialascii/startdialog.h"
#include "window/filedialog/myfiledialog.h"

namespace {

// Text exchange: the answer is awaited this long from the command on.
const DWORD kAnswerMs = 1500;
const int kEmptyReads = 10;
const DWORD kEmptyReadSleepMs = 100;
// Identification and script reads: a short pause after an empty read; and,
// since a line that chatters would otherwise hold the test for ever, bounds
// far above what a unit sends (its script holds at most 255 bytes).
const DWORD kCollectSleepMs = 10;
const DWORD kCollectMs = 5000;
const int kIdentifyMaxBytes = 256;
const int kScriptMaxBytes = 1024;
// Binary exchange.
const DWORD kFrameMs = 1500;
const int kFrameEmptyReads = 5;
// After binding a new worker, before the line is looked at.
const DWORD kStartSleepMs = 100;
// An upload: the text, a pause, then "!" and its confirmation.
const DWORD kStorePauseMs = 250;
const DWORD kClearPauseMs = 250;
// A configuration file of this many bytes and more is too long whatever
// its text: the rule below counts at most 249 characters.
const int kFileMax = 4096;
const int kTextMax = 250;

char g_Empty[1] = {0};

}  // namespace

CAsciiRigState::CAsciiRigState(const _ASCII_RIG_TABLE* pTable)
    : m_pTable(pTable), m_hEEPROM(HELD_CAPACITY), m_hTypeVersion(HELD_CAPACITY)
{
    m_szPortName[0] = 0;
}

CAsciiRigState::~CAsciiRigState() = default;

CSerialAsciiRig::CSerialAsciiRig(void* hInstance, CTesterFrameState& frame, CAsciiRigState& ascii)
    : CTesterFrame(hInstance, frame), m_pComm(&ascii.m_hComm), m_sAnswer(32), m_pAscii(&ascii)
{
    m_cReceive[0] = 0;
}

CSerialAsciiRig::~CSerialAsciiRig() = default;

// ---------------------------------------------------------------- binding

void CSerialAsciiRig::BindPort(const char* pPort)
{
    CAsciiRigState& s = *m_pAscii;
    const int bOther = strcmp(s.m_szPortName, pPort) != 0;
    if (m_pComm->GetReady() && !bOther) return;
    // The worker reads its port name when it starts: it is stopped before
    // the name changes.  A port chosen in the settings while the worker ran
    // on another one is taken here too.
    m_pComm->Stop();
    strncpy(s.m_szPortName, pPort, CAsciiRigState::PORT_NAME_MAX);
    s.m_szPortName[CAsciiRigState::PORT_NAME_MAX] = 0;
    m_pComm->SetParam(s.m_szPortName, nullptr, nullptr, nullptr);
    m_pComm->StartThread(0);
    Sleep(kStartSleepMs);
}

char* CSerialAsciiRig::GetProductName(void* hWnd, void* pPortName, unsigned int nTest)
{
    const _ASCII_RIG_TABLE& t = GetAsciiTable();
    if (nTest < 32 && (t.nOfflineTests & (1u << nTest))) return nullptr;
    m_pAscii->m_hTypeVersion.InitBuffer(CAsciiRigState::HELD_CAPACITY);
    m_pAscii->m_hEEPROM.InitBuffer(CAsciiRigState::HELD_CAPACITY);

    char port[CAsciiRigState::PORT_NAME_MAX + 1] = "COM1";
    if (pPortName)
    {
        // A longer text is no port name; cut, it will not open.
        strncpy(port, static_cast<const char*>(pPortName), CAsciiRigState::PORT_NAME_MAX);
        port[CAsciiRigState::PORT_NAME_MAX] = 0;
    }
    BindPort(port);

    // The line is opened anew at every identification, also when it is the
    // service mode's already: the open drops what the line still holds from
    // before (a loop-back plug's echo, a late answer), which the start would
    // otherwise take for the unit's.  A port that is not open at all gets
    // its own line below; this one is for an open port that refuses the line.
    if (!m_pComm->Reconnect(ASCII_SERVICE_BAUD, ASCII_SERVICE_BYTE_SIZE, ASCII_SERVICE_PARITY) && m_pComm->GetReady())
    {
        TitleLine(hWnd, GetMessageA(t.nBindTitle));
        TextLine(hWnd, GetMessageA(t.nBindLineError), RESULT_ERROR);
        return g_Empty;
    }
    if (!m_pComm->GetReady())
    {
        FrameSubstitute(m_sAnswer, GetMessageA(t.nBindPortError), port);
        TitleLine(hWnd, GetMessageA(t.nBindTitle));
        TextLine(hWnd, m_sAnswer.GetString(), RESULT_ERROR);
        return g_Empty;
    }

    CStartDialog dialog(hWnd, GetFrameDLLInstance());
    dialog.SetParams(m_pComm, this);
    if (dialog.Show(-1) != 1) return g_Empty;

    CDynString& ident = m_pAscii->m_hTypeVersion;
    Collect(ident, ASCII_IDENTIFY, ASCII_CR_TEXT, kIdentifyMaxBytes);
    // A read of the start thread that brought two ":" counted one answer,
    // so the last ":" can still be on its way: it is no part of the
    // identification.
    AsciiDropLeading(ident, ASCII_READY);
    if (t.nSleepAfterIdentify) Sleep(t.nSleepAfterIdentify);
    return AsciiProductName(m_sAnswer, m_pAscii->m_hTypeVersion.GetString(), t.cProductLetter);
}

// ---------------------------------------------------------------- exchanges

int CSerialAsciiRig::ReadOnce(const char* pSend)
{
    // The read is bounded by the receive buffer; an answer longer than it
    // (the server refuses it) counts as an empty read.
    const int nSend = pSend ? static_cast<int>(strlen(pSend)) : 0;
    int n =
        m_pComm->Query(reinterpret_cast<unsigned char*>(const_cast<char*>(pSend)), nSend, m_cReceive, RECEIVE_SIZE, 1);
    if (n < 0) n = 0;
    m_cReceive[n] = 0;
    return n;
}

void CSerialAsciiRig::Collect(CDynString& sInto, const char* pCommand, const char* pEnd, int nMaxBytes)
{
    const DWORD start = GetTickCount();
    int n = ReadOnce(pCommand), empty = 0, total = 0;
    for (;;)
    {
        if (n > 0)
        {
            AsciiAppendRead(sInto, m_cReceive, n);
            total += n;
            empty = 0;
        }
        else
        {
            Sleep(kCollectSleepMs);
            ++empty;
        }
        const char* p = sInto.GetString();
        if ((p && strstr(p, pEnd)) || empty >= kEmptyReads) break;
        if (total >= nMaxBytes || GetTickCount() - start >= kCollectMs) break;
        n = ReadOnce(nullptr);
    }
}

void CSerialAsciiRig::ReadEEPROM()
{
    const _ASCII_RIG_TABLE& t = GetAsciiTable();
    if (t.nSleepBeforeScript) Sleep(t.nSleepBeforeScript);
    m_sAnswer.InitBuffer(32);
    CDynString& script = m_pAscii->m_hEEPROM;
    Collect(script, ASCII_READ_SCRIPT, ASCII_SCRIPT_END, kScriptMaxBytes);
    char* p = script.GetString();
    if (p && p[0] == ASCII_QUERY_CHAR)
    {
        p[0] = ' ';
        script.TrimLeft();
    }
}

const char* CSerialAsciiRig::SendCommand(const char* pCommand, int bWait, const char* pEnd)
{
    if (!pCommand) return nullptr;
    if (!bWait)
    {
        const int n = static_cast<int>(strlen(pCommand));
        if (n > 0) m_pComm->Query(reinterpret_cast<unsigned char*>(const_cast<char*>(pCommand)), n, nullptr, 0, 0);
        return nullptr;
    }
    int n = ReadOnce(pCommand);
    m_sAnswer.InitBuffer(32);
    const DWORD start = GetTickCount();
    int empty = 0;
    for (;;)
    {
        // Bytes that come after the wait are not the answer's.
        if (GetTickCount() - start >= kAnswerMs) break;
        if (n > 0)
        {
            AsciiAppendRead(m_sAnswer, m_cReceive, n);
            empty = 0;
            if (pEnd && m_sAnswer.GetLength() > 0 && strstr(m_sAnswer.GetString(), pEnd)) break;
        }
        else
        {
            Sleep(kEmptyReadSleepMs);
            if (++empty >= kEmptyReads) break;
        }
        n = ReadOnce(nullptr);
    }
    return m_sAnswer.GetLength() > 0 ? m_sAnswer.GetString() : nullptr;
}

void CSerialAsciiRig::DropLateAnswers() { m_pComm->DropReceived(); }

unsigned char* CSerialAsciiRig::SendCommand(unsigned char* pData, int* pLength, int nExpected)
{
    if (!pData || !pLength || *pLength < 1) return nullptr;
    // A frame longer than the frame buffer is refused before anything goes.
    if (nExpected > ASCII_FRAME_SIZE) return nullptr;
    m_pComm->Query(pData, *pLength, nullptr, 0, 0);
    if (!m_Frame.Start(nExpected)) return nullptr;
    const DWORD start = GetTickCount();
    int empty = 0;
    do {
        const int n = ReadOnce(nullptr);
        if (n <= 0)
        {
            ++empty;
            Sleep(kEmptyReadSleepMs);
        }
        else
        {
            empty = 0;
            if (m_Frame.Feed(m_cReceive, n))
            {
                *pLength = nExpected;
                return m_Frame.Frame();
            }
        }
    } while (GetTickCount() - start < kFrameMs && empty < kFrameEmptyReads);
    return nullptr;
}

int CSerialAsciiRig::AppendCRC(CDynString* pCommand, int bChecksum)
{
    return AsciiAppendCRC(pCommand, bChecksum, m_sAnswer);
}

int CSerialAsciiRig::SetPortA(int nCode, int nConfig)
{
    return m_pComm->Reconnect(AsciiBaudOfCode(nCode), ASCII_SERVICE_BYTE_SIZE, AsciiParityOfConfig(nConfig));
}

int CSerialAsciiRig::AppendCommand(const char* pText) { return m_pAscii->m_hEEPROM.Append(pText); }
void CSerialAsciiRig::ClearEEPROM() { m_pAscii->m_hEEPROM.InitBuffer(CAsciiRigState::HELD_CAPACITY); }
const char* CSerialAsciiRig::GetEEPROM() { return m_pAscii->m_hEEPROM.GetString(); }
const char* CSerialAsciiRig::GetTypeVersion() { return m_pAscii->m_hTypeVersion.GetString(); }
void CSerialAsciiRig::Replace(CDynString* pText) { AsciiReplaceSegments(pText); }

// ---------------------------------------------------------------- lines and boxes

void CSerialAsciiRig::TitleLine(void* hWnd, const char* pTitle)
{
    SendTestResult(hWnd, pTitle, nullptr, 1, RESULT_INFO, 0);
}

void CSerialAsciiRig::TextLine(void* hWnd, const char* pText, unsigned char nColour)
{
    SendTestResult(hWnd, nullptr, pText, 1, nColour, 0);
}

int CSerialAsciiRig::ShowBox(void* hWnd, unsigned int nMessage, unsigned int nType)
{
    return ::MessageBoxA(static_cast<HWND>(hWnd), GetMessageA(nMessage), GetFamilyCaption(), nType);
}

void CSerialAsciiRig::LeaveServiceMode() { SendCommand(ASCII_LEAVE, 1, ASCII_CR_TEXT); }

// ---------------------------------------------------------------- the script tests

int CSerialAsciiRig::ChooseFile(CMyFileDialog& files)
{
    files.SetFilter(GetAsciiTable().pFileFilter, 1);
    files.SetDefaultExt(GetAsciiTable().pDefaultExt);
    return files.ShowModalDialog() == 1;
}

int CSerialAsciiRig::ReadFileText(const char* pPath, int* pBytes)
{
    // -1 the file does not open, 0 it cannot be read, 1 read (*pBytes bytes,
    // kFileMax + 1 when it is longer than that).
    HANDLE h = CreateFileA(pPath, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return -1;
    char buffer[kFileMax + 1];
    int n = 0, ok = 1;
    for (;;)
    {
        DWORD got = 0;
        if (!ReadFile(h, buffer + n, static_cast<DWORD>(sizeof buffer - n), &got, nullptr))
        {
            ok = 0;
            break;
        }
        if (got == 0) break;
        n += static_cast<int>(got);
        if (n == static_cast<int>(sizeof buffer)) break;
    }
    CloseHandle(h);
    *pBytes = n;
    if (!ok) return 0;
    if (n > kFileMax) return 1;
    return AsciiTakeFileText(m_sAnswer, buffer, n) ? 1 : 0;
}

int CSerialAsciiRig::UploadFile(void* hWnd)
{
    const _ASCII_RIG_TABLE& t = GetAsciiTable();
    const _ASCII_FILE_TEXTS& m = t.sTexts;
    TitleLine(hWnd, GetMessageA(m.nUploadTitle));

    CMyFileDialog files(hWnd, 0, -1, nullptr);
    unsigned int nRefusal = 0;  // the line of a refused upload
    int nBytes = 0;
    int read = 1;
    const int bCancelled = !ChooseFile(files);
    if (bCancelled)
        nRefusal = m.nUserBreak;
    else if ((read = ReadFileText(files.GetFileName(), &nBytes)) < 0)
    {
        ShowBox(hWnd, m.nOpenError, MB_OK | MB_ICONSTOP);
        LeaveServiceMode();
        return -1;
    }
    else if (read == 0)
        nRefusal = m.nUploadError;  // a read error, or a zero byte in the file
    else if (nBytes > kFileMax)
        nRefusal = m.nTooLong;
    else
    {
        AsciiFoldLineEnds(m_sAnswer);
        if (AsciiHasDisallowed(m_sAnswer.GetString()))
        {
            if (ShowBox(hWnd, m.nDisallowed, MB_OKCANCEL | MB_ICONINFORMATION) == IDOK)
                AsciiRemoveDisallowed(m_sAnswer);
            else
                nRefusal = m.nUserBreak;
        }
    }
    int nBody = 0, body = ASCII_BODY_OK;
    if (!nRefusal)
    {
        const int nLength = t.bLengthOfFile ? nBytes : m_sAnswer.GetLength();
        body = AsciiUploadBody(m_sAnswer.GetString(), t.pRecordLeads, t.pFreeLeads, &nBody);
        if (nLength >= kTextMax)
            nRefusal = m.nTooLong;
        else if (body == ASCII_BODY_EMPTY)
            nRefusal = m.nUploadError;  // a lone "!" would clear the unit's script unasked
        else if ((body != ASCII_BODY_OK || !t.pCheckScript || !t.pCheckScript(m_sAnswer.GetString())) &&
                 ShowBox(hWnd, m.nVerify, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
            nRefusal = m.nUserBreak;
    }
    if (nRefusal)
    {
        TextLine(hWnd, GetMessageA(nRefusal), RESULT_ERROR);
        if (bCancelled && t.nSleepBeforeLeave) Sleep(t.nSleepBeforeLeave);
        LeaveServiceMode();
        return 1;
    }

    // The records up to the first "!", then one "!" whose confirmation is
    // awaited: the upload is reported only when the unit has stored it.
    m_sAnswer.GetString()[nBody] = 0;
    SendCommand(m_sAnswer.GetString(), 0, nullptr);
    Sleep(kStorePauseMs);
    const char* a = SendCommand(ASCII_STORE, 1, ASCII_STORE);
    const int stored = a && strchr(a, ASCII_STORE_CHAR);
    TextLine(hWnd, GetMessageA(stored ? m.nUploaded : m.nUploadError), stored ? RESULT_SUCCESS : RESULT_ERROR);
    // Unconfirmed, the unit may still be in service mode with the records
    // taken: "*" ends it without storing them.
    if (!stored) LeaveServiceMode();
    return 1;
}

int CSerialAsciiRig::DownloadFile(void* hWnd)
{
    const _ASCII_RIG_TABLE& t = GetAsciiTable();
    const _ASCII_FILE_TEXTS& m = t.sTexts;
    TitleLine(hWnd, GetMessageA(m.nDownloadTitle));

    CMyFileDialog files(hWnd, 1, -1, nullptr);
    if (!ChooseFile(files))
        TextLine(hWnd, GetMessageA(m.nUserBreak), RESULT_ERROR);
    else if (!AsciiScriptComplete(GetEEPROM()))
        // The read did not bring the script's end: an existing file is not
        // replaced by a part of the script.
        TextLine(hWnd, GetMessageA(m.nDownloadError), RESULT_ERROR);
    else
    {
        HANDLE h =
            CreateFileA(files.GetFileName(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE)
        {
            ShowBox(hWnd, m.nCreateError, MB_OK | MB_ICONSTOP);
            return -1;
        }
        m_sAnswer.InitBuffer(GetEEPROM());
        AsciiRemoveLineFeeds(m_sAnswer);
        const DWORD n = static_cast<DWORD>(m_sAnswer.GetLength());
        DWORD written = 0;
        int ok = WriteFile(h, m_sAnswer.GetString(), n, &written, nullptr) && written == n;
        ok = CloseHandle(h) && ok;
        TextLine(hWnd, GetMessageA(ok ? m.nDownloaded : m.nDownloadError), ok ? RESULT_SUCCESS : RESULT_ERROR);
    }
    if (t.nSleepBeforeLeave) Sleep(t.nSleepBeforeLeave);
    LeaveServiceMode();
    return 1;
}

int CSerialAsciiRig::ClearScript(void* hWnd)
{
    const _ASCII_FILE_TEXTS& m = GetAsciiTable().sTexts;
    TitleLine(hWnd, GetMessageA(m.nClearTitle));
    const int answer = ShowBox(hWnd, m.nClearQuestion, MB_OKCANCEL | MB_ICONQUESTION);
    Sleep(kClearPauseMs);
    if (answer == IDOK)
    {
        // Cleared is reported only when the unit answered the "!", unless
        // the family's table says its units need not.
        const char* a = SendCommand(ASCII_STORE, 1, ASCII_CR_TEXT);
        const int done = GetAsciiTable().bClearedUnanswered || (a && strchr(a, ASCII_CR));
        TextLine(hWnd, GetMessageA(done ? m.nCleared : m.nUploadError), done ? RESULT_INFO : RESULT_ERROR);
        if (!done) LeaveServiceMode();
    }
    else
    {
        LeaveServiceMode();
        TextLine(hWnd, GetMessageA(m.nUserBreak), RESULT_ERROR);
    }
    return 1;
}
