#include "tests/window_dialog/testlib.h"

#include "tests/window_dialog/dialog_ids.h"
#include "window/thread/mythread.h"

static HINSTANCE g_hInstance;

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) g_hInstance = hInstance;
    return TRUE;
}

void* GetTestLibraryInstance() { return g_hInstance; }

CLibraryDialog::CLibraryDialog(void* hOwner)
    : CMyDialog(IDD_LIBRARY_DIALOG, nullptr, hOwner), m_hOwnInstance(g_hInstance), m_hWorker(nullptr)
{
    m_szName[0] = '\0';
    m_nOwnIcon = m_nAppIcon = -1;
    m_bIconShown = false;
}

CLibraryDialog::~CLibraryDialog()
{
    if (m_hWorker)
    {
        // The worker's EndDialog may still be sending to this thread's
        // windows (the owner is enabled again): keep serving them while waiting.
        WaitThreadHandlingSent(m_hWorker, 10000);
        ::CloseHandle(m_hWorker);
    }
}

int CLibraryDialog::OnInitDialog()
{
    SetDlgItemTextA(IDC_NAME, "abc");
    // The library's icon, found through the module that owns the dialog
    // window; the program does not have it.
    m_nAppIcon = SetDialogItemIcon(IDC_LIBRARY_ICON, IDI_LIBRARY, nullptr);
    m_nOwnIcon = CMyDialog::SetDialogItemIcon(m_hWnd, IDC_LIBRARY_ICON, IDI_LIBRARY);
    m_bIconShown = ::SendDlgItemMessageA(static_cast<HWND>(m_hWnd), IDC_LIBRARY_ICON, STM_GETICON, 0, 0) != 0;
    return 1;
}

DWORD WINAPI CLibraryDialog::EndFromWorker(void* self)
{
    static_cast<CLibraryDialog*>(self)->EndDialog(42);
    return 0;
}

int CLibraryDialog::OnCommand(unsigned int wParam, long)
{
    switch (LOWORD(wParam))
    {
        case IDOK:
            GetDlgItemTextA(IDC_NAME, m_szName, sizeof m_szName);
            EndDialog(1);
            return 1;
        case IDCANCEL: EndDialog(2); return 1;
        case IDC_WORKER:
            if (!m_hWorker) m_hWorker = ::CreateThread(nullptr, 0, &CLibraryDialog::EndFromWorker, this, 0, nullptr);
            return 1;
    }
    return 0;
}

int CLibraryDialog::ShowModalDialog() { return ShowModalFromModule(m_hOwnInstance); }
