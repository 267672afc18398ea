#include "testers/kapro/kaprorig/dravlin_dialog.h"

#include <commctrl.h>

#include "testers/frame/frametables.h"
#include "testers/kapro/kaprorig/kaprorig.h"
#include "testers/kapro/kaprorig/kaprorig_res.h"

namespace {

const unsigned int kDravlinTexts[] = {IDC_DRAVLIN_LABEL, IDC_DRAVLIN_OK};
const char kHeading[] = "Nahrání Dravlinu do jednotky, soubor: ";
const char kShownLineError[] = "chyba komunikace";
const char kShownFileError[] = "chyba Dravlin";

}  // namespace

extern const _KAPRO_DIALOG g_DravlinDialog = {
    IDD_KAPRO_DRAVLIN, kDravlinTexts,    FrameCount(kDravlinTexts), nullptr, 0, "", 0, 0, IDC_DRAVLIN_OK, 2, 1, 0,
    KAPRO_BASE_MODULE, KAPRO_FIRST_ICON,
};

CDravlinThread::CDravlinThread() : m_pPath(nullptr), m_nResult(0), m_Fault{0, SRECORD_REASON_NONE} {}

int CDravlinThread::FileFault() const
{
    return m_nResult == KAPRO_LOAD_NOT_OPENED || m_Fault.nReason != SRECORD_REASON_NONE;
}

void CDravlinThread::SetRange(long nTotal)
{
    SendDlgItemMessageA(Window(), IDC_DRAVLIN_PROGRESS, PBM_SETRANGE32, 0, nTotal);
}

// Posted, not sent: the bar repaints itself at every position, and a sent
// position made the download wait for the dialog's thread to draw it (about
// 1.5 ms under Wine, a hundred times a download).
void CDravlinThread::SetPosition(long nDone)
{
    HWND bar = GetDlgItem(Window(), IDC_DRAVLIN_PROGRESS);
    if (bar) PostMessageA(bar, PBM_SETPOS, static_cast<WPARAM>(nDone), 0);
}

void CDravlinThread::RunSteps()
{
    SetState(IDC_DRAVLIN_ICON, KAPRO_STATE_RUNNING);
    CMyDialog::SwapDialogItems(Window(), IDC_DRAVLIN_VALUE, IDC_DRAVLIN_PROGRESS);
    m_nResult = KaproDownloadImage(m_Scanner, *this, m_Page, m_pPath, this, &m_Fault);
    CMyDialog::SwapDialogItems(Window(), IDC_DRAVLIN_PROGRESS, IDC_DRAVLIN_VALUE);
    if (m_nResult < 0)
    {
        SetState(IDC_DRAVLIN_ICON, KAPRO_STATE_FAILED);
        SetRowText(IDC_DRAVLIN_VALUE, FileFault() ? kShownFileError : kShownLineError);
        return;
    }
    RowPassed(IDC_DRAVLIN_VALUE, IDC_DRAVLIN_ICON);
}

CDravlinDialog::CDravlinDialog(void* hParent, void* hModule) : CKaproDialogOf(hParent, hModule), m_sPath(260) {}

void CDravlinDialog::SetImage(const char* pPath)
{
    m_sPath.InitBuffer(pPath);
    m_Thread.SetImage(m_sPath.GetString());
}

int CDravlinDialog::OnInitDialog()
{
    CDynString heading(kHeading);
    heading.Append(m_sPath.GetString() ? m_sPath.GetString() : "");
    SetDlgItemTextA(IDC_DRAVLIN_HEADING, heading.GetString());
    return CKaproDialogOf::OnInitDialog();
}
