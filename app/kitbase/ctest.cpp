#include "app/kitbase/ctest.h"

#include <windows.h>

void* CTest::m_hInstanceBasicDLL = nullptr;

namespace {
char g_sEmpty[] = "";
char g_sModuleName[] = "Základní testy";

int LowerAscii(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; }

bool EqualNoCase(const char* a, const char* b)
{
    for (;; ++a, ++b)
    {
        int x = LowerAscii(static_cast<unsigned char>(*a));
        int y = LowerAscii(static_cast<unsigned char>(*b));
        if (x != y) return false;
        if (x == 0) return true;
    }
}
}  // namespace

CTest::CTest(void* hInstance) : m_hInstance(hInstance), m_pResultTitle(nullptr), m_pResultText(nullptr) {}

CTest::~CTest() {}

void CTest::SetInstance(void* hInstance) { m_hInstance = hInstance; }

void CTest::SaveBasicDLLInstance(void* hInstance) { m_hInstanceBasicDLL = hInstance; }

void* CTest::GetInstanceDLL() { return m_hInstance; }

int CTest::TestSupportedTest(const char* pProduct, char** pNames, int nCount)
{
    if (!pProduct || !pNames || nCount < 0) return 0;
    for (int i = 0; i < nCount; ++i)
    {
        if (pNames[i] && EqualNoCase(pProduct, pNames[i])) return 1;
    }
    return 0;
}

int CTest::SendTestResult(void* hWnd, const char* pTitle, const char* pText, int c, unsigned char nColour,
                          unsigned short e)
{
    if (!hWnd || (!pTitle && !pText)) return 0;
    m_pResultTitle = pTitle ? pTitle : g_sEmpty;
    m_pResultText = pText ? pText : g_sEmpty;
    WPARAM w = static_cast<WPARAM>(e) | (static_cast<WPARAM>(static_cast<unsigned char>(c)) << 16) |
               (static_cast<WPARAM>(nColour) << 24);
    SendMessageA(static_cast<HWND>(hWnd), WM_TEST_RESULT, w, reinterpret_cast<LPARAM>(&m_pResultTitle));
    return 0;
}

// ---- base behaviour of the virtual operations ----

char* CTest::GetProductName(void*, void*, unsigned int) { return nullptr; }
char* CTest::GetModuleName() { return g_sModuleName; }
int CTest::IsSupportedTest(const char*) { return 0; }
int CTest::GetSupportedTestCount() { return 0; }
char* CTest::GetSupportedTest(unsigned int) { return nullptr; }
int CTest::GetExtendedInfoCount() { return 0; }
char* CTest::GetExtendedInfo(unsigned int) { return nullptr; }
char* CTest::GetExtendedInfoName(unsigned int) { return nullptr; }
int CTest::Test(unsigned int, void*, unsigned short, void*) { return 0; }
int CTest::Prepare4Test(unsigned int, void*, unsigned short, void*) { return 0; }
int CTest::AfterTest(unsigned int, void*, unsigned short, void*) { return 0; }
int CTest::GetTestID(unsigned int, int) { return 0; }

int CTest::ShowHelp(void* hWnd, unsigned int, unsigned long)
{
    MessageBoxA(static_cast<HWND>(hWnd), "Tento tester neobsahuje vlastní nápovědu!\t", "Nápověda",
                MB_OK | MB_ICONINFORMATION);
    return 0;
}

char* CTest::GetFirstLanguage(unsigned int*) { return nullptr; }
char* CTest::GetNextLanguage(unsigned int*) { return nullptr; }
unsigned int CTest::GetCurrentLanguageID() { return 0; }
int CTest::LanguageFileClose() { return 0; }
int CTest::SetCurrentLanguage(unsigned int) { return 0; }
int CTest::LanguageFileOpen() { return 0; }
char* CTest::GetLanguageFileName(unsigned int) { return nullptr; }
char* CTest::GetLanguageValue(unsigned int) { return nullptr; }
int CTest::InitTestMenu(void*) { return 0; }
int CTest::LanguageFileGetTag(unsigned long, const char*) { return 0; }
char* CTest::LanguageFileGetCurrentTagAttribute(const char*) { return nullptr; }
char* CTest::LanguageFileGetCurrentTagName() { return nullptr; }
char* CTest::GetMenuTooltip(unsigned int, unsigned int) { return nullptr; }
int CTest::InitLanguage() { return 0; }
int CTest::SetLanguage(const char*) { return 0; }
int CTest::SetLanguageFile(const char*) { return 0; }
const char* CTest::GetMessageA(unsigned int) { return nullptr; }
const char* CTest::GetDialogName(unsigned int) { return nullptr; }
const char* CTest::GetDialogControlName(unsigned int, unsigned int) { return nullptr; }
