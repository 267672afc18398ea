#include "app/version/versiondata.h"

#include <stdlib.h>
#include <string.h>

namespace {

const char kShellFolders[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

const RECT kMainStart = {0, 0, 400, 300};
const RECT kMainFallback = {100, 100, 500, 400};

// The maker's web address when "version.ini" names none.
const char kDefaultWebAddress[] = "http://www.example.com/";

} // namespace

CTesterData::CTesterData() : m_bStartFolderRead(0), m_bSettingsNamed(0)
{
    InitializeCriticalSection(&m_RecordLock);
    m_sStartFolder.InitBuffer(MAX_PATH);
    m_sScratch.InitBuffer(MAX_PATH);
}

CTesterData::~CTesterData()
{
    m_Libraries.FreeAll();
    m_Records.Clear();
    DeleteCriticalSection(&m_RecordLock);
}

const char* CTesterData::GetStartFolder() const
{
    const char* p = m_sStartFolder.GetString();
    return p ? p : "";
}

int CTesterData::BuildSettingsFolder(CDynString& sFolder)
{
    HKEY hKey = NULL;
    char value[MAX_PATH + 1];
    DWORD size = MAX_PATH;
    DWORD type = 0;
    int found = 0;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kShellFolders, 0, KEY_READ, &hKey) == ERROR_SUCCESS) {
        if (RegQueryValueExA(hKey, "AppData", NULL, &type, (BYTE*)value, &size) == ERROR_SUCCESS &&
            (type == REG_SZ || type == REG_EXPAND_SZ) && size > 1) {
            value[size < MAX_PATH ? size : MAX_PATH] = 0;
            found = 1;
        }
        RegCloseKey(hKey);
    }
    // Without the registry value the file lies in the start folder.
    if (!found) return sFolder.InitBuffer(GetStartFolder()) ? 1 : -1;
    if (!sFolder.Format("%s\\Tester", value)) return -1;
    CreateDirectoryA(sFolder.GetString(), NULL);   // a failure shows when the file is named
    return 1;
}

int CTesterData::Locate()
{
    if (!m_bStartFolderRead) {
        char dir[MAX_PATH + 1];
        DWORD n = GetCurrentDirectoryA(MAX_PATH, dir);
        if (n == 0 || n >= MAX_PATH) return -1;
        if (!m_sStartFolder.SetString(dir, (int)n)) return -1;
        if (!m_Libraries.SetStartFolder(dir)) return -1;
        m_bStartFolderRead = 1;
    }
    if (!m_bSettingsNamed) {
        CDynString folder;
        int r = BuildSettingsFolder(folder);
        if (r != 1) return r;
        if (!m_sScratch.Format("%s\\version.ini", folder.GetString())) return -1;
        if (!m_Settings.SetFileName(m_sScratch.GetString())) return -5;
        m_bSettingsNamed = 1;
    }
    return 1;
}

int CTesterData::StorePortName(unsigned short nID, const char* pText)
{
    if (!pText) return 0;
    char section[8];
    wsprintfA(section, "%u", (unsigned int)nID);
    return m_Settings.WriteKey(section, "PORT_NAME", pText) ? 1 : 0;
}

void CTesterData::GetMainWindowRect(const RECT& rcDesktop, RECT* pRect)
{
    RECT rc = kMainStart;
    static const char* const keys[4] = {"LEFT", "TOP", "RIGHT", "BOTTOM"};
    LONG* parts[4] = {&rc.left, &rc.top, &rc.right, &rc.bottom};
    for (int i = 0; i < 4; ++i) {
        if (m_Settings.ReadKey("POSITION", keys[i]) && m_Settings.GetValue())
            *parts[i] = strtol(m_Settings.GetValue(), NULL, 10);
    }
    const RECT& d = rcDesktop;
    // Kept only when it overlaps the desktop by more than 30 pixels both ways.
    if (!(d.left < rc.right - 30 && d.right > rc.left + 30 && d.top < rc.bottom - 30 && d.bottom > rc.top + 30))
        rc = kMainFallback;
    *pRect = rc;
}

void CTesterData::StoreMainWindowRect(const RECT& rc)
{
    static const char* const keys[4] = {"LEFT", "TOP", "RIGHT", "BOTTOM"};
    const LONG parts[4] = {rc.left, rc.top, rc.right, rc.bottom};
    for (int i = 0; i < 4; ++i) {
        char v[16];
        wsprintfA(v, "%ld", parts[i]);
        m_Settings.WriteKey("POSITION", keys[i], v);
    }
}

const char* CTesterData::GetWebAddress()
{
    const char* v = m_Settings.ReadKey("ABOUT", "WEB") ? m_Settings.GetValue() : NULL;
    if (!m_sWeb.InitBuffer(v ? v : kDefaultWebAddress)) return kDefaultWebAddress;
    return m_sWeb.GetString();
}
