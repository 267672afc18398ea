// CTesterData: Quillan's application data.  The start folder, the two
// settings files in the application-data folder, the found plug-in
// libraries and the test objects of the chosen tester, the result log
// buffer, the results file of the last save and the current language.
//
// Used on the user-interface thread, and by the discovery thread while the
// selection dialog waits for it (the two never overlap: the dialog keeps its
// other walks disabled while discovery runs).
#pragma once

#include <windows.h>

#include "app/quillan/discovery.h"
#include "app/quillan/language.h"
#include "window/base/mydata.h"
#include "window/buffer/stdbuffer.h"
#include "window/inifile/myinifile.h"

class CTesterData : public CMyData
{
public:
    // Flag bits of what has been found.
    enum
    {
        FLAG_START_FOLDER = 1,
        FLAG_TESTER_INI = 8,
        FLAG_SETTING_INI = 0x10,
    };
    enum
    {
        LANGUAGE_ENGLISH = CTesterLanguage::LANGUAGE_ENGLISH
    };

    CTesterData();
    ~CTesterData() override;

    // ---- paths and settings files ----
    // 1, -1 when a path could not be built, -5 when "setting.ini" could not
    // be named.
    int Locate(unsigned short nClearBits);
    const char* GetStartFolder() const { return m_sStartFolder.GetString(); }
    const char* GetSettingsFolder() const { return m_sSettingsFolder.GetString(); }

    // "setting.ini": the value or NULL when missing or empty.
    const char* Read(const char* pSection, const char* pKey);
    int Write(const char* pSection, const char* pKey, const char* pValue);

    void ReadLanguageSettings();
    void StoreLanguageSettings();
    // The language handed to the plug-ins through [TEST] of "tester.ini".
    void WriteTesterLanguage();

    void GetMainWindowRect(const RECT& rcDesktop, RECT* pRect);
    void StoreMainWindowRect(const RECT& rc);
    void GetSelectionRect(const RECT& rcDesktop, RECT* pRect);
    void StoreSelectionRect(const RECT& rc);

    // "tester.ini" keys of a tester's section.  The texts are copies owned
    // by this object, valid until the next call of the same operation.
    const char* GetTesterName(unsigned short nID);  // "neznámý" when missing
    const char* GetPortName(unsigned short nID);    // NULL when missing
    const char* GetChosenPortName() { return GetPortName(m_nTesterID); }
    int StorePortName(unsigned short nID, const char* pText);

    CMyIniFile* GetTesterSettings() { return &m_TesterSettings; }
    // "setting.ini" itself, for the About box's [ABOUT] WEB.
    CMyIniFile* GetAppSettings() { return &m_AppSettings; }
    CStdBuffer* GetBuffer() { return &m_Buffer; }

    // ---- libraries and test objects ----
    CTesterLibraries& GetLibraries() { return m_Libraries; }
    CListDLL& GetTestObjects() { return m_TestObjects; }
    // Releases the test objects and frees every library.
    void ReleaseAll();
    // Stores the choice and collects the test objects of tester nID; the
    // result of the collection (count, or -3).
    int ChooseTester(unsigned short nID, const char* pItemText);
    unsigned short GetTesterID() const { return m_nTesterID; }
    const char* GetTesterText() const;

    // ---- results file ----
    HANDLE GetResultsFile() const { return m_hResultsFile; }
    // Closes the old file and creates pPath anew; 1 / 0.
    int OpenResultsFile(const char* pPath);
    void CloseResultsFile();

    // ---- language ----
    unsigned int GetLanguageID() const { return m_Language.GetID(); }
    const char* GetLanguageFileName() const { return m_Language.GetFileName(); }
    const char* GetLanguageText() const { return m_Language.GetText(); }
    // The language files, the open file, the switch and the texts of Quillan
    // (built in; a language file may replace them) (language.h).
    CTesterLanguage& GetLanguage() { return m_Language; }

private:
    const char* ReadTester(unsigned short nID, const char* pKey, CDynString& sCopy);

    CTesterLanguage m_Language;
    CDynString m_sScratch;
    CDynString m_sStartFolder;
    CDynString m_sSettingsFolder;
    CDynString m_sTesterText;
    CDynString m_sPortCopy;
    CDynString m_sNameCopy;
    CTesterLibraries m_Libraries;
    CListDLL m_TestObjects;
    unsigned short m_nFlags;
    unsigned short m_nTesterID;
    CMyIniFile m_TesterSettings;
    CMyIniFile m_AppSettings;
    CStdBuffer m_Buffer;
    HANDLE m_hResultsFile;
};
