// The main window's toolbar (one button per test, images from the tester
// library) and its three-part status bar.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "window/bars/mybar.h"
#include "window/dynstring/dynstring.h"

class CTesterToolbar : public CMyBar
{
public:
    enum
    {
        MAX_BUTTONS = 64
    };

    explicit CTesterToolbar(void* hParent = nullptr);
    ~CTesterToolbar() override;

    int ResizeBar() override;
    int CreateBarWindow() override;

    // The tester library's 8-byte image record, copied.
    void SetBitmap(const void* pRecord);
    // The number of buttons, clamped to the room of 64.
    void SetButtonCount(unsigned int nCount);
    int GetButtonCount() const { return m_nButtonCount; }
    int GetHeight() const { return m_nBarHeight; }
    HWND GetWindow() const { return static_cast<HWND>(m_hBarWnd); }
    void SetParentWindow(void* hParent) { m_hBarParent = hParent; }

private:
    TBBUTTON m_Buttons[MAX_BUTTONS];
    TBADDBITMAP m_Bitmap;
    int m_nButtonCount;
};

class CTesterStatusbar : public CMyBar
{
public:
    explicit CTesterStatusbar(void* hParent = nullptr);
    ~CTesterStatusbar() override;

    int ResizeBar() override;
    int CreateBarWindow() override;

    // Parts 0 to 2; the text is copied first.
    int SetText(int nPart, const char* pText);
    int GetHeight() const { return m_nBarHeight; }
    HWND GetWindow() const { return static_cast<HWND>(m_hBarWnd); }
    void SetParentWindow(void* hParent) { m_hBarParent = hParent; }

private:
    CDynString m_sParts[3];
};
