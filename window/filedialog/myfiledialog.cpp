#include "window/filedialog/myfiledialog.h"

#include <cstring>

CMyFileDialog::CMyFileDialog(void* hParent, int bSave, int nTemplate, LPOFNHOOKPROC pHook)
    : CMyDialog(static_cast<unsigned int>(nTemplate), reinterpret_cast<DLGPROC>(pHook), hParent), m_bSave(bSave ? 1 : 0)
{
    std::memset(&m_OpenFileName, 0, sizeof m_OpenFileName);
    std::memset(m_szFileName, 0, sizeof m_szFileName);

    OSVERSIONINFOA version;
    std::memset(&version, 0, sizeof version);
    version.dwOSVersionInfoSize = sizeof version;
    bool win9x = ::GetVersionExA(&version) && version.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS;
    m_OpenFileName.lStructSize = win9x ? 76 : 88;

    m_OpenFileName.hwndOwner = static_cast<HWND>(hParent);
    m_OpenFileName.hInstance =
        hParent ? reinterpret_cast<HINSTANCE>(::GetWindowLongPtrA(static_cast<HWND>(hParent), GWLP_HINSTANCE))
                : nullptr;
    m_OpenFileName.lpstrFile = m_szFileName;
    m_OpenFileName.nMaxFile = FILE_NAME_SIZE;
    m_OpenFileName.lpstrTitle = m_bSave ? "Uložit soubor" : "Otevřít soubor";
    m_OpenFileName.lpfnHook = pHook;
    m_OpenFileName.lpTemplateName = nTemplate == -1 ? nullptr : MAKEINTRESOURCEA(nTemplate);

    // A save dialog must accept a new name: only an open dialog insists
    // that the file exists.
    DWORD flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_EXPLORER | OFN_ENABLESIZING;
    if (!m_bSave) flags |= OFN_FILEMUSTEXIST;
    if (nTemplate != -1) flags |= OFN_ENABLETEMPLATE;
    if (pHook) flags |= OFN_ENABLEHOOK;
    if (m_bSave) flags |= OFN_OVERWRITEPROMPT;
    m_OpenFileName.Flags = flags;
}

CMyFileDialog::~CMyFileDialog() {}

void CMyFileDialog::SetFilter(const char* pFilter, int nFilterIndex)
{
    m_OpenFileName.lpstrFilter = pFilter;
    m_OpenFileName.nFilterIndex = static_cast<DWORD>(nFilterIndex);
}

const char* CMyFileDialog::SetDefaultExt(const char* pExt)
{
    m_OpenFileName.lpstrDefExt = pExt;
    return pExt;
}

void CMyFileDialog::SetWindowName(const char* pTitle)
{
    if (pTitle) m_OpenFileName.lpstrTitle = pTitle;
}

void CMyFileDialog::SetFileName(const char* pName)
{
    if (!pName) return;
    size_t n = std::strlen(pName);
    if (n > FILE_NAME_SIZE - 1) n = FILE_NAME_SIZE - 1;
    std::memcpy(m_szFileName, pName, n);
    m_szFileName[n] = '\0';
}

int CMyFileDialog::ShowModalDialog()
{
    if (!m_OpenFileName.hwndOwner) m_OpenFileName.hwndOwner = static_cast<HWND>(m_hParentWnd);
    if (!m_OpenFileName.hwndOwner) return -2;
    m_OpenFileName.hInstance =
        reinterpret_cast<HINSTANCE>(::GetWindowLongPtrA(m_OpenFileName.hwndOwner, GWLP_HINSTANCE));
    if (!m_OpenFileName.hInstance) return -3;
    m_szFileName[0] = '\0';
    BOOL ok = m_bSave ? ::GetSaveFileNameA(&m_OpenFileName) : ::GetOpenFileNameA(&m_OpenFileName);
    return ok ? 1 : -5;
}

int CMyFileDialog::ShowModelessDialog(int) { return -5; }

int CMyFileDialog::ShowModalDialogFromInstance(void*) { return -5; }
