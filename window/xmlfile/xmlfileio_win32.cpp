#include "window/xmlfile/xmlfileio.h"

#include <windows.h>

namespace {

void* Checked(HANDLE h) { return (h == INVALID_HANDLE_VALUE) ? nullptr : h; }

}  // namespace

namespace XmlFileIo {

void* OpenRead(const char* name)
{
    return Checked(CreateFileA(name, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
}

void* OpenReadWrite(const char* name, bool create)
{
    return Checked(CreateFileA(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               create ? OPEN_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

void* CreateNew(const char* name)
{
    return Checked(CreateFileA(name, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
}

long long Size(void* file)
{
    DWORD high = 0;
    DWORD low = GetFileSize(file, &high);
    if (low == INVALID_FILE_SIZE && GetLastError() != NO_ERROR) return -1;
    return (static_cast<long long>(high) << 32) | low;
}

int Read(void* file, char* buffer, int n)
{
    DWORD got = 0;
    if (n < 0 || !ReadFile(file, buffer, static_cast<DWORD>(n), &got, nullptr)) return -1;
    return static_cast<int>(got);
}

bool Write(void* file, const char* data, int n)
{
    DWORD done = 0;
    if (n < 0 || !WriteFile(file, data, static_cast<DWORD>(n), &done, nullptr)) return false;
    return done == static_cast<DWORD>(n);
}

bool Rewind(void* file) { return SetFilePointer(file, 0, nullptr, FILE_BEGIN) != INVALID_SET_FILE_POINTER; }

bool Truncate(void* file) { return SetEndOfFile(file) != 0; }

void Close(void* file)
{
    if (file) CloseHandle(file);
}

}  // namespace XmlFileIo
