// CMyDialog: the base of every dialog of the system.
//
// A dialog is built from a dialog template resource and shown modal
// (Show(-1) or ShowModalDialog) or modeless (Show(n) with a show command).
// One static dialog procedure, CMyDialog::DialogProc, binds the object at
// WM_INITDIALOG and routes the messages it lists to the virtual handlers;
// every other message goes to OnOtherMessage, whose default returns 0 (the
// dialog manager's default processing).  A handler's result is the dialog
// procedure's result.
//
// A dialog class in a shared library or plug-in follows this pattern:
//   - derive directly from CMyDialog, construct it with
//     CMyDialog(templateId, nullptr, hOwner) and keep the instance handle of
//     the module that holds the template in a member of its own;
//   - override the destructor, OnCommand and OnInitDialog; end the dialog
//     with EndDialog: 1 for OK, 2 for Cancel, other values where the caller
//     tells more outcomes apart;
//   - in a library, override ShowModalDialog so that the template comes from
//     the library's own module:
//         int ShowModalDialog() override { return ShowModalFromModule(m_hModule); }
//   - a dialog with coloured texts overrides OnMyColoredTextGetTextParam and
//     fills the record for the control ids it knows (the record is never null
//     when the procedure calls it, but check it all the same);
//   - an override of OnClose does its own work first and then calls
//     CMyDialog::OnClose, which ends the dialog with 2.
// The caller creates the dialog as a local object and calls Show(-1); the
// result is the value given to EndDialog, or a negative code.
//
// Dialogs run on the thread that shows them.  EndDialog of a modal dialog
// may be called from a worker thread; everything else only from the dialog's
// own thread (workers reach their dialog by sending messages).  A worker's
// EndDialog is carried out by the dialog's own thread, so that its modal
// loop has ended before the operator can see the dialog gone: a click or
// menu command given to the owner at that moment is not taken by the loop of
// the dialog that was ending.
#pragma once

#include "window/controls/coloredtextparam.h"
#include "window/mywindow/mywindow.h"

class PANEWORKS_API CMyDialog : public CMyWindow
{
public:
    // m_nFlags bits
    enum
    {
        DIALOG_MODAL_RUN = 1,
        DIALOG_MODELESS = 2,
        DIALOG_SHOWN = 4,
    };

    CMyDialog(unsigned int nTemplate);
    CMyDialog(unsigned int nTemplate, DLGPROC pDlgProc);
    CMyDialog(unsigned int nTemplate, DLGPROC pDlgProc, void* hOwner);
    ~CMyDialog() override;

    // The forty virtual operations of CMyWindow, with dialog defaults.
    // Stores title, owner, menu, icon and small icon for the next showing.
    int Create(const char* pTitle, unsigned long nStyle, void* hOwner, unsigned int nMenu, unsigned int nIcon,
               unsigned int nSmallIcon, tagRECT* pRect) override;
    // -1: modal; any other value: modeless with that show command.
    int Show(int nCmdShow) override;
    int OnChar(char c, unsigned long lParam) override;
    int OnClose() override;
    int OnCommand(unsigned int wParam, long lParam) override;
    int OnCreate(tagCREATESTRUCTA* pCreate) override;
    int OnDestroy() override;
    int OnEraseBkgnd(void* hDC) override;
    int OnHelp(tagHELPINFO* pHelp) override;
    int OnHScroll(unsigned short nCode, unsigned short nPos, void* hScrollBar) override;
    int OnLButtonDown(unsigned long nFlags, int x, int y) override;
    int OnLButtonUp(unsigned long nFlags, int x, int y) override;
    int OnMouseMove(unsigned long nFlags, int x, int y) override;
    int OnMouseWheel(unsigned short nKeys, int nDelta, int x, int y) override;
    int OnMove(int x, int y) override;
    int OnNCActivate(int bActive) override;
    int OnNCCreate(tagCREATESTRUCTA* pCreate) override;
    int OnNCPaint(void* hRgn) override;
    int OnNotify(unsigned int wParam, long lParam) override;
    int OnPaint(void* hDC) override;
    int OnSetCursor(void* hWnd, unsigned short nHitTest, unsigned short nMsg) override;
    int OnSetText(const char* pText) override;
    int OnSize(unsigned long nType, unsigned short cx, unsigned short cy) override;
    int OnSizing(unsigned int nEdge, long lParam) override;
    int OnSysCommand(unsigned long nCmd, int x, int y) override;
    int OnTimer(unsigned int nId, void* pTimerProc) override;
    int OnVScroll(unsigned short nCode, unsigned short nPos, void* hScrollBar) override;
    int OnOtherMessage(unsigned int nMsg, unsigned int wParam, long lParam) override;

    // The twelve operations of the dialog, in this order (binary interface).
    // The result of DialogBoxParamA (the EndDialog value); -1 no procedure,
    // -2/-3 no instance, 0 when shown already or modeless.
    virtual int ShowModalDialog();
    // 1 shown; -1 no procedure, -2 no owner, -3 no instance, -4 creation
    // failed, 0 while a modal run is in progress.
    virtual int ShowModelessDialog(int nCmdShow);
    virtual int CloseModelessDialog();
    virtual int OnExitSizeMove();
    virtual int OnInitDialog();
    virtual int OnLButtonDblClk(unsigned long nFlags, int x, int y);
    virtual int OnMoving(tagRECT* pRect, unsigned long nEdge);
    virtual int OnMyColoredTextGetTextParam(unsigned int nId, _MY_COLORED_TEXT_STRUCT* pParam);
    virtual int OnNCLButtonDblClk(unsigned long nHitTest, int x, int y);
    virtual int OnNCLButtonDown(unsigned long nHitTest, int x, int y);
    virtual int OnNCLButtonUp(unsigned long nHitTest, int x, int y);
    virtual int OnQuit(int nExitCode);

    static INT_PTR CALLBACK DialogProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);

    int InitDialog();
    int EndDialog(int nResult);
    // The same for a dialog known by its window (a worker's end of its
    // dialog); 0 when there is no such window.
    static int EndDialog(void* hDlg, int nResult);
    int DestroyWindow();
    void* GetDlgItem(unsigned int nId);
    unsigned int GetDlgItemInt(unsigned int nId, int* pTranslated, int bSigned);
    int SetDlgItemInt(unsigned int nId, unsigned int nValue, int bSigned);
    int SetDlgItemTextA(unsigned int nId, const char* pText);
    int GetDlgItemTextA(unsigned int nId, char* pText, int nMax);
    int IsDlgButtonChecked(unsigned int nId);
    int CheckDlgButton(unsigned int nId, unsigned int nCheck);
    int GetDialogItemTextLength(unsigned int nId);
    int EnableDialogItem(unsigned int nId, int bEnable);
    int ShowDialogItem(unsigned int nId, int bShow);
    int SetDialogItemFocus(unsigned int nId);
    // item, icon resource, instance (null: the application's)
    int SetDialogItemIcon(unsigned int nId, unsigned int nIcon, void* hInstance);
    int SetDlgItemIcon(unsigned int nId, unsigned int nIcon, void* hInstance);
    int SetDialogItemBitmap(unsigned int nId, void* hBitmap);
    int SetDialogItemBitmap(unsigned int nId, unsigned int nBitmap, void* hInstance);
    int SetDialogButtonIcon(unsigned int nId, unsigned int nIcon, void* hInstance);
    int SetDialogButtonFocusedIcon(unsigned int nId, unsigned int nIcon, void* hInstance);
    int SetDialogButtonBitmap(unsigned int nId, unsigned int nBitmap, void* hInstance);
    int InvalidateItem(unsigned int nId);
    int GetDialogItemRect(unsigned int nId, tagRECT* pRect);
    // anchor: 3 bottom-left, 6 bottom-right, 9 top-left, 12 top-right
    int MoveItemRelative(unsigned int nId, int dx, int dy, unsigned char nAnchor, tagRECT* pRect);
    int MoveItemResize(unsigned int nId, int left, int top, int right, int bottom, tagRECT* pRect);
    void Init();

    // On a dialog window handle; resources from the module that owns the
    // dialog window, which is how a plug-in shows its own icons.
    static int SetDialogItemIcon(void* hDlg, unsigned int nId, unsigned int nIcon);
    static int SetDialogButtonIcon(void* hDlg, unsigned int nId, unsigned int nIcon);
    static int SetDialogButtonBitmap(void* hDlg, unsigned int nId, unsigned int nBitmap);
    static int EnableDialogItem(void* hDlg, unsigned int nId, int bEnable);
    static int ShowDialogItem(void* hDlg, unsigned int nId, int bShow);
    // Two items that take turns at one place (a value and its progress bar):
    // nHide is hidden before nShow is shown, so the two never stand over each
    // other, not even for one repaint.  1 when both items exist.
    static int SwapDialogItems(void* hDlg, unsigned int nHide, unsigned int nShow);
    static int SetDialogItemFocus(void* hDlg, unsigned int nId);

    int GetFlags() const { return m_nFlags; }

    // The modal run with the template taken from hModule, the module that
    // holds it (a plug-in's or a shared library's own); what a library
    // dialog's ShowModalDialog override calls.  The value given to
    // EndDialog; -1 without procedure or when the dialog could not be made,
    // -2 without module.
    int ShowModalFromModule(void* hModule);

protected:
    int DefaultOf(unsigned int nMsg, WPARAM wParam, LPARAM lParam);
    // Bitmaps loaded for the dialog's items are deleted when its window is gone.
    void KeepBitmap(void* hBitmap);
    void FreeBitmaps();
    // DialogBoxParamA of the template in hInstance, with the modal-run flags
    // set while it runs; the caller has checked procedure and module.
    int RunModal(HINSTANCE hInstance);

    int m_nFlags;
    char* m_pTitle;
    void** m_pBitmaps;  // bitmaps loaded by SetDialogItemBitmap/SetDialogButtonBitmap
    int m_nBitmaps;
};
