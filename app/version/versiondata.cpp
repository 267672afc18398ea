#include "app/version/versiondata.h"

#include "app/quillan/pathjoin.h"
#include "app/quillan/settingsfile.h"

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

int CTesterData::Locate()
{
    if (!m_bStartFolderRead)
    {
        char dir[MAX_PATH + 1];
        DWORD n = GetCurrentDirectoryA(MAX_PATH, dir);
        if (n == 0 || n >= MAX_PATH) return -1;
        if (!m_sStartFolder.SetString(dir, static_cast<int>(n))) return -1;
        if (!m_Libraries.SetStartFolder(dir)) return -1;
        m_bStartFolderRead = 1;
    }
    if (!m_bSettingsNamed)
    {
        CDynString folder;
        int r = BuildSettingsFolder(GetStartFolder(), folder);
        if (r != 1) return r;
        if (!JoinPath(m_sScratch, folder.GetString(), "version.ini")) return -1;
        if (!m_Settings.SetFileName(m_sScratch.GetString())) return -5;
        m_bSettingsNamed = 1;
    }
    return 1;
}

int CTesterData::StorePortName(unsigned short nID, const char* pText)
{
    return StoreTesterPort(m_Settings, nID, pText);
}

void CTesterData::GetMainWindowRect(const RECT& rcDesktop, RECT* pRect)
{
    ReadPositionRect(m_Settings, rcDesktop, pRect);
}

void CTesterData::StoreMainWindowRect(const RECT& rc) { StorePositionRect(m_Settings, rc); }
