#include "app/quillan/saveas.h"

#include <string.h>

#include "app/quillan/logtext.h"
#include "app/quillan/resource.h"
#include "app/quillan/testerdata.h"

namespace {

const char kThisProp[] = "QuillanSaveAsDialog";

struct FilterBox
{
    unsigned int nId;
    unsigned int nBit;
};

const FilterBox kBoxes[] = {
    {IDC_SAVE_BLACK, LOG_FILTER_BLACK}, {IDC_SAVE_GREEN, LOG_FILTER_GREEN},   {IDC_SAVE_BLUE, LOG_FILTER_BLUE},
    {IDC_SAVE_RED, LOG_FILTER_RED},     {IDC_SAVE_OTHERS, LOG_FILTER_OTHERS},
};

// Appends a NUL-ended piece to a double-NUL filter list; 0 when it does not fit.
int AddFilterPart(char* pList, size_t nSize, size_t* pAt, const char* pText)
{
    size_t n = strlen(pText);
    if (*pAt + n + 2 > nSize) return 0;
    memcpy(pList + *pAt, pText, n + 1);
    *pAt += n + 1;
    pList[*pAt] = 0;
    return 1;
}

}  // namespace

CSaveAsDialog::CSaveAsDialog() : CMyFileDialog(nullptr, 1, IDD_SAVE_AS, HookProc), m_pTexts(nullptr), m_pFilter(nullptr)
{
    memset(m_szFilter, 0, sizeof(m_szFilter));
}

CSaveAsDialog::~CSaveAsDialog() {}

int CSaveAsDialog::Ask(void* hOwner, CTesterData* pData, unsigned int* pFilter)
{
    m_pTexts = pData;
    m_pFilter = pFilter;
    size_t at = 0;
    memset(m_szFilter, 0, sizeof(m_szFilter));
    if (!AddFilterPart(m_szFilter, sizeof(m_szFilter), &at, pData->GetLanguage().GetFileDialogFilter(1)) ||
        !AddFilterPart(m_szFilter, sizeof(m_szFilter), &at, "*.txt") ||
        !AddFilterPart(m_szFilter, sizeof(m_szFilter), &at, pData->GetLanguage().GetFileDialogFilter(0)) ||
        !AddFilterPart(m_szFilter, sizeof(m_szFilter), &at, "*.*"))
        return 0;
    SetFilter(m_szFilter, 1);
    SetWindowName(pData->GetLanguage().GetFileDialogText(0));
    SetDefaultExt("txt");
    m_hParentWnd = hOwner;
    m_OpenFileName.hwndOwner = static_cast<HWND>(hOwner);
    m_OpenFileName.lCustData = reinterpret_cast<LPARAM>(this);
    // A save dialog names a file that need not exist yet.
    m_OpenFileName.Flags &= ~static_cast<DWORD>(OFN_FILEMUSTEXIST);
    return ShowModalDialog() == 1 ? 1 : 0;
}

void CSaveAsDialog::OnHookInit(HWND hDlg)
{
    if (!m_pTexts) return;
    static const unsigned int captions[] = {IDC_SAVE_GROUP, IDC_SAVE_BLACK, IDC_SAVE_GREEN,
                                            IDC_SAVE_BLUE,  IDC_SAVE_RED,   IDC_SAVE_OTHERS};
    for (unsigned int id : captions)
        ::SetDlgItemTextA(hDlg, id, m_pTexts->GetLanguage().GetControlText(IDD_SAVE_AS, id));
    unsigned int filter = m_pFilter ? *m_pFilter : static_cast<unsigned int>(LOG_FILTER_ALL);
    for (const FilterBox& b : kBoxes) ::CheckDlgButton(hDlg, b.nId, (filter & b.nBit) ? BST_CHECKED : BST_UNCHECKED);
}

void CSaveAsDialog::OnHookConfirm(HWND hDlg)
{
    if (!m_pFilter) return;
    unsigned int filter = 0;
    for (const FilterBox& b : kBoxes)
    {
        if (::IsDlgButtonChecked(hDlg, b.nId) == BST_CHECKED) filter |= b.nBit;
    }
    *m_pFilter = filter;
}

UINT_PTR CALLBACK CSaveAsDialog::HookProc(HWND hDlg, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    (void)wParam;
    if (nMsg == WM_INITDIALOG)
    {
        const OPENFILENAMEA* ofn = reinterpret_cast<const OPENFILENAMEA*>(lParam);
        CSaveAsDialog* self = ofn ? reinterpret_cast<CSaveAsDialog*>(ofn->lCustData) : nullptr;
        if (self)
        {
            SetPropA(hDlg, kThisProp, self);
            self->OnHookInit(hDlg);
        }
        return 0;
    }
    CSaveAsDialog* self = static_cast<CSaveAsDialog*>(GetPropA(hDlg, kThisProp));
    if (nMsg == WM_NOTIFY && self && lParam)
    {
        const OFNOTIFYA* note = reinterpret_cast<const OFNOTIFYA*>(lParam);
        if (note->hdr.code == CDN_FILEOK) self->OnHookConfirm(hDlg);
        return 0;
    }
    if (nMsg == WM_DESTROY) RemovePropA(hDlg, kThisProp);
    return 0;
}
