#include "app/version/testerview.h"

#include <shellapi.h>
#include <string.h>

#include "app/quillan/pathjoin.h"
#include "app/version/resource.h"
#include "app/version/versiondata.h"
#include "window/gdi/mygdiobject.h"

// The shared "Fixedsys" font of the program (main.cpp).
extern CMyResidentFont g_ViewFont;

namespace {

enum
{
    TIMER_VIEW = 1,
    TIMER_PERIOD = 120
};
enum
{
    ITEM_TEXT_MAX = 256
};

// Puts the rows of the details into the list view.
class CListRows : public CDetailRows
{
public:
    explicit CListRows(HWND hList) : m_hList(hList), m_nRows(0), m_nWidest(0) {}
    void AddRow(const char* pParameter, const char* pValue) override
    {
        LVITEMA item;
        memset(&item, 0, sizeof(item));
        item.mask = LVIF_TEXT;
        item.iItem = m_nRows;
        item.pszText = const_cast<char*>(pParameter);
        int at = static_cast<int>(::SendMessageA(m_hList, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
        if (at < 0) return;
        memset(&item, 0, sizeof(item));
        item.iSubItem = 1;
        item.pszText = const_cast<char*>(pValue);
        ::SendMessageA(m_hList, LVM_SETITEMTEXTA, at, reinterpret_cast<LPARAM>(&item));
        int w = static_cast<int>(::SendMessageA(m_hList, LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<LPARAM>(pValue)));
        if (w > m_nWidest) m_nWidest = w;
        ++m_nRows;
    }
    int GetRows() const { return m_nRows; }
    int GetWidest() const { return m_nWidest; }

private:
    HWND m_hList;
    int m_nRows;
    int m_nWidest;
};

}  // namespace

CTesterView::CTesterView()
    : CMyWindow("TesterView"),
      m_nRowCount(0),
      m_pData(nullptr),
      m_hTree(nullptr),
      m_hList(nullptr),
      m_bFontReferenced(0)
{
    m_sScratch.InitBuffer(MAX_PATH);
}

CTesterView::~CTesterView()
{
    StopDiscovery();
    DetachAndDestroy();
}

void CTesterView::StopDiscovery()
{
    // The thread sends to the tree: it is stopped and waited for while the
    // windows still answer, so neither waits for the other.
    m_Thread.RequestStop();
    m_Thread.JoinHandlingSent(INFINITE);
}

int CTesterView::OnCreate(tagCREATESTRUCTA* pCreate)
{
    (void)pCreate;
    HWND hWnd = static_cast<HWND>(m_hWnd);
    m_bFontReferenced = g_ViewFont.AddReference() ? 1 : 0;
    SetTimer(TIMER_VIEW, TIMER_PERIOD, nullptr);

    RECT rc;
    ::GetClientRect(hWnd, &rc);
    m_Splitter.SetParent(hWnd);
    if (!m_Splitter.CreateEx("", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, hWnd, 0, 0, 0, &rc)) return -1;
    HWND hSplitter = static_cast<HWND>(m_Splitter.GetSafeHandle());
    int half = (rc.right - rc.left) / 2;
    HINSTANCE hInstance = static_cast<HINSTANCE>(GetSafeInstance());
    m_hTree = CreateWindowExA(WS_EX_CLIENTEDGE, WC_TREEVIEWA, "",
                              WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT, 0, 0,
                              half > 1 ? half - 1 : 1, rc.bottom - rc.top, hSplitter,
                              reinterpret_cast<HMENU>(static_cast<UINT_PTR>(IDC_TREE)), hInstance, nullptr);
    m_hList =
        CreateWindowExA(WS_EX_CLIENTEDGE, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS,
                        half + 1, 0, rc.right - half - 1, rc.bottom - rc.top, hSplitter,
                        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(IDC_DETAILS)), hInstance, nullptr);
    if (!m_hTree || !m_hList) return -1;
    m_Splitter.SetView(m_hTree, m_hList);
    if (half > 0) m_Splitter.SetSplitterPos(static_cast<unsigned int>(half));

    ::SendMessageA(m_hList, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    LVCOLUMNA col;
    memset(&col, 0, sizeof(col));
    col.mask = LVCF_WIDTH | LVCF_TEXT;
    col.cx = 120;
    col.pszText = const_cast<char*>("Parametr");
    ::SendMessageA(m_hList, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&col));
    col.cx = 200;
    col.pszText = const_cast<char*>("Hodnota");
    ::SendMessageA(m_hList, LVM_INSERTCOLUMNA, 1, reinterpret_cast<LPARAM>(&col));

    m_Thread.SetParam(m_pData, m_hTree, nullptr, nullptr);
    m_Thread.StartThread(0);
    return 0;
}

int CTesterView::OnDestroy()
{
    // The thread sees the flag between libraries and ports; its sends to
    // the windows fail once they are gone.
    m_Thread.RequestStop();
    KillTimer(TIMER_VIEW);
    if (m_bFontReferenced) g_ViewFont.ReleaseReference();
    m_bFontReferenced = 0;
    PostQuitMessage(0);
    return 0;
}

int CTesterView::OnSize(unsigned long nType, unsigned short cx, unsigned short cy)
{
    (void)nType;
    HWND hSplitter = static_cast<HWND>(m_Splitter.GetSafeHandle());
    if (hSplitter) ::SetWindowPos(hSplitter, nullptr, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
    return 0;
}

int CTesterView::OnTimer(unsigned int nId, void* pTimerProc)
{
    // The view has no log to repaint.
    (void)nId;
    (void)pTimerProc;
    return 0;
}

int CTesterView::OnNotify(unsigned int wParam, long lParam)
{
    NMHDR* hdr = reinterpret_cast<NMHDR*>(lParam);
    if (!hdr || wParam != IDC_TREE) return 0;
    if (hdr->code == TVN_SELCHANGEDA)
    {
        NMTREEVIEWA* tv = reinterpret_cast<NMTREEVIEWA*>(lParam);
        ShowDetails(tv->itemNew.hItem);
    }
    else if (hdr->code == TVN_SELCHANGEDW)
    {
        NMTREEVIEWW* tv = reinterpret_cast<NMTREEVIEWW*>(lParam);
        ShowDetails(tv->itemNew.hItem);
    }
    return 0;
}

void CTesterView::ShowDetails(HTREEITEM hItem)
{
    if (!hItem || !m_pData) return;
    char text[ITEM_TEXT_MAX + 1];
    text[0] = 0;
    TVITEMA item;
    memset(&item, 0, sizeof(item));
    item.mask = TVIF_TEXT | TVIF_PARAM;
    item.hItem = hItem;
    item.pszText = text;
    item.cchTextMax = sizeof(text);
    if (!::SendMessageA(m_hTree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item))) return;
    text[ITEM_TEXT_MAX] = 0;

    ::SendMessageA(m_hList, LVM_DELETEALLITEMS, 0, 0);
    CListRows rows(m_hList);
    {
        // Discovery may still be appending: whatever exists now is shown.
        CRecordLock lock(m_pData);
        m_pData->GetRecords().BuildDetails(static_cast<unsigned short>(item.lParam), text, rows);
    }
    m_nRowCount = rows.GetRows();
    int width = static_cast<int>(::SendMessageA(m_hList, LVM_GETCOLUMNWIDTH, 1, 0));
    if (rows.GetWidest() + 10 > width) ::SendMessageA(m_hList, LVM_SETCOLUMNWIDTH, 1, rows.GetWidest() + 10);
    StartQuillan();
}

void CTesterView::StartQuillan()
{
    // By full path from the start folder, never through a search of the
    // path.  Each start ends by itself; a failed start is ignored.
    if (!JoinPath(m_sScratch, m_pData->GetStartFolder(), "Quillan.exe")) return;
    ShellExecuteA(static_cast<HWND>(m_hWnd), nullptr, m_sScratch.GetString(), "_Tester_Version_",
                  m_pData->GetStartFolder(), SW_SHOWNORMAL);
}
