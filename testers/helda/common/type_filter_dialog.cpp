// The type filter of the EEPROM write dialogs.  Its texts are fixed Czech
// ones: the dialog is not translated.
#include "testers/helda/common/type_filter_dialog.h"

#include <windows.h>
#include <commctrl.h>

#include <cstring>
#include <new>

#include "testers/frame/dbrequest.h"
#include "testers/helda/common/db_record.h"
#include "window/base/linkedlist.h"

namespace {
const char kFilterFailed[] = "Nepodařilo inicializovat filtr!";
const int kMaxTypes = 1000;  // a database that never ends its list
}  // namespace

int TypeFilterHolds(const _TYPE_FILTER_STRUCT* p, const char* pName)
{
    for (; p != nullptr; p = p->pNext)
        if (p->sType.GetString() != nullptr && *p->sType.GetString() && lstrcmpA(p->sType.GetString(), pName) == 0)
            return 1;
    return 0;
}

CTypeFilterDialog::CTypeFilterDialog(const _TYPE_FILTER_FORM& form, void* hParent, void* hInstance,
                                     _TYPE_FILTER_STRUCT* pFilter, const char* pCaption)
    : CMyDialog(form.nTemplate, nullptr, hParent),
      m_Form(form),
      m_hInstanceDLL(hInstance),
      m_pFilter(pFilter),
      m_pCaption(pCaption)
{}

int CTypeFilterDialog::OnInitDialog()
{
    if (m_pCaption != nullptr) SetWindowTextA(m_pCaption);
    HWND hList = static_cast<HWND>(GetDlgItem(m_Form.nList));
    ListView_SetExtendedListViewStyle(hList, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    LVCOLUMNA col = {};
    col.mask = LVCF_TEXT | LVCF_WIDTH;
    col.cx = 100;
    col.pszText = const_cast<char*>("Název");
    ::SendMessageA(hList, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&col));
    col.pszText = const_cast<char*>("Typ");
    ::SendMessageA(hList, LVM_INSERTCOLUMNA, 1, reinterpret_cast<LPARAM>(&col));
    // The write dialog's owner answers the database.
    HWND hDb = ::GetParent(static_cast<HWND>(GetParent()));
    char szType[DB_TYPE_BUFFER];
    char szName[DB_TYPE_BUFFER + 1];
    for (unsigned int nId = ID_DB_FIRST_TYPE, n = 0; hDb != nullptr && n < kMaxTypes; nId = ID_DB_NEXT_TYPE, ++n)
    {
        std::memset(szType, 0, sizeof szType);
        ::SendMessageA(hDb, WM_COMMAND, MAKEWPARAM(nId, DB_TYPE_CODE), reinterpret_cast<LPARAM>(szType));
        if (DbFieldText(szType, sizeof szType, szName, sizeof szName) < 2) break;
        LVITEMA item = {};
        item.mask = LVIF_TEXT;
        item.iItem = static_cast<int>(n);
        item.pszText = szName;
        const int nItem = static_cast<int>(::SendMessageA(hList, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
        _DB_PARAM_STRUCT param = {24, -1, -1, ""};
        DbSetField(param.sValue, sizeof param.sValue, szName);
        ::SendMessageA(hDb, WM_COMMAND, MAKEWPARAM(ID_DB_FIRST_PARAM, 0), reinterpret_cast<LPARAM>(&param));
        if (param.nType >= 0)
        {
            char szValue[sizeof param.sValue + 1];
            DbFieldText(param.sValue, sizeof param.sValue, szValue, sizeof szValue);
            item.iSubItem = 1;
            item.pszText = szValue;
            ::SendMessageA(hList, LVM_SETITEMTEXTA, nItem, reinterpret_cast<LPARAM>(&item));
        }
        if (TypeFilterHolds(m_pFilter, szName)) ListView_SetCheckState(hList, nItem, TRUE);
    }
    EnableDialogItem(IDOK, 0);
    for (int i = 0; i < ListView_GetItemCount(hList); ++i)
        if (ListView_GetCheckState(hList, i)) EnableDialogItem(IDOK, 1);
    return 1;
}

int CTypeFilterDialog::OnNotify(unsigned int, long lParam)
{
    const NMHDR* p = reinterpret_cast<const NMHDR*>(lParam);
    if (p == nullptr || p->idFrom != m_Form.nList || p->code != LVN_ITEMCHANGED) return 0;
    HWND hList = static_cast<HWND>(GetDlgItem(m_Form.nList));
    int bAny = 0;
    for (int i = 0; i < ListView_GetItemCount(hList); ++i) bAny |= ListView_GetCheckState(hList, i) ? 1 : 0;
    EnableDialogItem(IDOK, bAny);
    return 0;
}

int CTypeFilterDialog::Apply()
{
    HWND hList = static_cast<HWND>(GetDlgItem(m_Form.nList));
    DeleteLinkedRecords(m_pFilter->pNext);
    m_pFilter->sType.InitBuffer("");
    _TYPE_FILTER_STRUCT* pLast = nullptr;
    char sz[DB_TYPE_BUFFER + 1];
    for (int i = 0; i < ListView_GetItemCount(hList); ++i)
    {
        if (!ListView_GetCheckState(hList, i)) continue;
        ListView_GetItemText(hList, i, 0, sz, sizeof sz);
        if (pLast == nullptr)
            pLast = m_pFilter;
        else
        {
            _TYPE_FILTER_STRUCT* p = new (std::nothrow) _TYPE_FILTER_STRUCT;
            if (p == nullptr)
            {
                ::MessageBoxA(static_cast<HWND>(m_hWnd), kFilterFailed, "ERROR!", MB_ICONERROR | MB_OK);
                return 2;
            }
            p->pNext = nullptr;
            pLast->pNext = p;
            pLast = p;
        }
        pLast->sType.InitBuffer(sz);
    }
    return 1;
}

int CTypeFilterDialog::OnCommand(unsigned int wParam, long)
{
    const unsigned int id = LOWORD(wParam);
    if (id == IDOK)
        EndDialog(Apply());
    else if (id == IDCANCEL)
        EndDialog(2);
    return 1;
}
