#include "testers/helda/rig485/rig485_dialogs.h"

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "testers/frame/framedialog.h"
#include "testers/helda/common/kestrion_bus.h"
#include "testers/helda/rig485/rig485.h"
#include "testers/helda/rig485/rig485_res.h"
#include "window/controls/mycontrolwindow.h"
#include "window/mydialog/mydialog.h"
#include "window/thread/mythread.h"

namespace {

using namespace kestrion_bus;

const DWORD kStopPauseMs = 200;
const DWORD kStopWaitMs = 500;
const DWORD kIdleRoundMs = 50;  // a multi-measure round with no row checked
const DWORD kCounterPauseMs = 1;
const int kFirstStation = 1;
const int kLastStation = 254;
const int kScanLow = 1;
const int kScanHigh = 125;
const int kScanConnects = 2;
const int kScanIdents = 10;
const unsigned int kMsgSilent = 11;
const unsigned int kMsgEndBelowStart = 12;
const unsigned long kInnerTimeFlag = 0x80000000UL;

bool IsCounter(CKestrionRig485* p) { return p->GetRigTable().nKind == RIG485_ZABLE; }

// The baud rate of a unit's speed code; 0 for a code outside the table.
int BaudOfCode(unsigned char nCode)
{
    switch (nCode)
    {
        case 1: return 1200;
        case 2: return 2400;
        case 4: return 4800;
        case 9: return 9600;
        case 19: return 19200;
        case 38: return 38400;
        default: return 0;
    }
}

class CDialog485 : public CMyDialog
{
public:
    CDialog485(unsigned int nTemplate, void* hOwner, CKestrionRig485* pTester)
        : CMyDialog(nTemplate, nullptr, hOwner), m_pTester(pTester), m_hThread(nullptr), m_bRun(0)
    {}
    ~CDialog485() override
    {
        InterlockedExchange(&m_bRun, 0);
        if (m_hThread != nullptr)
        {
            WaitThreadHandlingSent(m_hThread, INFINITE);
            CloseHandle(m_hThread);
        }
    }
    int ShowModalDialog() override { return ShowModalFromModule(m_pTester->GetFrameDLLInstance()); }

protected:
    // EndDialog from the worker: the dialog's loop sleeps in GetMessage and
    // sees the end only with a message of its own queue, so one is posted.
    void EndFromWorker(int nResult)
    {
        CMyDialog::EndDialog(m_hWnd, nResult);
        ::PostMessageA(static_cast<HWND>(m_hWnd), WM_NULL, 0, 0);
    }
    int Running() const { return InterlockedCompareExchange(const_cast<volatile LONG*>(&m_bRun), 0, 0) != 0; }
    int StartWorker(LPTHREAD_START_ROUTINE fn)
    {
        if (m_hThread != nullptr) CloseHandle(m_hThread);
        DWORD nId = 0;
        InterlockedExchange(&m_bRun, 1);
        m_hThread = CreateThread(nullptr, 0, fn, this, 0, &nId);
        return m_hThread != nullptr;
    }
    // Clears the run flag and gives the worker its bounded time to leave;
    // a worker that has already ended left the dialog open: close it here.
    void StopAndClose()
    {
        InterlockedExchange(&m_bRun, 0);
        Sleep(kStopPauseMs);
        if (WaitThreadHandlingSent(m_hThread, kStopWaitMs)) EndDialog(2);
    }
    int CreateText(CMyColoredText& text, unsigned int nId, int l, int t, int r, int b, unsigned long nStyle)
    {
        RECT rc = {l, t, r, b};
        return text.Create("---", nStyle, m_hWnd, nId, 0, 0, &rc);
    }
    static void Colour(_MY_COLORED_TEXT_STRUCT* p, unsigned char r, unsigned char g, unsigned char b)
    {
        p->m_nRed = r;
        p->m_nGreen = g;
        p->m_nBlue = b;
        p->m_bBold = 1;
    }
    void SetItemText(HWND hList, int nRow, int nColumn, const char* pText)
    {
        LVITEMA item = {};
        item.iSubItem = nColumn;
        item.pszText = const_cast<char*>(pText);
        ::SendMessageA(hList, LVM_SETITEMTEXTA, static_cast<WPARAM>(nRow), reinterpret_cast<LPARAM>(&item));
    }
    void AddColumn(HWND hList, int nColumn, int nWidth, unsigned int nDialog)
    {
        LVCOLUMNA col = {};
        col.mask = LVCF_TEXT | LVCF_WIDTH;
        col.cx = nWidth;
        col.pszText = const_cast<char*>(m_pTester->GetDialogControlName(nDialog, static_cast<unsigned int>(nColumn)));
        ::SendMessageA(hList, LVM_INSERTCOLUMNA, static_cast<WPARAM>(nColumn), reinterpret_cast<LPARAM>(&col));
    }

    CKestrionRig485* m_pTester;
    HANDLE m_hThread;
    volatile LONG m_bRun;
};

// The measuring dialogs: the worker measures until the dialog is closed
// (End, the close box or Escape), which stops it and ends with 2.
class CMeasuringDialog485 : public CDialog485
{
public:
    using CDialog485::CDialog485;
    int OnCommand(unsigned int wParam, long) override
    {
        if (LOWORD(wParam) != IDCANCEL) return 0;
        StopAndClose();
        return 1;
    }
    int OnClose() override
    {
        StopAndClose();
        return 1;
    }

protected:
    // The failure counts start afresh and the worker starts: the end of
    // OnInitDialog.
    int BeginMeasuring(LPTHREAD_START_ROUTINE fn)
    {
        m_pTester->ResetMeasure();
        StartWorker(fn);
        return 1;
    }
};

// ---- measuring dialog ----

struct Field
{
    unsigned int id;
    int l, t, r, b;
    unsigned char red, green, blue;
};
const Field kThermoField = {IDC_MEASURE_TEMPERATURE, 45, 25, 400, 50, 0, 0, 255};
// Supply first, then inner time and inputs I0 to I3.
const Field kCounterFields[ZABLE_FIELDS] = {
    {IDC_ZMEASURE_SUPPLY, 195, 25, 420, 50, 0, 0, 0},        {IDC_ZMEASURE_FIRST, 195, 50, 420, 75, 255, 0, 0},
    {IDC_ZMEASURE_FIRST + 1, 195, 75, 420, 100, 0, 0, 255},  {IDC_ZMEASURE_FIRST + 2, 195, 100, 420, 125, 0, 0, 255},
    {IDC_ZMEASURE_FIRST + 3, 195, 125, 420, 150, 0, 255, 0}, {IDC_ZMEASURE_FIRST + 4, 195, 150, 420, 175, 0, 255, 0},
};
const unsigned long kMeasureStyle = WS_CHILD | WS_VISIBLE | MCTS_VCENTER;

class CMeasureDialog485 : public CMeasuringDialog485
{
public:
    CMeasureDialog485(void* hOwner, CKestrionRig485* p) : CMeasuringDialog485(IDD_RIG485_MEASURE, hOwner, p) {}

    int OnInitDialog() override
    {
        if (IsCounter(m_pTester))
        {
            const unsigned int ids[] = {33020, 33021, 33022, 33023, 33024, 33025, IDCANCEL};
            FrameSetDialogTexts(*this, m_pTester, IDD_RIG485_MEASURE, ids, FrameCount(ids));
        }
        else
        {
            const unsigned int ids[] = {IDC_MEASURE_LABEL};
            FrameSetDialogTexts(*this, m_pTester, IDD_RIG485_MEASURE, ids, FrameCount(ids));
        }
        const Field* pFields = IsCounter(m_pTester) ? kCounterFields : &kThermoField;
        const int n = IsCounter(m_pTester) ? ZABLE_FIELDS : 1;
        for (int i = 0; i < n; ++i)
            CreateText(m_Fields[i], pFields[i].id, pFields[i].l, pFields[i].t, pFields[i].r, pFields[i].b,
                       kMeasureStyle);
        return BeginMeasuring(Worker);
    }
    int OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* p) override
    {
        if (p == nullptr) return 0;
        const Field* pFields = IsCounter(m_pTester) ? kCounterFields : &kThermoField;
        const int n = IsCounter(m_pTester) ? ZABLE_FIELDS : 1;
        for (int i = 0; i < n; ++i)
            if (pFields[i].id == nId)
            {
                Colour(p, pFields[i].red, pFields[i].green, pFields[i].blue);
                return 1;
            }
        return 0;
    }

private:
    static DWORD WINAPI Worker(void* pThis)
    {
        CMeasureDialog485* p = static_cast<CMeasureDialog485*>(pThis);
        // A thermometer whose block cannot be read is not measured: the
        // display keeps "---" until the operator closes the dialog.
        if (IsCounter(p->m_pTester) ? p->MeasureCounters() : p->MeasureThermometer()) p->EndFromWorker(2);
        return 0;
    }
    void Show(unsigned int nId, const char* pText)
    {
        HWND hField = static_cast<HWND>(GetDlgItem(nId));
        ::SetWindowTextA(hField, pText);
        ::InvalidateRect(hField, nullptr, TRUE);
    }
    // 1 when it measured until the run flag went.
    int MeasureThermometer()
    {
        const unsigned char* c = m_pTester->ReadUserConfig();
        if (c == nullptr) return 0;
        const unsigned char nStation = c[0];
        // A speed code outside the table keeps the line of the start dialog.
        const int nBaud = BaudOfCode(c[2]);
        if (nBaud != 0) m_pTester->Reconnect(nBaud, c[3]);
        while (Running())
        {
            float t = 0.0f, x = 0.0f;
            if (!m_pTester->MeasureThermometer(nStation, &t, &x)) continue;
            char s[ZABLE_FIELD_TEXT];
            FormatHeldaTemperature(t, s, sizeof s);
            Show(kThermoField.id, s);
        }
        return 1;
    }
    int MeasureCounters()
    {
        const unsigned char* c = m_pTester->ReadUserConfig();
        // Without the block: station 1, the counts unsigned.
        const unsigned char nStation = c ? c[0] : 1;
        const unsigned char nQuadrature = c ? c[10] : 0;
        while (Running())
        {
            _ZABLE_COUNTERS v = {};
            if (!m_pTester->MeasureCounters(nStation, &v) || v.nInnerTime == 0) continue;
            char aText[ZABLE_FIELDS][ZABLE_FIELD_TEXT];
            FormatZableCounters(v, nQuadrature, aText);
            for (int i = 0; i < ZABLE_FIELDS; ++i) Show(kCounterFields[i].id, aText[i]);
            Sleep(kCounterPauseMs);
        }
        return 1;
    }

    CMyColoredText m_Fields[ZABLE_FIELDS];
};

// ---- multi-measure dialog ----

class CMultiDialog485 : public CMeasuringDialog485
{
public:
    CMultiDialog485(void* hOwner, CKestrionRig485* p)
        : CMeasuringDialog485(IDD_RIG485_MULTI, hOwner, p), m_hList(nullptr), m_aShown()
    {}

    int OnInitDialog() override
    {
        ::SetWindowTextA(static_cast<HWND>(m_hWnd), m_pTester->GetDialogName(IDD_RIG485_MULTI));
        m_hList = static_cast<HWND>(GetDlgItem(IDC_MULTI_LIST));
        ::SendMessageA(m_hList, LVM_SETEXTENDEDLISTVIEWSTYLE, 0,
                       LVS_EX_GRIDLINES | LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
        if (IsCounter(m_pTester))
        {
            AddColumn(m_hList, 0, 60, IDD_RIG485_MULTI);
            for (int i = 1; i <= 6; ++i) AddColumn(m_hList, i, 100, IDD_RIG485_MULTI);
        }
        else
        {
            AddColumn(m_hList, 0, 100, IDD_RIG485_MULTI);
            AddColumn(m_hList, 1, 165, IDD_RIG485_MULTI);
        }
        for (int a = kFirstStation; a <= kLastStation; ++a)
        {
            char s[8];
            snprintf(s, sizeof s, "%d", a);
            LVITEMA item = {};
            item.mask = LVIF_TEXT;
            item.iItem = a - kFirstStation;
            item.pszText = s;
            ::SendMessageA(m_hList, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
        }
        ListView_SetCheckState(m_hList, m_pTester->GetAddress() - kFirstStation, TRUE);
        return BeginMeasuring(Worker);
    }

private:
    static DWORD WINAPI Worker(void* pThis)
    {
        CMultiDialog485* p = static_cast<CMultiDialog485*>(pThis);
        while (p->Running())
            if (!p->Round()) Sleep(kIdleRoundMs);
        p->EndFromWorker(2);
        return 0;
    }
    // One round over the stations; the number of stations measured.
    int Round()
    {
        int nMeasured = 0;
        for (int a = kFirstStation; a <= kLastStation && Running(); ++a)
        {
            const int nRow = a - kFirstStation;
            if (!ListView_GetCheckState(m_hList, nRow))
            {
                // Only a row that shows something is emptied: every text
                // set is a message to the dialog's thread, and a round past
                // 244 empty rows would spend most of its time on them.
                if (m_aShown[nRow]) SetItemText(m_hList, nRow, 1, "");
                m_aShown[nRow] = false;
                continue;
            }
            ++nMeasured;
            m_aShown[nRow] = true;
            if (IsCounter(m_pTester))
                ShowCounters(nRow, static_cast<unsigned char>(a));
            else
                ShowTemperature(nRow, static_cast<unsigned char>(a));
        }
        return nMeasured;
    }
    void ShowTemperature(int nRow, unsigned char nStation)
    {
        float t = 0.0f, x = 0.0f;
        // Decided by the read, so that a good 0.0 °C shows like any reading.
        if (!m_pTester->MeasureThermometer(nStation, &t, &x))
        {
            SetItemText(m_hList, nRow, 1, m_pTester->GetMessageA(kMsgSilent));
            return;
        }
        char s[ZABLE_FIELD_TEXT];
        FormatHeldaTemperature(t, s, sizeof s);
        SetItemText(m_hList, nRow, 1, s);
    }
    void ShowCounters(int nRow, unsigned char nStation)
    {
        _ZABLE_COUNTERS v = {};
        if (!m_pTester->MeasureCounters(nStation, &v) || v.nInnerTime == 0)
        {
            SetItemText(m_hList, nRow, 1, m_pTester->GetMessageA(kMsgSilent));
            return;
        }
        char s[ZABLE_FIELD_TEXT];
        snprintf(s, sizeof s, "%2.2f", v.nSupply / 1000.0);
        SetItemText(m_hList, nRow, 1, s);
        snprintf(s, sizeof s, "%lu", v.nInnerTime & ~kInnerTimeFlag);
        SetItemText(m_hList, nRow, 2, s);
        for (int i = 0; i < 4; ++i)
        {
            snprintf(s, sizeof s, "%d (%lu)", static_cast<int>(v.aCount[i]), v.aLastPulse[i]);
            SetItemText(m_hList, nRow, 3 + i, s);
        }
    }

    HWND m_hList;
    bool m_aShown[kLastStation - kFirstStation + 1];  // rows whose column 1 the worker has set
};

// ---- scan dialog ----

class CScanDialog485 : public CDialog485
{
public:
    CScanDialog485(void* hOwner, CKestrionRig485* p)
        : CDialog485(IDD_RIG485_SCAN, hOwner, p), m_hList(nullptr), m_bClose(0), m_Comm(kPC)
    {}

    int OnInitDialog() override
    {
        const unsigned int ids[] = {IDC_SCAN_FROM_LABEL, IDC_SCAN_TO_LABEL, IDC_SCAN_BUTTON};
        FrameSetDialogTexts(*this, m_pTester, IDD_RIG485_SCAN, ids, FrameCount(ids));
        for (unsigned int nSpin : {IDC_SCAN_FROM_SPIN, IDC_SCAN_TO_SPIN})
            SendDlgItemMessageA(static_cast<HWND>(m_hWnd), static_cast<int>(nSpin), UDM_SETRANGE, 0,
                                MAKELPARAM(kScanLow, kScanHigh));
        SendDlgItemMessageA(static_cast<HWND>(m_hWnd), IDC_SCAN_FROM_SPIN, UDM_SETPOS, 0, MAKELPARAM(kScanLow, 0));
        SendDlgItemMessageA(static_cast<HWND>(m_hWnd), IDC_SCAN_TO_SPIN, UDM_SETPOS, 0, MAKELPARAM(kScanHigh, 0));
        m_hList = static_cast<HWND>(GetDlgItem(IDC_SCAN_LIST));
        ::SendMessageA(m_hList, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
        AddColumn(m_hList, 0, 100, IDD_RIG485_SCAN);
        AddColumn(m_hList, 1, 200, IDD_RIG485_SCAN);
        m_pTester->ResetMeasure();
        Start();
        return 1;
    }
    int OnCommand(unsigned int wParam, long) override
    {
        const unsigned int nId = LOWORD(wParam);
        if (nId == IDC_SCAN_BUTTON)
        {
            if (Running())
            {
                EnableDialogItem(IDC_SCAN_BUTTON, 0);
                InterlockedExchange(&m_bClose, 0);
                InterlockedExchange(&m_bRun, 0);
            }
            else if (Position(IDC_SCAN_TO_SPIN) < Position(IDC_SCAN_FROM_SPIN))
                MessageBoxA(m_pTester->GetMessageA(kMsgEndBelowStart), m_pTester->GetRigTable().pBaseText,
                            MB_OK | MB_ICONEXCLAMATION);
            else
                Start();
            return 1;
        }
        if (nId == IDCANCEL)
        {
            Close();
            return 1;
        }
        return 0;
    }
    int OnClose() override
    {
        Close();
        return 1;
    }

private:
    int Position(unsigned int nSpin)
    {
        return LOWORD(SendDlgItemMessageA(static_cast<HWND>(m_hWnd), static_cast<int>(nSpin), UDM_GETPOS, 0, 0));
    }
    void Close()
    {
        // A worker still in its last request (after Stop, or after a first
        // close) ends the dialog itself: ending it here would leave that
        // worker sending to a dialog whose thread waits for it.
        if (!Running() && WaitForSingleObject(m_hThread, 0) != WAIT_TIMEOUT)
        {
            EndDialog(2);
            return;
        }
        InterlockedExchange(&m_bClose, 1);
        InterlockedExchange(&m_bRun, 0);
    }
    void Start()
    {
        // The worker that gave the controls back may still send to us.
        if (!WaitThreadHandlingSent(m_hThread, INFINITE)) return;
        ::SetDlgItemTextA(static_cast<HWND>(m_hWnd), IDC_SCAN_BUTTON,
                          m_pTester->GetDialogControlName(IDD_RIG485_SCAN, IDC_SCAN_BUTTON));
        for (unsigned int id = IDC_SCAN_FROM; id <= IDC_SCAN_TO_SPIN; ++id) EnableDialogItem(id, 0);
        m_nFrom = Position(IDC_SCAN_FROM_SPIN);
        m_nTo = Position(IDC_SCAN_TO_SPIN);
        StartWorker(Worker);
    }
    static DWORD WINAPI Worker(void* pThis)
    {
        static_cast<CScanDialog485*>(pThis)->Scan();
        return 0;
    }
    int Request(int nLength, unsigned char nStation, int nFit)
    {
        CKestrionCommPortThread* pPort = m_pTester->GetPortThread();
        const int n = pPort->QueryFitting(m_Comm.GetSendMessage(), nLength, m_Comm.GetReceiveMessage(),
                                          m_Comm.GetReceiveMessageLength(), 0, nFit, 0);
        // The answer goes to the own address of the request: check it first.
        const int nAccepted = m_Comm.CheckMessage(n, nStation) ? n : 0;
        m_Comm.SetAddress(kPC);
        return nAccepted;
    }
    int Found(unsigned char nStation)
    {
        for (int k = 0; k < kScanConnects; ++k)
        {
            ::SendMessageA(m_hProgress, PBM_SETPOS, static_cast<WPARAM>((nStation - m_nFrom) * 2 + k), 0);
            if (!Running()) return 0;
            m_Comm.SetAddress(nStation == kPC ? kPCForTwo : kPC);
            if (Request(m_Comm.Connect(nStation), nStation, KESTRION_FIT_SHORT) > 0) return 1;
        }
        return 0;
    }
    void AddUnit(unsigned char nStation)
    {
        for (int k = 0; k < kScanIdents && Running(); ++k)
        {
            m_Comm.SetAddress(nStation == kPC ? kPCForTwo : kPC);
            if (Request(m_Comm.Ident(nStation), nStation, KESTRION_FIT_IDENT) <= 0) continue;
            int nData = 0;
            const unsigned char* pData = m_Comm.GetReceiveData(&nData);
            if (pData == nullptr) return;
            char sName[40];
            IdentProductName(pData, nData, sName, sizeof sName);
            char sAddress[8];
            snprintf(sAddress, sizeof sAddress, "%d", nStation);
            LVITEMA item = {};
            item.mask = LVIF_TEXT;
            item.iItem = static_cast<int>(::SendMessageA(m_hList, LVM_GETITEMCOUNT, 0, 0));
            item.pszText = sAddress;
            const int nRow =
                static_cast<int>(::SendMessageA(m_hList, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
            SetItemText(m_hList, nRow, 1, sName);
            return;
        }
    }
    void Scan()
    {
        HWND hWnd = static_cast<HWND>(m_hWnd);
        m_hProgress = ::GetDlgItem(hWnd, IDC_SCAN_PROGRESS);
        ::ShowWindow(m_hProgress, SW_SHOW);
        ::SendMessageA(m_hProgress, PBM_SETRANGE32, 0, (m_nTo - m_nFrom) * 2 + 2);
        ::SendMessageA(m_hProgress, PBM_SETPOS, 0, 0);
        ::SendMessageA(m_hList, LVM_DELETEALLITEMS, 0, 0);
        for (int i = m_nFrom; i <= m_nTo && Running(); ++i)
            if (Found(static_cast<unsigned char>(i))) AddUnit(static_cast<unsigned char>(i));
        if (InterlockedCompareExchange(&m_bClose, 0, 0))
            EndFromWorker(2);
        else
        {
            for (unsigned int id = IDC_SCAN_FROM; id <= IDC_SCAN_BUTTON; ++id)
                ::EnableWindow(::GetDlgItem(hWnd, static_cast<int>(id)), TRUE);
            ::SetDlgItemTextA(hWnd, IDC_SCAN_BUTTON,
                              m_pTester->GetDialogControlName(IDD_RIG485_SCAN, IDC_SCAN_START_TEXT));
            ::ShowWindow(m_hProgress, SW_HIDE);
        }
        InterlockedExchange(&m_bRun, 0);
    }

    HWND m_hList;
    HWND m_hProgress = nullptr;
    volatile LONG m_bClose;
    int m_nFrom = kScanLow;
    int m_nTo = kScanHigh;
    CKestrionComm m_Comm;  // the scan's own frame builder
};

}  // namespace

int RunMeasureDialog485(CKestrionRig485* pTester, void* hWnd)
{
    CMeasureDialog485 dialog(hWnd, pTester);
    return dialog.ShowModalDialog();
}

int RunMultiMeasureDialog485(CKestrionRig485* pTester, void* hWnd)
{
    CMultiDialog485 dialog(hWnd, pTester);
    return dialog.ShowModalDialog();
}

int RunScanDialog485(CKestrionRig485* pTester, void* hWnd)
{
    CScanDialog485 dialog(hWnd, pTester);
    return dialog.ShowModalDialog();
}
