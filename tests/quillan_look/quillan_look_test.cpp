// How Quillan's result log looks on the bench: the probe tester's colour test
// writes lines of every result colour, and the log view's pixels are read
// back from the screen.  A log drawn in another font (a scaled TrueType face
// instead of the 8x15 bitmap Fixedsys) or in other colours fails here.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/quillan_e2e/quillan_session.h"

using namespace e2e;

namespace {

// The screen buffer's palette, as the log draws it.
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGreen = RGB(64, 192, 64);
const COLORREF kYellow = RGB(255, 255, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kMagenta = RGB(255, 0, 255);
// The cell of the bitmap Fixedsys of a PC.
const int kCellWidth = 8;
const int kCellHeight = 15;
// The logo drawn behind the text in the view's centre.
const int kLogoWidth = 160;
const int kLogoHeight = 82;
// Pixels of one colour that make a line of text, not a stray dot.
const int kTextPixels = 20;
const DWORD kPaintDeadlineMs = 20000;

struct Box
{
    int left = INT32_MAX, top = INT32_MAX, right = -1, bottom = -1;
    int count = 0;
    void Add(int x, int y)
    {
        left = x < left ? x : left;
        top = y < top ? y : top;
        right = x > right ? x : right;
        bottom = y > bottom ? y : bottom;
        ++count;
    }
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

// A copy of a window's area of the screen, 32 bits a pixel, top row first.
class Capture
{
public:
    bool Take(HWND hWnd, bool whole)
    {
        RECT r;
        if (whole)
            ::GetWindowRect(hWnd, &r);
        else
        {
            ::GetClientRect(hWnd, &r);
            ::MapWindowPoints(hWnd, nullptr, reinterpret_cast<POINT*>(&r), 2);
        }
        m_nWidth = r.right - r.left;
        m_nHeight = r.bottom - r.top;
        if (m_nWidth <= 0 || m_nHeight <= 0) return false;
        BITMAPINFO bi = {};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = m_nWidth;
        bi.bmiHeader.biHeight = -m_nHeight;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        bi.bmiHeader.biCompression = BI_RGB;
        m_Info = bi.bmiHeader;
        HDC screen = ::GetDC(nullptr);
        HDC mem = ::CreateCompatibleDC(screen);
        void* bits = nullptr;
        HBITMAP bmp = ::CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        bool ok =
            bmp && ::SelectObject(mem, bmp) && ::BitBlt(mem, 0, 0, m_nWidth, m_nHeight, screen, r.left, r.top, SRCCOPY);
        ::GdiFlush();
        if (ok)
        {
            const uint32_t* p = static_cast<const uint32_t*>(bits);
            m_Pixels.assign(p, p + static_cast<size_t>(m_nWidth) * m_nHeight);
        }
        ::DeleteDC(mem);
        if (bmp) ::DeleteObject(bmp);
        ::ReleaseDC(nullptr, screen);
        return ok;
    }

    COLORREF At(int x, int y) const
    {
        uint32_t v = m_Pixels[static_cast<size_t>(y) * m_nWidth + x];
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }

    // Where a colour lies, outside the logo in the centre.
    Box Find(COLORREF c) const
    {
        Box b;
        const int logoLeft = (m_nWidth - kLogoWidth) / 2, logoTop = (m_nHeight - kLogoHeight) / 2;
        for (int y = 0; y < m_nHeight; ++y)
            for (int x = 0; x < m_nWidth; ++x)
            {
                bool inLogo = x >= logoLeft && x < logoLeft + kLogoWidth && y >= logoTop && y < logoTop + kLogoHeight;
                if (!inLogo && At(x, y) == c) b.Add(x, y);
            }
        return b;
    }

    // Kept beside the test's start folder, to look at when a check fails.
    bool SaveBmp(const std::string& path) const
    {
        HANDLE h = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        if (h == INVALID_HANDLE_VALUE) return false;
        DWORD data = static_cast<DWORD>(m_Pixels.size() * 4);
        BITMAPFILEHEADER fh = {};
        fh.bfType = 0x4D42;
        fh.bfOffBits = sizeof fh + sizeof m_Info;
        fh.bfSize = fh.bfOffBits + data;
        DWORD n = 0;
        bool ok = ::WriteFile(h, &fh, sizeof fh, &n, nullptr) && ::WriteFile(h, &m_Info, sizeof m_Info, &n, nullptr) &&
                  ::WriteFile(h, m_Pixels.data(), data, &n, nullptr);
        ::CloseHandle(h);
        return ok;
    }

private:
    int m_nWidth = 0, m_nHeight = 0;
    BITMAPINFOHEADER m_Info = {};
    std::vector<uint32_t> m_Pixels;
};

HWND ChildOfClass(HWND parent, const char* pClass) { return ::FindWindowExA(parent, nullptr, pClass, nullptr); }

// The log has painted the colour test's lines: the last of them (blue) and
// the yellow letters of the yellow-on-red line are on the screen.
bool Painted(const Capture& c) { return c.Find(kBlue).count >= kTextPixels && c.Find(kYellow).count > 0; }

}  // namespace

// The faces the bench's prefix gives the programs, as a Czech PC has them.
TEST(BenchFonts, FixedsysIsTheBitmapFaceOfCodePage1250AndMarlettIsThere)
{
    HDC dc = ::GetDC(nullptr);
    struct Case
    {
        const char* face;
        int height;
        LONG cellHeight;
        LONG cellWidth;
        BYTE charset;
    } cases[] = {
        {"Fixedsys", 8, kCellHeight, kCellWidth, EASTEUROPE_CHARSET},  // the log's font
        {"Marlett", 13, 0, 0, SYMBOL_CHARSET},                         // the caption buttons' glyphs, any size
    };
    for (const Case& c : cases)
    {
        HFONT f = ::CreateFontA(c.height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, c.face);
        HGDIOBJ old = ::SelectObject(dc, f);
        TEXTMETRICA tm = {};
        char face[LF_FACESIZE] = "";
        ::GetTextMetricsA(dc, &tm);
        ::GetTextFaceA(dc, sizeof face, face);
        EXPECT_STREQ(c.face, face) << c.face << " " << c.height;
        if (c.cellHeight)
        {
            EXPECT_EQ(c.cellHeight, tm.tmHeight) << c.face << " " << c.height;
            EXPECT_EQ(c.cellWidth, tm.tmAveCharWidth) << c.face << " " << c.height;
        }
        EXPECT_EQ(c.charset, tm.tmCharSet) << c.face << " " << c.height;
        ::SelectObject(dc, old);
        ::DeleteObject(f);
    }
    ::ReleaseDC(nullptr, dc);
}

TEST(QuillanLook, ResultLinesShowInTheirColoursInTheBitmapFixedsys)
{
    ResetSettings();
    StartFolder f("look");
    ASSERT_TRUE(f.AddProbe("ProbeRig.test"));
    ASSERT_TRUE(f.AddProbe("ProbeKitA.test"));
    Quillan q;
    ASSERT_TRUE(q.Start(f));
    std::string out;
    ASSERT_EQ(0, q.Robot({"wait dialog \"Tester selection (F1 - help)\"", "select 32791 \"Probe - *\"", "click 1",
                          "wait window \"Tester\"", "key 0 F10"},
                         &out))
        << out;
    HWND main = q.MainWindow();
    ASSERT_NE(nullptr, main);
    HWND view = ChildOfClass(main, "TesterView");
    ASSERT_NE(nullptr, view);

    Capture shot;
    DWORD start = ::GetTickCount();
    bool painted = false;
    while (!(painted = shot.Take(view, false) && Painted(shot)) && ::GetTickCount() - start < kPaintDeadlineMs)
        ::Sleep(200);
    Capture window;
    if (window.Take(main, true)) window.SaveBmp(f.File("main.bmp"));
    ASSERT_TRUE(painted) << "the colour lines did not show within " << kPaintDeadlineMs << " ms; see "
                         << f.File("main.bmp");

    for (COLORREF c : {kBlack, kRed, kGreen, kBlue, kMagenta})
        EXPECT_GE(shot.Find(c).count, kTextPixels) << std::hex << "colour 0x" << c << "; see " << f.File("main.bmp");
    // The line of colour 0x13 (yellow on red) is drawn cell by cell, each
    // cell on its background.  Its title "Colours:" starts at the left edge
    // and the cell below is blank, so the red run through the first yellow
    // letter is one row of the font high, and the title's run eight cells long.
    Box yellow = shot.Find(kYellow);
    auto onBand = [&](int x, int y) { return shot.At(x, y) == kRed || shot.At(x, y) == kYellow; };
    int top = yellow.top, bottom = yellow.top, left = yellow.left, right = yellow.left;
    while (top > 0 && onBand(yellow.left, top - 1)) --top;
    while (onBand(yellow.left, bottom + 1)) ++bottom;
    while (left > 0 && onBand(left - 1, yellow.top)) --left;
    while (onBand(right + 1, yellow.top)) ++right;
    EXPECT_EQ(kCellHeight, bottom - top + 1) << "see " << f.File("main.bmp");
    EXPECT_EQ(8 * kCellWidth, right - left + 1) << "see " << f.File("main.bmp");
    // The bitmap face's letters fill most of the cell.
    EXPECT_GE(yellow.Height(), kCellHeight + kCellHeight / 2) << "see " << f.File("main.bmp");

    std::vector<std::string> close = {"use window \"Tester\"", "close"};
    EXPECT_EQ(0, q.Robot(close, &out)) << out;
    EXPECT_EQ(0, q.WaitExit());
}
