#include "app/quillan/testerdata.h"

#include "app/quillan/pathjoin.h"
#include "app/quillan/settingsfile.h"
#include "app/quillan/texts.h"

namespace {

const RECT kSelectionStart = {200, 200, 770, 500};

}  // namespace

CTesterData::CTesterData() : m_Language(&m_sStartFolder), m_nFlags(0), m_nTesterID(0), m_hResultsFile(nullptr)
{
    m_sScratch.InitBuffer(MAX_PATH);
    m_sStartFolder.InitBuffer(MAX_PATH);
    m_sSettingsFolder.InitBuffer(MAX_PATH);
    m_sTesterText.InitBuffer(MAX_PATH);
}

CTesterData::~CTesterData()
{
    ReleaseAll();
    CloseResultsFile();
}

// ---------------------------------------------------------------------------
// paths

int CTesterData::Locate(unsigned short nClearBits)
{
    m_nFlags &= static_cast<unsigned short>(~nClearBits);
    if (!(m_nFlags & FLAG_START_FOLDER))
    {
        char dir[MAX_PATH + 1];
        DWORD n = GetCurrentDirectoryA(MAX_PATH, dir);
        if (n == 0 || n >= MAX_PATH) return -1;
        if (!m_sStartFolder.SetString(dir, static_cast<int>(n))) return -1;
        if (!m_Libraries.SetStartFolder(dir)) return -1;
        m_nFlags |= FLAG_START_FOLDER;
    }
    if (!(m_nFlags & (FLAG_SETTING_INI | FLAG_TESTER_INI)) || m_sSettingsFolder.GetLength() == 0)
    {
        int r = BuildSettingsFolder(m_sStartFolder.GetString(), m_sSettingsFolder);
        if (r != 1) return r;
    }
    if (!(m_nFlags & FLAG_SETTING_INI))
    {
        if (!JoinPath(m_sScratch, m_sSettingsFolder.GetString(), "setting.ini")) return -1;
        if (!m_AppSettings.SetFileName(m_sScratch.GetString())) return -5;
        m_nFlags |= FLAG_SETTING_INI;
    }
    if (!(m_nFlags & FLAG_TESTER_INI))
    {
        if (!JoinPath(m_sScratch, m_sSettingsFolder.GetString(), "tester.ini")) return -1;
        if (m_TesterSettings.SetFileName(m_sScratch.GetString())) m_nFlags |= FLAG_TESTER_INI;
    }
    return 1;
}

// ---------------------------------------------------------------------------
// "setting.ini"

const char* CTesterData::Read(const char* pSection, const char* pKey)
{
    if (!m_AppSettings.ReadKey(pSection, pKey)) return nullptr;
    return m_AppSettings.GetValue();
}

int CTesterData::Write(const char* pSection, const char* pKey, const char* pValue)
{
    if (!pValue) return 0;
    return m_AppSettings.WriteKey(pSection, pKey, pValue) ? 1 : 0;
}

void CTesterData::ReadLanguageSettings()
{
    // Each value is copied before the next read reuses the settings buffer.
    CDynString text;
    CDynString file;
    const char* v = Read("LANG", "language");
    if (v) text.InitBuffer(v);
    v = Read("LANG", "file");
    if (v) file.InitBuffer(v);
    m_Language.SetStored(text.GetString(), file.GetString());
}

void CTesterData::StoreLanguageSettings()
{
    // Stored as they are: a language whose file was not found this time
    // keeps its stored texts; choosing the built-in English empties them.
    CDynString text;
    CDynString file;
    text.InitBuffer(m_Language.GetText());
    file.InitBuffer(m_Language.GetFileName());
    Write("LANG", "language", text.GetString() ? text.GetString() : "");
    Write("LANG", "file", file.GetString() ? file.GetString() : "");
}

void CTesterData::WriteTesterLanguage()
{
    const int english = m_Language.GetID() == LANGUAGE_ENGLISH;
    const char* text = english ? "" : m_Language.GetText();
    const char* file = english ? "" : m_Language.GetFileName();
    m_TesterSettings.WriteKey("TEST", "LANG_FILE", file ? file : "");
    m_TesterSettings.WriteKey("TEST", "LANG", text ? text : "");
}

// ---------------------------------------------------------------------------
// rectangles

void CTesterData::GetMainWindowRect(const RECT& rcDesktop, RECT* pRect)
{
    ReadPositionRect(m_AppSettings, rcDesktop, pRect);
}

void CTesterData::StoreMainWindowRect(const RECT& rc) { StorePositionRect(m_AppSettings, rc); }

void CTesterData::GetSelectionRect(const RECT& rcDesktop, RECT* pRect)
{
    ReadWindowRect(m_AppSettings, "TESTER_SELECTION", kSelectionStart, kSelectionStart, rcDesktop, pRect);
}

void CTesterData::StoreSelectionRect(const RECT& rc) { StoreWindowRect(m_AppSettings, "TESTER_SELECTION", rc); }

// ---------------------------------------------------------------------------
// "tester.ini"

const char* CTesterData::ReadTester(unsigned short nID, const char* pKey, CDynString& sCopy)
{
    char section[8];
    wsprintfA(section, "%u", static_cast<unsigned int>(nID));
    if (!m_TesterSettings.ReadKey(section, pKey)) return nullptr;
    const char* v = m_TesterSettings.GetValue();
    if (!v || !*v) return nullptr;
    // The settings object is lent to the plug-ins, which read through it
    // too: keep a copy of our own.
    if (!sCopy.InitBuffer(v)) return nullptr;
    return sCopy.GetString();
}

const char* CTesterData::GetTesterName(unsigned short nID)
{
    const char* v = ReadTester(nID, "TESTER_NAME", m_sNameCopy);
    return v ? v : "neznámý";
}

const char* CTesterData::GetPortName(unsigned short nID) { return ReadTester(nID, "PORT_NAME", m_sPortCopy); }

int CTesterData::StorePortName(unsigned short nID, const char* pText)
{
    return StoreTesterPort(m_TesterSettings, nID, pText);
}

// ---------------------------------------------------------------------------
// libraries and test objects

void CTesterData::ReleaseAll()
{
    m_TestObjects.Clear();
    m_Libraries.ReleaseTestObjects();
    m_Libraries.FreeAll();
}

int CTesterData::ChooseTester(unsigned short nID, const char* pItemText)
{
    m_nTesterID = nID;
    m_sTesterText.InitBuffer(pItemText ? pItemText : "");
    return m_TestObjects.Collect(&m_Libraries, nID);
}

const char* CTesterData::GetTesterText() const
{
    const char* s = m_sTesterText.GetString();
    return s ? s : "";
}

// ---------------------------------------------------------------------------
// results file

void CTesterData::CloseResultsFile()
{
    if (m_hResultsFile)
    {
        CloseHandle(m_hResultsFile);
        m_hResultsFile = nullptr;
    }
}

int CTesterData::OpenResultsFile(const char* pPath)
{
    CloseResultsFile();
    if (!pPath || !*pPath) return 0;
    HANDLE h = CreateFileA(pPath, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return 0;
    m_hResultsFile = h;
    return 1;
}
