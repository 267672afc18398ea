// The port-settings dialog of the tester frame, driven from a second thread
// while EditTesterSetting runs it modally.  COM3 has a simulator behind it
// (a port that opens); COM4 and COM5 are mapped but dangling (they open and
// then fail, as a missing port); COM17 is not mapped at all.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "tests/host/pluginhost.h"
#include "window/controls/coloredtextparam.h"
#include "window/controls/mycontrolwindow.h"
#include "window/inifile/myinifile.h"

namespace {

// Control identifiers of the probe's dialog: base 32780.
const unsigned int B = 32780;
const unsigned int kParity = B, kOK = B + 5, kCancel = B + 6, kPorts = B + 7, kBaud = B + 8, kBytes = B + 9,
                   kInfo = B + 10, kWarning = B + 11;
const DWORD kWaitMs = 20000;  // generous: a dialog shows within a second

std::string ProbeDir()
{
    std::string s = std::string("Z:") + PROBE_DIR_UNIX;
    for (char& c : s)
        if (c == '/') c = '\\';
    return s;
}

HWND WaitForDialog(const char* caption)
{
    DWORD start = GetTickCount();
    while (GetTickCount() - start < kWaitMs)
    {
        HWND h = FindWindowA("#32770", caption);
        if (h && IsWindowVisible(h)) return h;
        Sleep(20);
    }
    return nullptr;
}

std::string Selected(HWND hDlg, unsigned int id)
{
    HWND h = GetDlgItem(hDlg, id);
    LRESULT i = SendMessageA(h, CB_GETCURSEL, 0, 0);
    if (i == CB_ERR) return "(none)";
    char s[64] = "";
    SendMessageA(h, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(s));
    return s;
}

int Height(HWND h)
{
    RECT rc;
    GetWindowRect(h, &rc);
    return rc.bottom - rc.top;
}

void ChoosePort(HWND hDlg, const char* name)
{
    HWND h = GetDlgItem(hDlg, kPorts);
    LRESULT i = SendMessageA(h, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name));
    SendMessageA(h, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
    SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(kPorts, CBN_SELCHANGE), reinterpret_cast<LPARAM>(h));
}

// A control's rectangle in the dialog's client pixels.
RECT PlaceOf(HWND hDlg, unsigned int id)
{
    RECT rc = {0, 0, 0, 0};
    HWND h = GetDlgItem(hDlg, id);
    if (!h) return rc;
    GetWindowRect(h, &rc);
    MapWindowPoints(nullptr, hDlg, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

// A message box shows an icon when one of its static controls holds one.
bool BoxHasIcon(HWND hBox)
{
    for (HWND h = GetWindow(hBox, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        if (IsWindowVisible(h) && SendMessageA(h, STM_GETICON, 0, 0)) return true;
    return false;
}

void Click(HWND hDlg, unsigned int id)
{
    PostMessageA(hDlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(hDlg, id)));
}

struct State
{
    bool bFound = false;
    std::string sPort, sBaud, sBytes, sParity, sWarning;
    bool bOK = false, bBaudEnabled = false, bParityEnabled = false;
    int nHeight = 0;
    _MY_COLORED_TEXT_STRUCT warning = {};
};

State Read(HWND h)
{
    State s;
    s.bFound = true;
    s.sPort = Selected(h, kPorts);
    s.sBaud = Selected(h, kBaud);
    s.sBytes = Selected(h, kBytes);
    s.sParity = Selected(h, kParity);
    s.bOK = IsWindowEnabled(GetDlgItem(h, kOK)) != 0;
    s.bBaudEnabled = IsWindowEnabled(GetDlgItem(h, kBaud)) != 0;
    s.bParityEnabled = IsWindowEnabled(GetDlgItem(h, kParity)) != 0;
    s.nHeight = Height(h);
    SendMessageA(h, WM_MY_COLORED_TEXT, kWarning, reinterpret_cast<LPARAM>(&s.warning));
    char w[128] = "";
    HWND hWarning = GetDlgItem(h, kWarning);
    if (hWarning && GetWindowTextA(hWarning, w, sizeof(w)) > 0)
        s.sWarning = w;
    else
        s.sWarning = hWarning ? "(no text)" : "(no control)";
    return s;
}

// One probe tester loaded from a folder of its own, with a "tester.ini".
struct Bench
{
    explicit Bench(const char* probe)
    {
        char temp[MAX_PATH];
        GetTempPathA(sizeof(temp), temp);
        static int n = 0;
        sFolder =
            std::string(temp) + "frame_initdialog_" + std::to_string(GetCurrentProcessId()) + "_" + std::to_string(++n);
        CreateDirectoryA(sFolder.c_str(), nullptr);
        std::string file = std::string(probe) + ".test";
        EXPECT_TRUE(CopyFileA((ProbeDir() + "\\" + file).c_str(), (sFolder + "\\" + file).c_str(), FALSE));
        sIni = sFolder + "\\tester.ini";
        EXPECT_TRUE(settings.SetFileName(sIni.c_str()));
        EXPECT_EQ(plugin.Load((sFolder + "\\" + file).c_str()), 1);
        nID = static_cast<unsigned short>(plugin.GetTesterID(nullptr, &settings));
    }
    void SetPort(const char* name)
    {
        WritePrivateProfileStringA(std::to_string(nID).c_str(), "PORT_NAME", name, sIni.c_str());
    }
    std::string Port()
    {
        char s[64] = "";
        GetPrivateProfileStringA(std::to_string(nID).c_str(), "PORT_NAME", "", s, sizeof(s), sIni.c_str());
        return s;
    }
    // Runs the dialog; the driver gets its window and must end it.
    int Run(const std::function<void(HWND)>& driver)
    {
        std::thread t([&]() {
            HWND h = WaitForDialog("Port setting");
            if (h) driver(h);
        });
        int r = plugin.EditTesterSetting(&settings);
        t.join();
        return r;
    }

    std::string sFolder, sIni;
    CMyIniFile settings;
    CHostPlugin plugin;
    unsigned short nID = 0;
};

}  // namespace

TEST(InitDialog, PortThatOpensIsSelectedWithTheFixedLine)
{
    Bench b("ProbeRig");
    b.SetPort("COM3");
    State s;
    EXPECT_EQ(b.Run([&](HWND h) {
        s = Read(h);
        Click(h, kCancel);
    }),
              1);
    ASSERT_TRUE(s.bFound);
    EXPECT_EQ(s.sPort, "COM3");
    EXPECT_TRUE(s.bOK);
    EXPECT_EQ(s.sBaud, "9600");
    EXPECT_EQ(s.sBytes, "8");
    EXPECT_EQ(s.sParity, "Žádná (NO)");
    EXPECT_FALSE(s.bBaudEnabled);
    EXPECT_FALSE(s.bParityEnabled);
    EXPECT_EQ(s.sWarning, "Port is not available or it is using by another application.");
    EXPECT_EQ(s.warning.m_nRed, 0);
    EXPECT_EQ(s.warning.m_nGreen, 128);
    EXPECT_EQ(s.warning.m_nBlue, 255);
    EXPECT_NE(s.warning.m_bBold, 0);
    EXPECT_EQ(b.Port(), "COM3");  // Cancel writes nothing
}

// The template as drawn, in dialog units, read back from the dialog: 150 x 90,
// right-aligned labels, the information button between OK and Cancel, and
// the warning a bordered, centred, wrapped child in its pixel rectangle.
TEST(InitDialog, TemplateGeometry)
{
    struct Place
    {
        unsigned int id;
        RECT units;  // left, top, width, height
        bool bList;  // a closed drop-down list: its height is the edit's
    } places[] = {
        {B + 1, {10, 10, 50, 8}, false},  {B + 2, {0, 25, 60, 8}, false},   {B + 3, {10, 40, 50, 8}, false},
        {B + 4, {10, 55, 50, 8}, false},  {kPorts, {65, 8, 75, 155}, true}, {kBaud, {65, 23, 75, 155}, true},
        {kBytes, {65, 38, 75, 155}, true}, {kParity, {65, 53, 75, 155}, true}, {kOK, {22, 70, 40, 15}, false},
        {kCancel, {88, 70, 40, 15}, false}, {kInfo, {67, 70, 16, 15}, false},
    };
    Bench b("ProbeRig");
    b.SetPort("COM3");
    bool bFound = false;
    RECT client = {}, size = {0, 0, 150, 90}, got[sizeof places / sizeof places[0]] = {},
         want[sizeof places / sizeof places[0]] = {}, warning = {};
    LONG labelAlign[4] = {}, warningStyle = 0;
    b.Run([&](HWND h) {
        bFound = true;
        GetClientRect(h, &client);
        MapDialogRect(h, &size);
        for (size_t i = 0; i < sizeof places / sizeof places[0]; ++i)
        {
            // Position and size are converted each on its own, as the
            // dialog manager does.
            RECT u = places[i].units;
            MapDialogRect(h, &u);
            want[i] = {u.left, u.top, u.left + u.right, u.top + u.bottom};
            got[i] = PlaceOf(h, places[i].id);
        }
        for (int i = 0; i < 4; ++i) labelAlign[i] = GetWindowLongA(GetDlgItem(h, B + 1 + i), GWL_STYLE) & SS_TYPEMASK;
        warning = PlaceOf(h, kWarning);
        warningStyle = GetWindowLongA(GetDlgItem(h, kWarning), GWL_STYLE);
        Click(h, kCancel);
    });
    ASSERT_TRUE(bFound);
    EXPECT_EQ(client.right, size.right);
    EXPECT_EQ(client.bottom, size.bottom);
    for (size_t i = 0; i < sizeof places / sizeof places[0]; ++i)
    {
        EXPECT_EQ(got[i].left, want[i].left) << places[i].id;
        EXPECT_EQ(got[i].top, want[i].top) << places[i].id;
        EXPECT_EQ(got[i].right, want[i].right) << places[i].id;
        if (!places[i].bList)
        {
            EXPECT_EQ(got[i].bottom, want[i].bottom) << places[i].id;
        }
    }
    for (int i = 0; i < 4; ++i) EXPECT_EQ(labelAlign[i], SS_RIGHT) << B + 1 + i;
    const RECT& ok = got[8];
    const RECT& cancel = got[9];
    const RECT& info = got[10];
    EXPECT_LE(ok.right, info.left);
    EXPECT_LE(info.right, cancel.left);
    EXPECT_EQ(warning.left, 8);
    EXPECT_EQ(warning.top, 145);
    EXPECT_EQ(warning.right, 215);
    EXPECT_EQ(warning.bottom, 195);
    const LONG kWarningBits = WS_CHILD | WS_VISIBLE | WS_BORDER | MCTS_CENTER | MCTS_WORDBREAK;
    EXPECT_EQ(warningStyle & kWarningBits, kWarningBits);
    EXPECT_EQ(warningStyle & (MCTS_RIGHT | MCTS_SINGLELINE | MCTS_BOTTOM | MCTS_VCENTER), 0);
}

TEST(InitDialog, MissingPortGrowsTheWindowOnceAndOKWritesTheOpenPort)
{
    Bench b("ProbeRig");
    b.SetPort("COM3");
    int nOpen = 0;
    b.Run([&](HWND h) {
        nOpen = Height(h);
        Click(h, kCancel);
    });
    ASSERT_GT(nOpen, 0);

    b.SetPort("COM4");
    State missing, other, back;
    EXPECT_EQ(b.Run([&](HWND h) {
        missing = Read(h);
        ChoosePort(h, "COM5");  // another missing port: no further growth
        other = Read(h);
        ChoosePort(h, "COM3");
        back = Read(h);
        Click(h, kOK);
    }),
              1);
    EXPECT_EQ(missing.sPort, "COM4");
    EXPECT_FALSE(missing.bOK);
    EXPECT_EQ(missing.nHeight, nOpen + 50);
    EXPECT_EQ(other.sPort, "COM5");
    EXPECT_EQ(other.nHeight, nOpen + 50);
    EXPECT_TRUE(back.bOK);
    EXPECT_EQ(back.nHeight, nOpen);
    EXPECT_EQ(b.Port(), "COM3");
}

TEST(InitDialog, SavedPortOutsideTheList)
{
    {
        Bench b("ProbeRig");  // form 1 goes on
        b.SetPort("COM17");
        State s;
        b.Run([&](HWND h) {
            s = Read(h);
            Click(h, kCancel);
        });
        EXPECT_EQ(s.sPort, "(none)");
        EXPECT_FALSE(s.bBaudEnabled);
        EXPECT_EQ(s.sBaud, "9600");
        EXPECT_FALSE(s.bOK);  // the port does not open
    }
    {
        Bench b("ProbeRefuse");  // form 2 stops
        b.SetPort("COM17");
        State s;
        b.Run([&](HWND h) {
            s = Read(h);
            Click(h, kCancel);
        });
        EXPECT_EQ(s.sPort, "(none)");
        EXPECT_TRUE(s.bBaudEnabled);
        EXPECT_EQ(s.sBaud, "(none)");
        EXPECT_TRUE(s.bOK);  // as the template has it
        EXPECT_EQ(b.Port(), "COM17");
    }
}

TEST(InitDialog, NameThatIsNoPortIsNeitherOpenedNorWritten)
{
    Bench b("ProbeRefuse");
    b.SetPort("..\\..\\tester.ini");
    State s;
    bool bSaveError = false, bSaveIcon = false, bChangeError = false, bChangeIcon = true;
    b.Run([&](HWND h) {
        s = Read(h);
        Click(h, kOK);  // enabled by the template in this form
        HWND hBox = WaitForDialog("Základní testy sondy");
        if (hBox)
        {
            bSaveError = true;
            bSaveIcon = BoxHasIcon(hBox);
            PostMessageA(hBox, WM_COMMAND, IDOK, 0);
            for (DWORD t = GetTickCount(); IsWindow(hBox) && GetTickCount() - t < kWaitMs;) Sleep(20);
        }
        // A choice that names no entry of the list cannot be shown: the
        // change error, in a plain box.  Posted: the box runs inside it.
        SendMessageA(GetDlgItem(h, kPorts), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        PostMessageA(h, WM_COMMAND, MAKEWPARAM(kPorts, CBN_SELCHANGE), reinterpret_cast<LPARAM>(GetDlgItem(h, kPorts)));
        hBox = WaitForDialog("Základní testy sondy");
        if (hBox)
        {
            bChangeError = true;
            bChangeIcon = BoxHasIcon(hBox);
            PostMessageA(hBox, WM_COMMAND, IDOK, 0);
        }
        Click(h, kCancel);
    });
    EXPECT_EQ(s.sPort, "(none)");
    EXPECT_TRUE(bSaveError);
    EXPECT_TRUE(bSaveIcon);  // a warning
    EXPECT_TRUE(bChangeError);
    EXPECT_FALSE(bChangeIcon);
    EXPECT_EQ(b.Port(), "..\\..\\tester.ini");
}

TEST(InitDialog, OtherForms)
{
    {
        Bench b("ProbeInfo");
        bool bBox = false;
        int r = 0;
        std::thread t([&]() {
            HWND h = WaitForDialog("Sonda info");
            if (h)
            {
                bBox = true;
                PostMessageA(h, WM_COMMAND, IDOK, 0);
            }
        });
        r = b.plugin.EditTesterSetting(&b.settings);
        t.join();
        EXPECT_TRUE(bBox);
        EXPECT_EQ(r, 1);
    }
    {
        Bench b("ProbeNoSetting");
        EXPECT_EQ(b.plugin.EditTesterSetting(&b.settings), 0);
    }
}
