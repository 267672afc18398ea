// Window core: CMyResourceObject, CMyWindowObject and CMyWindow.
//
// Every window of the system is an object of a class derived from CMyWindow.
// There is no message map: one static window procedure, CMyWindow::WindowProc,
// finds the object of a window in the window's user data (it binds it at
// WM_NCCREATE from the creation parameter) and calls the virtual handler
// named after the message.  Messages from WM_USER to 0x7FFF go to
// OnOtherMessage; every message the table does not name goes to
// DefWindowProcA.  The handlers return the window procedure's result.
//
// A window object owns its window and destroys it in its destructor.  Before
// it does, it detaches itself from the window (user data cleared), so the
// messages of the destruction never reach a half-destroyed object; the
// window procedure clears m_hWnd at WM_NCDESTROY, so an object never keeps
// the handle of a window that is gone.
//
// Windows and their objects are used only by the thread that created them.
#pragma once

#include <windows.h>

#include "window/base/myobject.h"

class CMyApplication;
class CMyData;

class PANEWORKS_API CMyResourceObject : public CMyObject
{
public:
    CMyResourceObject(void* hInstance = nullptr);
    ~CMyResourceObject() override;

    void* SetResourceInstance(void* hInstance);
    void* GetResourceInstance();

protected:
    void* m_hInstance;
};

class PANEWORKS_API CMyWindowObject : public CMyResourceObject
{
public:
    CMyWindowObject(void* hInstance = nullptr);
    ~CMyWindowObject() override;

    CMyWindowObject(const CMyWindowObject&) = delete;
    CMyWindowObject& operator=(const CMyWindowObject&) = delete;

    static void SetApplication(CMyApplication* pApplication);
    static CMyApplication* GetSaveApplication();

    void* GetSafeHandle();
    int SaveHandle(void* hWnd);

    int GetClientRect(tagRECT* pRect);
    int GetWindowRect(tagRECT* pRect);
    int GetFrameRect(tagRECT* pRect);
    int MessageBoxA(const char* pText, const char* pCaption, unsigned int nType);
    int InvalidateRect(tagRECT* pRect, int bErase);
    void* LoadMenuA(unsigned int nMenu);
    void* GetMenu();
    void* GetWindowDC();
    void* GetDC();
    int ReleaseDC(void* hDC);
    int SetWindowPos(void* hInsertAfter, int x, int y, int cx, int cy, unsigned int nFlags);
    int SetWindowPos(void* hInsertAfter, tagRECT* pRect, unsigned int nFlags);
    // 1 destroyed (or no window), 0 when destroying failed (the handle stays).
    int DestroyWindow();
    int GetWindowRgn(void* hRgn);
    int SetWindowRgn(void* hRgn, int bRedraw);
    int GetWindowTextLengthA();
    int GetWindowTextA(char* pText, int nMax);
    int SetWindowTextA(const char* pText);
    long SendMessageA(unsigned int nMsg, unsigned int wParam, long lParam);
    int SetFont(void* hFont, int bRedraw);
    void* SetFocus();
    int EnableMenuItem(unsigned int nId, unsigned int nFlags);
    int EnableMenuItem(unsigned int nId, int bEnable);
    int CheckMenuItem(unsigned int nId, unsigned int nFlags);
    int CheckMenuItem(unsigned int nId, int bCheck);
    int WinHelpA(const char* pHelpFile, unsigned int nCommand, unsigned long nData);
    int GetScrollPos(int nBar);
    int SetScrollPos(int nBar, int nPos, int bRedraw);
    int SetScrollRange(int nBar, int nMin, int nMax, int bRedraw);
    int SetTimer(unsigned int nId, unsigned int nElapse, TIMERPROC pTimerProc);
    int KillTimer(unsigned int nId);
    void* BeginPaint(tagPAINTSTRUCT* pPaint);
    int EndPaint(tagPAINTSTRUCT* pPaint);

    static CMyApplication* m_pApplication;

protected:
    void* m_hWnd;
};

class PANEWORKS_API CMyWindow : public CMyWindowObject
{
public:
    CMyWindow(const char* pClassName);
    CMyWindow(unsigned int nClassTemplate);
    CMyWindow(const char* pClassName, void* pWndProc);
    CMyWindow(unsigned int nClassTemplate, void* pWndProc);
    CMyWindow(unsigned int nClassTemplate, void* pWndProc, void* hParentWnd);

    // The virtual operations below are part of the binary interface of every
    // window class in every deliverable: never reorder, insert or remove one.
    ~CMyWindow() override;
    // title, style, parent, menu, icon, small icon, rectangle
    virtual int Create(const char* pTitle, unsigned long nStyle, void* hParent, unsigned int nMenu, unsigned int nIcon,
                       unsigned int nSmallIcon, tagRECT* pRect);
    // title, style, extended style, parent, menu (child id), icon, small icon, rectangle
    virtual int CreateEx(const char* pTitle, unsigned long nStyle, unsigned long nExStyle, void* hParent,
                         unsigned int nMenu, unsigned int nIcon, unsigned int nSmallIcon, tagRECT* pRect);
    virtual int Show(int nCmdShow);
    virtual int OnActivate(unsigned int wParam, long lParam);
    virtual int OnActivateApp(unsigned int wParam, long lParam);
    virtual int OnChar(char c, unsigned long lParam);
    virtual int OnClose();
    virtual int OnCommand(unsigned int wParam, long lParam);
    virtual int OnContextMenu(void* hWnd, int x, int y);
    virtual int OnCreate(tagCREATESTRUCTA* pCreate);
    virtual int OnDestroy();
    virtual int OnEraseBkgnd(void* hDC);
    virtual int OnHelp(tagHELPINFO* pHelp);
    virtual int OnHScroll(unsigned short nCode, unsigned short nPos, void* hScrollBar);
    virtual int OnKeyDown(unsigned long nKey, unsigned long lParam);
    virtual int OnKeyUp(unsigned long nKey, unsigned long lParam);
    virtual int OnLButtonDown(unsigned long nFlags, int x, int y);
    virtual int OnLButtonUp(unsigned long nFlags, int x, int y);
    virtual int OnMouseMove(unsigned long nFlags, int x, int y);
    virtual int OnMouseWheel(unsigned short nKeys, int nDelta, int x, int y);
    virtual int OnMove(int x, int y);
    virtual int OnNCActivate(int bActive);
    virtual int OnNCCreate(tagCREATESTRUCTA* pCreate);
    virtual int OnNCPaint(void* hRgn);
    virtual int OnNotify(unsigned int wParam, long lParam);
    virtual int OnPaint(void* hDC);
    virtual int OnPrint(void* hDC, unsigned long nFlags);
    virtual int OnRButtonDown(unsigned long nFlags, int x, int y);
    virtual int OnRButtonUp(unsigned long nFlags, int x, int y);
    virtual int OnSetCursor(void* hWnd, unsigned short nHitTest, unsigned short nMsg);
    virtual int OnSetText(const char* pText);
    virtual int OnSize(unsigned long nType, unsigned short cx, unsigned short cy);
    virtual int OnSizing(unsigned int nEdge, long lParam);
    virtual int OnSysCommand(unsigned long nCmd, int x, int y);
    virtual int OnTimer(unsigned int nId, void* pTimerProc);
    virtual int OnVScroll(unsigned short nCode, unsigned short nPos, void* hScrollBar);
    virtual int OnOtherMessage(unsigned int nMsg, unsigned int wParam, long lParam);
    virtual int RegisterMyWindow(void* hInstance);
    virtual int RegisterMyWindow(tagWNDCLASSEXA* pClass);

    static LRESULT CALLBACK WindowProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);

    // Sets the instance the class's icons and cursor come from.
    void* SetResourceInstance(void* hInstance);
    int Paint();
    void* GetSafeInstance();
    CMyData* GetSaveData();
    int EnableWindow(int bEnable);
    int IsWindowEnabled();
    int GetParentClientRect(tagRECT* pRect);
    int GetParentWindowRect(tagRECT* pRect);
    void* SetParent(void* hParent);
    void* GetParent();
    void* GetWndProc();
    unsigned int GetClassTemplate();
    int ShowWindow(int nCmdShow);
    int InvalidateWindow(int bErase);
    // instance, title, style, rectangle, menu (or child id)
    int CreateMyWindow(void* hInstance, const char* pTitle, unsigned long nStyle, tagRECT* pRect, void* hMenu);
    // instance, title, style, extended style, rectangle, menu (or child id)
    int CreateMyWindowEx(void* hInstance, const char* pTitle, unsigned long nStyle, unsigned long nExStyle,
                         tagRECT* pRect, void* hMenu);

protected:
    void Init(const char* pClassName, unsigned int nClassTemplate, void* pWndProc, void* hParentWnd);
    // Sends a message to the previous procedure when one is set, else to
    // DefWindowProcA: the "pass on" of every default handler.
    int PassOn(unsigned int nMsg, WPARAM wParam, LPARAM lParam);
    // The class name for RegisterClassEx and CreateWindowEx.
    const char* ClassNameForWin32() const;
    // Detaches the object from its window and destroys the window; used by
    // destructors, so that no message reaches an object being destroyed.
    void DetachAndDestroy();
    // The steps of Create and CreateEx: the plain form (bEx 0) creates with
    // CreateMyWindow and the class's menu, the extended one with
    // CreateMyWindowEx, nExStyle and nMenu as the child id.
    int CreateWith(int bEx, const char* pTitle, unsigned long nStyle, unsigned long nExStyle, void* hParent,
                   unsigned int nMenu, unsigned int nIcon, unsigned int nSmallIcon, tagRECT* pRect);
    // The window procedures' part of WM_NCCREATE and WM_CREATE: the window's
    // user data and the saved handle name this object.
    void BindWindow(HWND hWnd);
    // Their WM_NCDESTROY: the window is gone after this message, the object
    // lets go of it; the default answer.
    LRESULT ReleaseWindow(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);

    void* m_hParentWnd;
    void* m_pWndProc;
    void* m_pOldWndProc;
    unsigned int m_nMenu;
    unsigned int m_nSmallIcon;
    unsigned int m_nIcon;
    unsigned int m_nCursor;
    void* m_hClassInstance;
    unsigned int m_nClassTemplate;
    char* m_pClassName;
    int m_bRegistered;
    int m_bCreated;
    int m_bEnabled;
};
