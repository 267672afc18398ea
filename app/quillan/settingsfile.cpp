#include "app/quillan/settingsfile.h"

#include <stdlib.h>

#include "app/quillan/pathjoin.h"

namespace {

const char kShellFolders[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

const RECT kMainStart = {0, 0, 400, 300};
const RECT kMainFallback = {100, 100, 500, 400};

const char* const kRectKeys[4] = {"LEFT", "TOP", "RIGHT", "BOTTOM"};

}  // namespace

int BuildSettingsFolder(const char* pStartFolder, CDynString& sFolder)
{
    HKEY hKey = nullptr;
    char value[MAX_PATH + 1];
    DWORD size = MAX_PATH;
    DWORD type = 0;
    int found = 0;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kShellFolders, 0, KEY_READ, &hKey) == ERROR_SUCCESS)
    {
        if (RegQueryValueExA(hKey, "AppData", nullptr, &type, reinterpret_cast<BYTE*>(value), &size) == ERROR_SUCCESS &&
            (type == REG_SZ || type == REG_EXPAND_SZ) && size > 1)
        {
            value[size < MAX_PATH ? size : MAX_PATH] = 0;
            found = 1;
        }
        RegCloseKey(hKey);
    }
    // Without the registry value the files lie in the start folder.
    if (!found) return sFolder.InitBuffer(pStartFolder) ? 1 : -1;
    if (!JoinPath(sFolder, value, "Tester")) return -1;
    CreateDirectoryA(sFolder.GetString(), nullptr);  // a failure shows when a file is named
    return 1;
}

void ReadWindowRect(CMyIniFile& file, const char* pSection, const RECT& rcStart, const RECT& rcFallback,
                    const RECT& rcDesktop, RECT* pRect)
{
    RECT rc = rcStart;
    LONG* parts[4] = {&rc.left, &rc.top, &rc.right, &rc.bottom};
    for (int i = 0; i < 4; ++i)
    {
        if (file.ReadKey(pSection, kRectKeys[i]) && file.GetValue()) *parts[i] = strtol(file.GetValue(), nullptr, 10);
    }
    const RECT& d = rcDesktop;
    if (!(d.left < rc.right - 30 && d.right > rc.left + 30 && d.top < rc.bottom - 30 && d.bottom > rc.top + 30))
        rc = rcFallback;
    *pRect = rc;
}

void StoreWindowRect(CMyIniFile& file, const char* pSection, const RECT& rc)
{
    const LONG parts[4] = {rc.left, rc.top, rc.right, rc.bottom};
    for (int i = 0; i < 4; ++i)
    {
        char v[16];
        wsprintfA(v, "%ld", parts[i]);
        file.WriteKey(pSection, kRectKeys[i], v);
    }
}

void ReadPositionRect(CMyIniFile& file, const RECT& rcDesktop, RECT* pRect)
{
    ReadWindowRect(file, "POSITION", kMainStart, kMainFallback, rcDesktop, pRect);
}

void StorePositionRect(CMyIniFile& file, const RECT& rc) { StoreWindowRect(file, "POSITION", rc); }

int StoreTesterPort(CMyIniFile& file, unsigned short nID, const char* pText)
{
    if (!pText) return 0;
    char section[8];
    wsprintfA(section, "%u", static_cast<unsigned int>(nID));
    return file.WriteKey(section, "PORT_NAME", pText) ? 1 : 0;
}
