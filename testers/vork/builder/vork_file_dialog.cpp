#include "testers/vork/builder/vork_file_dialog.h"

#include <windows.h>

#include <vector>

#include "window/filedialog/myfiledialog.h"

namespace {
const char kFilter[] = "VORK files\0*.vork\0All files\0*.*\0";
const char kDefaultExt[] = "vork";
const int kCancelled = -5;  // the file dialog's result when the operator cancels
}  // namespace

VorkFileChoice ChooseVorkFile(CMyFileDialog& files)
{
    files.SetFilter(kFilter, 1);
    files.SetDefaultExt(kDefaultExt);
    const int r = files.ShowModalDialog();
    if (r == kCancelled) return kVorkFileCancelled;
    const char* pName = files.GetFileName();
    return r == 1 && pName && pName[0] ? kVorkFileChosen : kVorkFileNoName;
}

bool ReadFileHead(const char* pPath, size_t nLimit, std::string* bytes, bool* readOk)
{
    HANDLE h = CreateFileA(pPath, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    std::vector<char> buffer(nLimit ? nLimit : 1);
    DWORD n = 0;
    *readOk = true;
    while (n < nLimit)
    {
        DWORD got = 0;
        if (!ReadFile(h, buffer.data() + n, static_cast<DWORD>(nLimit - n), &got, nullptr))
        {
            *readOk = false;
            break;
        }
        if (got == 0) break;
        n += got;
    }
    CloseHandle(h);
    bytes->assign(buffer.data(), n);
    return true;
}

bool WriteWholeFile(const char* pPath, const std::string& text)
{
    HANDLE h = CreateFileA(pPath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const DWORD n = static_cast<DWORD>(text.size());
    bool ok = WriteFile(h, text.data(), n, &written, nullptr) && written == n;
    ok = CloseHandle(h) && ok;
    return ok;
}
