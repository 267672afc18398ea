#include "app/quillan/selectdll.h"

#include <string.h>

#include "app/kitbase/ctest.h"
#include "app/quillan/resource.h"
#include "app/quillan/testerdata.h"

CSelectDLLDialog::CSelectDLLDialog() : CMyDialog(IDD_SELECT_DLL, nullptr, nullptr), m_pData(nullptr)
{
    m_szModule[0] = 0;
}

CSelectDLLDialog::~CSelectDLLDialog() {}

int CSelectDLLDialog::OnInitDialog()
{
    HWND hDlg = static_cast<HWND>(m_hWnd);
    if (m_pData)
    {
        SetWindowTextA(m_pData->GetLanguage().GetDialogName(IDD_SELECT_DLL));
        static const unsigned int controls[] = {IDOK, IDCANCEL, IDC_DLL_INFO, IDC_DLL_LABEL};
        for (unsigned int id : controls) SetDlgItemTextA(id, m_pData->GetLanguage().GetControlText(IDD_SELECT_DLL, id));
    }
    HWND hList = ::GetDlgItem(hDlg, IDC_DLL_LIST);
    ::SendMessageA(hList, CB_RESETCONTENT, 0, 0);
    if (m_pData)
    {
        CListDLL& objects = m_pData->GetTestObjects();
        for (CTest* p = objects.GetFirst(); p; p = objects.GetNext())
        {
            const char* name = p->GetModuleName();
            if (name) ::SendMessageA(hList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
        }
    }
    int selected = 0;
    if (strlen(m_szModule) >= 2)
    {
        selected = ::SendMessageA(hList, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                                  reinterpret_cast<LPARAM>(m_szModule)) != CB_ERR;
    }
    ::EnableWindow(::GetDlgItem(hDlg, IDOK), selected ? TRUE : FALSE);
    return 1;
}

int CSelectDLLDialog::OnCommand(unsigned int wParam, long lParam)
{
    (void)lParam;
    HWND hDlg = static_cast<HWND>(m_hWnd);
    switch (LOWORD(wParam))
    {
        case IDC_DLL_LIST:
            if (HIWORD(wParam) == CBN_SELCHANGE) ::EnableWindow(::GetDlgItem(hDlg, IDOK), TRUE);
            return 0;
        case IDOK:
        {
            HWND hList = ::GetDlgItem(hDlg, IDC_DLL_LIST);
            int i = static_cast<int>(::SendMessageA(hList, CB_GETCURSEL, 0, 0));
            if (i == CB_ERR) return 1;
            int len = static_cast<int>(::SendMessageA(hList, CB_GETLBTEXTLEN, i, 0));
            if (len < 0 || len >= static_cast<int>(sizeof(m_szModule))) return 1;
            ::SendMessageA(hList, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(m_szModule));
            EndDialog(1);
            return 1;
        }
        case IDCANCEL: EndDialog(2); return 1;
    }
    return 0;
}
