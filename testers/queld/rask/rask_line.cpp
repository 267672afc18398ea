// The /T dialogs' line and files: see rask_line.h.
#include "testers/queld/rask/rask_line.h"

#include <cstring>

#include "testers/queld/queldrig/queldrig.h"
#include "testers/queld/rask/rask_protocol.h"
#include "window/filedialog/myfiledialog.h"

namespace {

const char kStored[] = "!";
const char kNoAnswer[] = "- - -";
const char kError[] = "Err";
const char kFilter[] = "QUELD files\0*.queld\0All files\0*.*\0";
enum
{
    FIELD_COUNTER1,
    FIELD_COUNTER2,
    FIELD_INPUT1,
    FIELD_INPUT2,
    FIELD_RESETS,
    FIELDS,
};

}  // namespace

void RaskLeaveSetup(CQueldRig* pTest)
{
    Sleep(RASK_PAUSE_MS);
    pTest->SendCommand(ASCII_LEAVE, 1, ASCII_CR_TEXT);
    Sleep(RASK_PAUSE_MS);
}

int RaskEnterNormal(CQueldRig* pTest, CDisplayEEPROM& model)
{
    RaskLeaveSetup(pTest);
    model.Reset(1);
    if (!model.SaveEEPROM(pTest->GetEEPROM())) return 0;
    model.ParseRask();
    return pTest->SetPortA(model.GetSpeed(), DISPLAY_CONFIG_RASK);
}

int RaskWriteSetup(CQueldRig* pTest, const char* pCommand, CDisplayEEPROM& model)
{
    pTest->SendCommand(pCommand, 0, nullptr);
    pTest->ClearEEPROM();
    pTest->AppendCommand(pCommand);
    model.SetInitParam(0, 4, 0);
    if (model.SaveEEPROM(pTest->GetEEPROM())) model.Parse();
    Sleep(RASK_PAUSE_MS);
    const char* a = pTest->SendCommand(ASCII_STORE, 1, kStored);
    const int stored = a && strchr(a, ASCII_STORE_CHAR);
    Sleep(RASK_PAUSE_MS);
    return stored ? 1 : 7;
}

void RaskShowIdentification(CMyDialog& dialog, const char* pId, unsigned int nModule, unsigned int nVersion)
{
    if (!pId) return;
    CDynString part(32);
    if (const char* s = strchr(pId, '/'))
    {
        part.SetString(s + 1, static_cast<int>(strcspn(s + 1, "*")));
        dialog.SetDlgItemTextA(nModule, part.GetString());
    }
    if (const char* s = strchr(pId, '*'))
    {
        part.SetString(s + 1, static_cast<int>(strcspn(s + 1, "\r")));
        dialog.SetDlgItemTextA(nVersion, part.GetString());
    }
}

void RaskShowStatus(HWND hDlg, const unsigned int* pFields, const unsigned char* pAnswer, int nLength,
                    unsigned int* pResets)
{
    _RASK_STATUS s;
    const int bAnswer = RaskReadStatus(pAnswer, nLength, &s);
    if (!bAnswer || s.bError)
    {
        for (int i = 0; i < FIELDS; ++i) SetDlgItemTextA(hDlg, pFields[i], bAnswer ? kError : kNoAnswer);
        return;
    }
    if (s.bReset) ++*pResets;
    SetDlgItemInt(hDlg, pFields[FIELD_COUNTER1], s.nCounter1, FALSE);
    SetDlgItemInt(hDlg, pFields[FIELD_COUNTER2], s.nCounter2, FALSE);
    SetDlgItemTextA(hDlg, pFields[FIELD_INPUT1], s.bInput1 ? "1" : "0");
    SetDlgItemTextA(hDlg, pFields[FIELD_INPUT2], s.bInput2 ? "1" : "0");
    SetDlgItemInt(hDlg, pFields[FIELD_RESETS], *pResets, FALSE);
}

int RaskChooseFile(CMyFileDialog& files)
{
    files.SetFilter(kFilter, 1);
    files.SetDefaultExt("queld");
    return files.ShowModalDialog() == 1;
}

int RaskReadFile(const char* pPath, CDynString& sText)
{
    HANDLE h =
        CreateFileA(pPath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return -1;
    // One byte more than a configuration may hold: a longer file is refused
    // instead of being cut.
    char bytes[RASK_FILE_MAX + 2];
    DWORD got = 0;
    const int ok = ReadFile(h, bytes, RASK_FILE_MAX + 1, &got, nullptr) && RaskFileBytesOk(bytes, got);
    CloseHandle(h);
    if (!ok) return 0;
    bytes[got] = 0;
    return sText.InitBuffer(bytes);
}

int RaskWriteFile(const char* pPath, const char* pText)
{
    HANDLE h = CreateFileA(pPath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return -1;
    const DWORD n = pText ? static_cast<DWORD>(strlen(pText)) : 0;
    DWORD written = 0;
    int ok = WriteFile(h, pText, n, &written, nullptr) && written == n;
    ok = CloseHandle(h) && ok;
    return ok;
}

void RaskHoldOffline(CQueldRig* pTest, const char* pCommand, CDisplayEEPROM& model)
{
    pTest->ClearEEPROM();
    pTest->AppendCommand(pCommand);
    pTest->AppendCommand(ASCII_STORE);
    if (model.SaveEEPROM(pTest->GetEEPROM())) model.Parse();
}
