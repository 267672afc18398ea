#include "tests/support/badplugins.h"

#include <windows.h>

#include <vector>

namespace bench {

namespace {

bool ReadAll(const std::string& path, std::vector<unsigned char>& bytes)
{
    HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    DWORD size = GetFileSize(h, nullptr);
    bytes.resize(size);
    DWORD got = 0;
    bool ok = size != INVALID_FILE_SIZE && ReadFile(h, bytes.data(), size, &got, nullptr) && got == size;
    CloseHandle(h);
    return ok;
}

bool WriteAll(const std::string& path, const void* pData, DWORD nBytes)
{
    HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    DWORD put = 0;
    bool ok = WriteFile(h, pData, nBytes, &put, nullptr) && put == nBytes;
    CloseHandle(h);
    return ok;
}

}  // namespace

bool WriteTextPlugin(const std::string& path)
{
    static const char kText[] = "This is a text file with a plug-in's name, no library.\r\n";
    return WriteAll(path, kText, sizeof(kText) - 1);
}

bool WriteCutCopy(const std::string& library, const std::string& path, unsigned long nBytes)
{
    std::vector<unsigned char> bytes;
    if (!ReadAll(library, bytes) || bytes.size() <= nBytes) return false;
    return WriteAll(path, bytes.data(), nBytes);
}

bool WriteForeignMachineCopy(const std::string& library, const std::string& path)
{
    std::vector<unsigned char> bytes;
    if (!ReadAll(library, bytes) || bytes.size() < sizeof(IMAGE_DOS_HEADER)) return false;
    LONG at = reinterpret_cast<const IMAGE_DOS_HEADER*>(bytes.data())->e_lfanew;
    if (at <= 0 || static_cast<size_t>(at) + sizeof(IMAGE_NT_HEADERS32) > bytes.size()) return false;
    IMAGE_NT_HEADERS32* nt = reinterpret_cast<IMAGE_NT_HEADERS32*>(bytes.data() + at);
    if (nt->Signature != IMAGE_NT_SIGNATURE || nt->FileHeader.Machine != IMAGE_FILE_MACHINE_I386) return false;
    nt->FileHeader.Machine = IMAGE_FILE_MACHINE_AMD64;
    return WriteAll(path, bytes.data(), static_cast<DWORD>(bytes.size()));
}

}  // namespace bench
