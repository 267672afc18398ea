#include "window/inifile/myinifile.h"

namespace {

const int kFileNameReserve = 260;
const int kValueReserve = 1024;  // capacity 2048 by the growth rule

bool IsValid(HANDLE h) { return h && h != INVALID_HANDLE_VALUE; }

}  // namespace

CMyIniFile::CMyIniFile() : m_sFileName(kFileNameReserve), m_sValue(kValueReserve), m_hFile(nullptr), m_bValueRead(0) {}

CMyIniFile::~CMyIniFile()
{
    CloseFile();
    m_sFileName.FreeBuffer();
    m_sValue.FreeBuffer();
}

void CMyIniFile::CloseFile()
{
    if (IsValid(m_hFile)) CloseHandle(m_hFile);
    m_hFile = nullptr;
}

int CMyIniFile::SetFileName(const char* path)
{
    if (!path) return 0;
    CloseFile();
    m_sFileName.InitBuffer(kFileNameReserve);
    m_bValueRead = 0;
    if (!*path) return 0;

    // Opens the file (made when missing) with the access, alone, and closes it.
    auto probe = [this, path](DWORD access) {
        m_hFile = CreateFileA(path, access, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (!IsValid(m_hFile))
        {
            m_hFile = nullptr;
            return false;
        }
        CloseFile();
        return true;
    };

    // Probe 1: the file can be read (or made), alone.
    if (!probe(GENERIC_READ)) return 0;

    // Probe 2: settings are written back, so the file must take writes; a
    // read-only attribute left by a copy from a CD is cleared.
    SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL);
    if (!probe(GENERIC_READ | GENERIC_WRITE)) return 0;

    return m_sFileName.InitBuffer(path);
}

int CMyIniFile::ReadKey(const char* section, const char* key)
{
    m_bValueRead = 0;
    if (!section || !key || m_sFileName.GetLength() == 0) return 0;
    if (m_sValue.GetBufferSize() < 2 * kValueReserve && !m_sValue.InitBuffer(kValueReserve)) return 0;
    char* buffer = m_sValue.GetString();
    buffer[0] = 0;
    DWORD copied = GetPrivateProfileStringA(section, key, "", buffer, static_cast<DWORD>(m_sValue.GetBufferSize()),
                                            m_sFileName.GetString());
    if (copied == 0) return 0;
    m_bValueRead = 1;
    return 1;
}

int CMyIniFile::WriteKey(const char* section, const char* key, const char* value)
{
    if (!section || !key || !value || m_sFileName.GetLength() == 0) return 0;
    return WritePrivateProfileStringA(section, key, value, m_sFileName.GetString()) ? 1 : 0;
}
