#include "tests/host/pluginhost.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "window/app/myapplication.h"
#include "window/inifile/myinifile.h"

namespace {

// The host is an application as Quillan is: the library's windows (the
// frames' coloured texts, for one) take their instance from it.
class CHostApplication : public CMyApplication
{
public:
    explicit CHostApplication(void* hInstance) : CMyApplication(hInstance) {}
    int CreateMainWindow() override { return 1; }
    CMyWindow* InitWindow() override { return nullptr; }
};

void EnsureApplication() { static CHostApplication s_Application(GetModuleHandleA(nullptr)); }

}  // namespace

// ---------------------------------------------------------------- plug-in

CHostPlugin::CHostPlugin() : m_hModule(nullptr), m_nError(0) {}

CHostPlugin::~CHostPlugin() { Free(); }

int CHostPlugin::Load(const char* pPath)
{
    EnsureApplication();
    Free();
    m_nError = 0;
    if (!pPath || strlen(pPath) < 3 || !(pPath[1] == ':' || (pPath[0] == '\\' && pPath[1] == '\\'))) return -1;
    m_sPath = pPath;
    std::string sFolder = m_sPath;
    size_t n = sFolder.find_last_of("\\/");
    if (n == std::string::npos) return -1;
    sFolder.resize(n == 2 ? 3 : n);  // "C:\" keeps its backslash

    char sOld[MAX_PATH * 2];
    DWORD nOld = GetCurrentDirectoryA(sizeof(sOld), sOld);
    if (nOld == 0 || nOld >= sizeof(sOld)) return -2;
    if (!SetCurrentDirectoryA(sFolder.c_str())) return -2;
    m_hModule = LoadLibraryA(m_sPath.c_str());
    if (!m_hModule) m_nError = GetLastError();
    SetCurrentDirectoryA(sOld);
    return m_hModule ? 1 : -3;
}

void CHostPlugin::Free()
{
    if (m_hModule) FreeLibrary(m_hModule);
    m_hModule = nullptr;
}

FARPROC CHostPlugin::Lookup(const char* pName) const
{
    if (!m_hModule || !pName) return nullptr;
    FARPROC p = GetProcAddress(m_hModule, pName);
    if (p) return p;
    std::string s = std::string("_") + pName;
    return GetProcAddress(m_hModule, s.c_str());
}

int CHostPlugin::ExportForms(const char* pName) const
{
    if (!m_hModule || !pName) return 0;
    std::string s = std::string("_") + pName;
    return (GetProcAddress(m_hModule, pName) ? 1 : 0) | (GetProcAddress(m_hModule, s.c_str()) ? 2 : 0);
}

template <typename F>
static F Bind(const CHostPlugin& p, const char* pName)
{
    return reinterpret_cast<F>(reinterpret_cast<void*>(p.Lookup(pName)));
}

short CHostPlugin::GetTesterID(int* pVersion, CMyIniFile* pSettings) const
{
    auto f = Bind<short (*)(int*, CMyIniFile*)>(*this, "GetTesterID");
    return f ? f(pVersion, pSettings) : 0;
}

char* CHostPlugin::GetTesterDescription() const
{
    auto f = Bind<char* (*)(int)>(*this, "GetTesterDescription");
    return f ? f(0) : nullptr;
}

short CHostPlugin::GetTesterTestCount() const
{
    auto f = Bind<short (*)(int)>(*this, "GetTesterTestCount");
    return f ? f(0) : 0;
}

void* CHostPlugin::GetTesterToolbar() const
{
    auto f = Bind<void* (*)(int)>(*this, "GetTesterToolbar");
    return f ? f(0) : nullptr;
}

int CHostPlugin::GetTesterMenuStringID() const
{
    auto f = Bind<int (*)(int)>(*this, "GetTesterMenuStringID");
    return f ? f(0) : 0;
}

int CHostPlugin::EditTesterSetting(CMyIniFile* pSettings) const
{
    auto f = Bind<int (*)(CMyIniFile*)>(*this, "EditTesterSetting");
    return f ? f(pSettings) : 0;
}

char* CHostPlugin::GetTesterSetting(CMyIniFile* pSettings) const
{
    auto f = Bind<char* (*)(CMyIniFile*)>(*this, "GetTesterSetting");
    return f ? f(pSettings) : nullptr;
}

void* CHostPlugin::GetTesterTooltipInstance() const
{
    auto f = Bind<void* (*)(int)>(*this, "GetTesterTooltipInstance");
    return f ? f(0) : nullptr;
}

int CHostPlugin::GetTesterTooltipID() const
{
    auto f = Bind<int (*)(int)>(*this, "GetTesterTooltipID");
    return f ? f(0) : 0;
}

short CHostPlugin::GetTestInstanceID() const
{
    auto f = Bind<short (*)(int)>(*this, "GetTestInstanceID");
    return f ? f(0) : 0;
}

CTest* CHostPlugin::GetTestInstance() const
{
    auto f = Bind<CTest* (*)(int)>(*this, "GetTestInstance");
    return f ? f(0) : nullptr;
}

// ---------------------------------------------------------------- product database

CProductDb::CProductDb()
    : m_nNextType(0),
      m_nNextParam(0),
      m_nRecordResult(0),
      m_nRecordID(0),
      m_nReserveID(0),
      m_nReleaseID(0),
      m_nCommitState(-1),
      m_nStoreResult(0)
{}

int CProductDb::LoadFile(const char* pPath)
{
    std::ifstream in(pPath, std::ios::binary);
    if (!in) return 0;
    std::string sLine;
    int n = 0;
    while (std::getline(in, sLine))
    {
        ++n;
        if (!sLine.empty() && sLine.back() == '\r') sLine.pop_back();
        if (!AddLine(sLine.c_str())) return -n;
    }
    return 1;
}

int CProductDb::AddLine(const char* pLine)
{
    std::istringstream in(pLine ? pLine : "");
    std::string sKind;
    if (!(in >> sKind) || sKind[0] == '#') return 1;
    auto rest = [&in]() {
        std::string s;
        std::getline(in, s);
        size_t i = s.find_first_not_of(" \t");
        return i == std::string::npos ? std::string() : s.substr(i);
    };
    if (sKind == "type")
    {
        m_aTypes.push_back(rest());
    }
    else if (sKind == "types" && rest() == "endless")
    {
        m_bTypesEndless = true;
    }
    else if (sKind == "param")
    {
        Param p;
        if (!(in >> p.sType >> p.nAddress >> p.nLength >> p.nKind)) return 0;
        p.sValue = rest();
        m_aParams.push_back(p);
    }
    else if (sKind == "record")
    {
        if (!(in >> m_nRecordResult >> m_nRecordID)) return 0;
    }
    else if (sKind == "reserve")
    {
        if (!(in >> m_nReserveID)) return 0;
        m_sReserveMAC = rest();
    }
    else if (sKind == "release")
    {
        if (!(in >> m_nReleaseID)) return 0;
    }
    else if (sKind == "findmac")
    {
        FindMac f;
        if (!(in >> f.nSerial >> f.nUniqueID)) return 0;
        f.sMAC = rest();
        m_aFindMac.push_back(f);
    }
    else if (sKind == "commit")
    {
        if (!(in >> m_nCommitState)) return 0;
    }
    else if (sKind == "product")
    {
        Product p;
        if (!(in >> p.sSerial >> p.sCard)) return 0;
        p.sType = rest();
        m_aProducts.push_back(p);
    }
    else if (sKind == "store")
    {
        if (!(in >> m_nStoreResult)) return 0;
    }
    else
    {
        return 0;
    }
    return 1;
}

// Copies a text into a fixed field, always terminated.
template <size_t N>
static void Put(char (&field)[N], const std::string& s)
{
    size_t n = s.size() < N - 1 ? s.size() : N - 1;
    memcpy(field, s.data(), n);
    field[n] = '\0';
}

// Copies a database text into a type or value field.  A text as long as
// the field or longer fills it whole, with no NUL: the bad answer of a
// database that does not terminate what it sends.
static void Fill(char* pField, size_t nField, const std::string& s)
{
    if (s.size() >= nField)
    {
        memcpy(pField, s.data(), nField);
        return;
    }
    memcpy(pField, s.data(), s.size());
    pField[s.size()] = '\0';
}

template <size_t N>
static std::string Get(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

int CProductDb::Answer(unsigned int nID, unsigned int nCode, void* pRecord, std::string& sSummary)
{
    if (nID < ID_DB_STORE_PRODUCT || nID > ID_DB_FIRST_TYPE) return 0;
    sSummary.clear();
    if (!pRecord)
    {
        sSummary = "no record";
        return 1;
    }
    switch (nID)
    {
        case ID_DB_FIRST_TYPE:
        case ID_DB_NEXT_TYPE:
        {
            if (nCode != DB_TYPE_CODE) return 0;
            if (nID == ID_DB_FIRST_TYPE) m_nNextType = 0;
            if (m_bTypesEndless && !m_aTypes.empty() && m_nNextType >= m_aTypes.size()) m_nNextType = 0;
            char* p = static_cast<char*>(pRecord);
            std::string s = m_nNextType < m_aTypes.size() ? m_aTypes[m_nNextType++] : std::string();
            Fill(p, DB_TYPE_BUFFER, s);
            sSummary = "type " + s;
            break;
        }
        case ID_DB_FIRST_PARAM:
        case ID_DB_NEXT_PARAM:
        {
            _DB_PARAM_STRUCT* p = static_cast<_DB_PARAM_STRUCT*>(pRecord);
            // A first request with an address preset (the type filter asks
            // for address 24) is answered by the type's record at that address.
            int nWanted = -1;
            if (nID == ID_DB_FIRST_PARAM)
            {
                m_sParamType = Get(p->sValue);
                m_nNextParam = 0;
                nWanted = p->nAddress;
            }
            while (m_nNextParam < m_aParams.size() && (m_aParams[m_nNextParam].sType != m_sParamType ||
                                                       (nWanted >= 0 && m_aParams[m_nNextParam].nAddress != nWanted)))
                ++m_nNextParam;
            if (m_nNextParam < m_aParams.size())
            {
                const Param& q = m_aParams[m_nNextParam++];
                p->nAddress = q.nAddress;
                p->nLength = q.nLength;
                p->nType = q.nKind;
                Fill(p->sValue, sizeof p->sValue, q.sValue);
                sSummary = "param " + m_sParamType + " " + std::to_string(q.nAddress);
            }
            else
            {
                p->nAddress = -1;
                sSummary = "param " + m_sParamType + " end";
            }
            break;
        }
        case ID_DB_STORE_RECORD:
        {
            _DB_RECORD_STRUCT* p = static_cast<_DB_RECORD_STRUCT*>(pRecord);
            p->nResult = m_nRecordResult;
            p->nRecordID = m_nRecordID;
            sSummary = "record " + Get(p->sSerial) + " " + Get(p->sType) + " " + Get(p->sDate);
            break;
        }
        case ID_DB_RESERVE_ID:
        case ID_DB_RELEASE_ID:
        case ID_DB_FIND_MAC:
        case ID_DB_COMMIT_ID:
        {
            _DB_ID_STRUCT* p = static_cast<_DB_ID_STRUCT*>(pRecord);
            sSummary = "id " + std::to_string(p->nSerial);
            if (nID == ID_DB_RESERVE_ID)
            {
                p->nUniqueID = m_nReserveID;
                if (m_nReserveID) Put(p->sMAC, m_sReserveMAC);
            }
            else if (nID == ID_DB_RELEASE_ID)
            {
                p->nUniqueID = m_nReleaseID;
            }
            else if (nID == ID_DB_FIND_MAC)
            {
                for (const FindMac& f : m_aFindMac)
                    if (f.nSerial == p->nSerial)
                    {
                        p->nUniqueID = f.nUniqueID;
                        Put(p->sMAC, f.sMAC);
                        break;
                    }
            }
            else
            {
                p->nState = m_nCommitState;
            }
            break;
        }
        case ID_DB_FIND_PRODUCT:
        case ID_DB_STORE_PRODUCT:
        {
            _DB_SERIAL_STRUCT* p = static_cast<_DB_SERIAL_STRUCT*>(pRecord);
            std::string sSerial = Get(p->sSerial);
            sSummary = "serial " + sSerial;
            if (nID == ID_DB_STORE_PRODUCT)
            {
                p->nResult = m_nStoreResult;
                break;
            }
            p->nResult = 0;
            for (const Product& q : m_aProducts)
                if (q.sSerial == sSerial)
                {
                    Put(p->sCardNumber, q.sCard);
                    Put(p->sType, q.sType);
                    p->nResult = 1;
                    break;
                }
            break;
        }
    }
    return 1;
}

// ---------------------------------------------------------------- window

static const char kHostClass[] = "StationTestHost";

CHostWindow::CHostWindow() : m_hWnd(nullptr), m_pOut(nullptr), m_pFile(nullptr) {}

CHostWindow::~CHostWindow()
{
    if (m_hWnd)
    {
        SetWindowLongPtrA(m_hWnd, GWLP_USERDATA, 0);
        DestroyWindow(m_hWnd);
    }
}

int CHostWindow::Create(int bVisible)
{
    EnsureApplication();
    WNDCLASSEXA wc;
    memset(&wc, 0, sizeof(wc));
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = WndProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = kHostClass;
    RegisterClassExA(&wc);  // a second window reuses the class
    m_hWnd = CreateWindowExA(0, kHostClass, "Test host", WS_OVERLAPPEDWINDOW, 40, 40, 400, 300, nullptr, nullptr,
                             wc.hInstance, this);
    if (!m_hWnd) return 0;
    if (bVisible) ShowWindow(m_hWnd, SW_SHOWNORMAL);
    return 1;
}

void CHostWindow::Echo(const std::string& sLine)
{
    m_aEvents.push_back(sLine);
    if (m_pOut)
    {
        fprintf(m_pOut, "%s\n", sLine.c_str());
        fflush(m_pOut);
    }
    if (m_pFile)
    {
        fprintf(m_pFile, "%s\n", sLine.c_str());
        fflush(m_pFile);
    }
}

std::string CHostWindow::Quote(const char* pText)
{
    if (!pText) return "NULL";
    std::string s = "\"";
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(pText); *p; ++p)
    {
        if (*p == '\n')
            s += "\\n";
        else if (*p == '\t')
            s += "\\t";
        else if (*p == '"' || *p == '\\')
            s += '\\', s += static_cast<char>(*p);
        else if (*p < 0x20)
        {
            char b[8];
            snprintf(b, sizeof(b), "\\x%02X", *p);
            s += b;
        }
        else
            s += static_cast<char>(*p);
    }
    return s + "\"";
}

std::string CHostWindow::FormatLine(const HostLine& line)
{
    char b[32];
    snprintf(b, sizeof(b), "line 0x%02X ", line.nColour);
    return b + Quote(line.sTitle.c_str()) + " " + Quote(line.sText.c_str());
}

LRESULT CALLBACK CHostWindow::WndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (nMsg == WM_NCCREATE)
    {
        CREATESTRUCTA* pCreate = reinterpret_cast<CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(pCreate->lpCreateParams));
    }
    CHostWindow* pThis = reinterpret_cast<CHostWindow*>(GetWindowLongPtrA(hWnd, GWLP_USERDATA));
    if (pThis)
    {
        if (nMsg == WM_TEST_RESULT) return pThis->OnTestResult(wParam, lParam);
        if (nMsg == WM_COMMAND)
        {
            LRESULT r = pThis->OnCommand(wParam, lParam);
            if (r >= 0) return r;
        }
    }
    return DefWindowProcA(hWnd, nMsg, wParam, lParam);
}

LRESULT CHostWindow::OnTestResult(WPARAM wParam, LPARAM lParam)
{
    const TEST_RESULT_TEXTS* p = reinterpret_cast<const TEST_RESULT_TEXTS*>(lParam);
    if (!p) return 0;
    HostLine line;
    line.nColour = static_cast<unsigned char>((wParam >> 24) & 0xFF);
    line.nLow = static_cast<unsigned int>(wParam & 0xFFFFFF);
    line.sTitle = p->m_pResultTitle ? p->m_pResultTitle : "";
    line.sText = p->m_pResultText ? p->m_pResultText : "";
    m_aLines.push_back(line);
    Echo(FormatLine(line));
    return 1;
}

LRESULT CHostWindow::OnCommand(WPARAM wParam, LPARAM lParam)
{
    unsigned int nID = LOWORD(wParam);
    unsigned int nCode = HIWORD(wParam);
    std::string sSummary;
    if (!m_Db.Answer(nID, nCode, reinterpret_cast<void*>(lParam), sSummary)) return -1;
    HostRequest r;
    r.nID = nID;
    r.nCode = nCode;
    r.sSummary = sSummary;
    m_aRequests.push_back(r);
    Echo("db " + std::to_string(nID) + " " + Quote(sSummary.c_str()));
    return 1;
}

// ---------------------------------------------------------------- session

CHostSession::CHostSession(CHostWindow& window) : m_Window(window) {}

CHostSession::~CHostSession()
{
    m_aObjects.clear();
    // Freed in the reverse order of loading, as the test libraries depend
    // on the tester libraries loaded before them.
    for (size_t i = m_aPlugins.size(); i-- > 0;) delete m_aPlugins[i];
}

int CHostSession::Add(const char* pPath)
{
    CHostPlugin* p = new CHostPlugin();
    int r = p->Load(pPath);
    m_aPlugins.push_back(p);
    return r;
}

int CHostSession::Collect(unsigned short nID)
{
    m_aObjects.clear();
    for (CHostPlugin* p : m_aPlugins)
    {
        if (!p->Module()) break;  // a library that did not load ends the walk
        if (p->Has("GetTestInstanceID") && nID != 0xFFFF && static_cast<unsigned short>(p->GetTestInstanceID()) != nID)
            continue;
        if (!p->Has("GetTestInstance")) continue;
        CTest* pObject = p->GetTestInstance();
        if (!pObject) return -1;
        m_aObjects.push_back(pObject);
    }
    return static_cast<int>(m_aObjects.size());
}

int CHostSession::Run(unsigned int nTest, unsigned short nMode, void* pData, const char* pPort, const char* pChoice)
{
    if (m_aObjects.empty())
    {
        m_Window.Echo("product none");
        return -100;
    }
    HWND hWnd = m_Window.Handle();
    const char* pAnswer = m_aObjects[0]->GetProductName(hWnd, const_cast<char*>(pPort), nTest);
    m_Window.Echo("product " + CHostWindow::Quote(pAnswer));
    std::string sProduct;
    if (pAnswer)
    {
        sProduct = pAnswer;
    }
    else
    {
        // Quillan's module-type dialog: the names of all objects, and the
        // operator's choice.
        for (CTest* p : m_aObjects) m_Window.Echo("module " + CHostWindow::Quote(p->GetModuleName()));
        sProduct = pChoice ? pChoice : "";
        m_Window.Echo("choice " + CHostWindow::Quote(sProduct.c_str()));
    }
    if (sProduct.empty())
    {
        m_Window.Echo("identification-failed");
        return -100;
    }
    if (_stricmp(sProduct.c_str(), "notest") == 0)
    {
        m_Window.Echo("notest");
        return -100;
    }
    CTest* pChosen = nullptr;
    for (size_t i = 0; i < m_aObjects.size() && !pChosen; ++i)
        if (m_aObjects[i]->IsSupportedTest(sProduct.c_str()))
        {
            pChosen = m_aObjects[i];
            m_Window.Echo("object " + std::to_string(i) + " " + CHostWindow::Quote(pChosen->GetModuleName()));
        }
    if (!pChosen)
    {
        m_Window.Echo("unsupported " + CHostWindow::Quote(sProduct.c_str()));
        return -100;
    }
    int r = pChosen->Test(nTest, hWnd, nMode, pData);
    m_Window.Echo("result " + std::to_string(r));
    if (r == 0) m_Window.Echo("not-supported " + CHostWindow::Quote(pChosen->GetModuleName()));
    return r;
}

bool HostPumpUntil(const std::function<bool()>& cond, DWORD nTimeoutMs)
{
    const DWORD start = GetTickCount();
    while (!cond())
    {
        MSG m;
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE))
        {
            TranslateMessage(&m);
            DispatchMessageA(&m);
        }
        if (GetTickCount() - start > nTimeoutMs) return false;
        Sleep(10);
    }
    return true;
}
