// CTesterData of Version: the start folder, the plug-in library list shared
// with Quillan's discovery, the settings file "version.ini" and the records
// of what discovery found.
//
// Who touches what: the discovery thread scans and walks the libraries and
// appends records; the user-interface thread reads the records for the
// details pane and uses the settings.  The records are guarded by one
// critical section (CRecordLock); the thread never holds it while it sends
// a message to a window, so the two threads cannot wait for each other.
#pragma once

#include <windows.h>

#include "app/quillan/discovery.h"
#include "app/version/testerinfo.h"
#include "window/base/mydata.h"
#include "window/inifile/myinifile.h"

class CTesterData : public CMyData
{
public:
    CTesterData();
    ~CTesterData() override;

    // Reads the start folder (once) and names "version.ini" in the settings
    // folder: 1, -1 when a path could not be built, -5 when the file could
    // not be named.
    int Locate();
    const char* GetStartFolder() const;
    CDynString& GetScratch() { return m_sScratch; }

    CTesterLibraries& GetLibraries() { return m_Libraries; }
    // "version.ini"; also the settings object handed to GetTesterID, and
    // the About box's [ABOUT] WEB.
    CMyIniFile* GetSettings() { return &m_Settings; }
    // [section of nID] PORT_NAME.
    int StorePortName(unsigned short nID, const char* pText);
    // [POSITION] of "version.ini", checked against the desktop.
    void GetMainWindowRect(const RECT& rcDesktop, RECT* pRect);
    void StoreMainWindowRect(const RECT& rc);

    // The records; use them only while a CRecordLock is held.
    CTesterInfoList& GetRecords() { return m_Records; }
    void LockRecords() { EnterCriticalSection(&m_RecordLock); }
    void UnlockRecords() { LeaveCriticalSection(&m_RecordLock); }

private:
    CDynString m_sStartFolder;
    CDynString m_sScratch;
    CTesterLibraries m_Libraries;
    CMyIniFile m_Settings;
    CTesterInfoList m_Records;
    CRITICAL_SECTION m_RecordLock;
    int m_bStartFolderRead;
    int m_bSettingsNamed;
};

// Holds the record lock for one scope.
class CRecordLock
{
public:
    explicit CRecordLock(CTesterData* pData) : m_pData(pData) { m_pData->LockRecords(); }
    ~CRecordLock() { m_pData->UnlockRecords(); }
    CRecordLock(const CRecordLock&) = delete;
    CRecordLock& operator=(const CRecordLock&) = delete;

private:
    CTesterData* m_pData;
};
