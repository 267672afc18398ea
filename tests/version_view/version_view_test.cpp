// Version's window in-process: discovery over the probe plug-ins and the
// terminal tester with its test library in a start folder whose
// path has blanks, with simulated fixtures of the terminal tester on COM4
// and of the probe tester on COM5 (started by the ctest entry), the tree it fills, the details of each selection, the
// start of Quillan (a stand-in that records its command line) on each
// selection, and the keys of "version.ini".  Files that are no loadable
// library lie among the plug-ins.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/kitbase/ctest.h"
#include "app/version/mainview.h"
#include "app/version/resource.h"
#include "app/version/versiondata.h"
#include "tests/support/badplugins.h"
#include "tests/support/debugchannel.h"
#include "tests/support/threadreport.h"
#include "tests/window_support/testapp.h"
#include "window/gdi/mygdiobject.h"

CMyResidentFont g_ViewFont(8, "Fixedsys", 400, 0, 0, 0);

namespace {

CTestApplication g_App;

const unsigned short kProbeID = MAKE_TESTER_ID('P', 'B');  // the fixture's type too
const unsigned short kProbeV1ID = MAKE_TESTER_ID('P', '1');
const unsigned short kPanelID = MAKE_TESTER_ID('P', 'R');  // 21072

std::string ExeFolder()
{
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string s(path, n);
    return s.substr(0, s.find_last_of('\\'));
}

bool Copy(const std::string& from, const std::string& to) { return CopyFileA(from.c_str(), to.c_str(), FALSE) != 0; }

// The folder of the settings files: "AppData" of the shell folders and
// "\\Tester", as the programs build it.
std::string SettingsFolder()
{
    HKEY hKey = nullptr;
    char value[MAX_PATH + 1] = {};
    DWORD size = MAX_PATH;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", 0,
                      KEY_READ, &hKey) != ERROR_SUCCESS)
        return "";
    LONG r = RegQueryValueExA(hKey, "AppData", nullptr, nullptr, (BYTE*)value, &size);
    RegCloseKey(hKey);
    return r == ERROR_SUCCESS ? std::string(value) + "\\Tester" : "";
}

// The last write of a file, 0 when it does not exist.
unsigned long long LastWrite(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA a;
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &a)) return 0;
    return ((unsigned long long)a.ftLastWriteTime.dwHighDateTime << 32) | a.ftLastWriteTime.dwLowDateTime;
}

std::string ReadFile(const std::string& path)
{
    HANDLE h =
        CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return "";
    std::string s;
    char buf[4096];
    DWORD n = 0;
    while (::ReadFile(h, buf, sizeof(buf), &n, nullptr) && n) s.append(buf, n);
    CloseHandle(h);
    return s;
}

int CountLines(const std::string& s)
{
    int n = 0;
    for (char c : s) n += c == '\n';
    return n;
}

struct TreeItem
{
    std::string text;
    unsigned short data;
    std::vector<TreeItem> children;
};

TreeItem ReadItem(HWND hTree, HTREEITEM h)
{
    char text[300] = {};
    TVITEMA item = {};
    item.mask = TVIF_TEXT | TVIF_PARAM;
    item.hItem = h;
    item.pszText = text;
    item.cchTextMax = sizeof(text);
    SendMessageA(hTree, TVM_GETITEMA, 0, (LPARAM)&item);
    TreeItem t{text, (unsigned short)item.lParam, {}};
    for (HTREEITEM c = (HTREEITEM)SendMessageA(hTree, TVM_GETNEXTITEM, TVGN_CHILD, (LPARAM)h); c;
         c = (HTREEITEM)SendMessageA(hTree, TVM_GETNEXTITEM, TVGN_NEXT, (LPARAM)c))
        t.children.push_back(ReadItem(hTree, c));
    return t;
}

HTREEITEM FindItem(HWND hTree, HTREEITEM h, const std::string& text)
{
    for (; h; h = (HTREEITEM)SendMessageA(hTree, TVM_GETNEXTITEM, TVGN_NEXT, (LPARAM)h))
    {
        if (ReadItem(hTree, h).text == text) return h;
        HTREEITEM c = (HTREEITEM)SendMessageA(hTree, TVM_GETNEXTITEM, TVGN_CHILD, (LPARAM)h);
        if (HTREEITEM f = FindItem(hTree, c, text)) return f;
    }
    return nullptr;
}

std::vector<std::pair<std::string, std::string>> ReadRows(HWND hList)
{
    std::vector<std::pair<std::string, std::string>> rows;
    int n = (int)SendMessageA(hList, LVM_GETITEMCOUNT, 0, 0);
    for (int i = 0; i < n; ++i)
    {
        char a[300] = {}, b[300] = {};
        LVITEMA item = {};
        item.pszText = a;
        item.cchTextMax = sizeof(a);
        SendMessageA(hList, LVM_GETITEMTEXTA, i, (LPARAM)&item);
        item.iSubItem = 1;
        item.pszText = b;
        item.cchTextMax = sizeof(b);
        SendMessageA(hList, LVM_GETITEMTEXTA, i, (LPARAM)&item);
        rows.emplace_back(a, b);
    }
    return rows;
}

std::string Value(const std::vector<std::pair<std::string, std::string>>& rows, const std::string& parameter)
{
    for (const auto& r : rows)
        if (r.first == parameter) return r.second;
    return "(none)";
}

struct FindChildData
{
    int id;
    HWND found;
};

BOOL CALLBACK FindChildProc(HWND h, LPARAM p)
{
    FindChildData* f = (FindChildData*)p;
    if (GetDlgCtrlID(h) != f->id) return TRUE;
    f->found = h;
    return FALSE;
}

HWND FindChild(HWND hParent, int nID)
{
    FindChildData f = {nID, nullptr};
    EnumChildWindows(hParent, FindChildProc, (LPARAM)&f);
    return f.found;
}

}  // namespace

TEST(VersionView, DiscoveryTreeDetailsAndQuillanStarts)
{
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    // Wine hands out process ids again, so a repeated run in one prefix
    // takes the next free name.
    std::string base;
    for (int n = 0; base.empty() && n < 1000; ++n)
    {
        std::string name =
            std::string(temp) + "version view " + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(n);
        if (CreateDirectoryA(name.c_str(), nullptr)) base = name;
    }
    ASSERT_FALSE(base.empty());
    std::string start = base + "\\Start folder";
    std::string sub = start + "\\sub folder";
    std::string deeper = sub + "\\deeper folder";
    ASSERT_TRUE(CreateDirectoryA(start.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA(sub.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA(deeper.c_str(), nullptr));
    std::string probes = ExeFolder() + "\\..\\probes\\";
    // Test libraries beside the tester library they link against.
    for (const char* f : {"ProbeRig.test", "ProbeKitA.test", "ProbeKitB.test", "ProbeNullKit.test"})
        ASSERT_TRUE(Copy(probes + f, start + "\\" + f)) << f;
    for (const char* f : {"ProbeV1.test", "ProbeNoDesc.test"}) ASSERT_TRUE(Copy(probes + f, sub + "\\" + f)) << f;
    ASSERT_TRUE(Copy(probes + "ProbeInfo.test", deeper + "\\ProbeInfo.test"));
    ASSERT_TRUE(Copy(ExeFolder() + "\\version_standin.exe", start + "\\Quillan.exe"));
    std::string terminal = start + "\\terminal tests";
    ASSERT_TRUE(CreateDirectoryA(terminal.c_str(), nullptr));
    for (const char* f : {"PanelRig.test", "Pryme11Kit.test"})
        ASSERT_TRUE(Copy(ExeFolder() + "\\panel\\" + f, terminal + "\\" + f)) << f;
    // Files that are no loadable library, each sorted before the libraries of
    // its folder: every walk passes over them, and the debug channel names
    // each one.
    bench::DebugStrings debug;
    const std::string unloadable[] = {start + "\\AAA not a library.test", sub + "\\Cut copy.test",
                                      terminal + "\\64-bit copy.test"};
    ASSERT_TRUE(bench::WriteTextPlugin(unloadable[0]));
    ASSERT_TRUE(bench::WriteCutCopy(probes + "ProbeRig.test", unloadable[1]));
    ASSERT_TRUE(bench::WriteForeignMachineCopy(ExeFolder() + "\\panel\\PanelRig.test", unloadable[2]));

    // Version keeps its own settings: "tester.ini" is not touched.
    std::string testerIni = SettingsFolder() + "\\tester.ini";
    ASSERT_NE(testerIni, "\\tester.ini");
    const unsigned long long testerIniBefore = LastWrite(testerIni);

    ASSERT_TRUE(SetCurrentDirectoryA(start.c_str()));
    CTesterData data;
    ASSERT_EQ(data.Locate(), 1);
    EXPECT_EQ(std::string(data.GetStartFolder()), start);

    CMainView main;
    main.SetData(&data);
    RECT rc = {100, 100, 700, 500};
    ASSERT_TRUE(main.Create("T-versi.o0", 0x10CF0000, nullptr, 0, 0, 0, &rc));
    HWND hMain = (HWND)main.GetSafeHandle();
    HWND hTree = FindChild(hMain, IDC_TREE);
    HWND hList = FindChild(hMain, IDC_DETAILS);
    ASSERT_NE(hTree, nullptr);
    ASSERT_NE(hList, nullptr);

    // Discovery ends when its thread has; whatever tree it left is checked
    // below, so a walk that stopped early shows as a wrong tree, and only a
    // discovery that hangs as one that did not end.
    if (!PumpUntil([&] { return !main.GetView().IsDiscoveryRunning(); }, 120000))
    {
        // A discovery that hangs would hang the window's destructor too:
        // show how far it came, which thread is stuck or spins, and end here.
        std::string got;
        HTREEITEM r = (HTREEITEM)SendMessageA(hTree, TVM_GETNEXTITEM, TVGN_ROOT, 0);
        if (r)
        {
            TreeItem t = ReadItem(hTree, r);
            for (const TreeItem& c : t.children)
            {
                got += " [" + c.text;
                for (const TreeItem& k : c.children) got += " / " + k.text;
                got += "]";
            }
        }
        ADD_FAILURE() << "discovery did not end; the tree holds:" << got << "\n" << bench::ThreadReport();
        fflush(stdout);
        TerminateProcess(GetCurrentProcess(), 3);
    }
    HTREEITEM hRoot = (HTREEITEM)SendMessageA(hTree, TVM_GETNEXTITEM, TVGN_ROOT, 0);
    ASSERT_NE(hRoot, nullptr);
    // Its last step expands the root.
    EXPECT_TRUE(SendMessageA(hTree, TVM_GETITEMSTATE, (WPARAM)hRoot, TVIS_EXPANDED) & TVIS_EXPANDED);

    for (const std::string& f : unloadable) EXPECT_TRUE(bench::AnyLineHas(debug.Lines(), f)) << f;

    TreeItem root = ReadItem(hTree, (HTREEITEM)SendMessageA(hTree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    EXPECT_EQ(root.text, "Testery");
    std::vector<std::pair<std::string, unsigned short>> top;
    for (const TreeItem& t : root.children) top.emplace_back(t.text, t.data);
    // Sorted; the library without description and the one two levels deep
    // are not listed; the fixture's item names the library and the port.
    std::vector<std::pair<std::string, unsigned short>> want = {
        {"ProbeRig.test", kProbeID}, {"ProbeRig.test [COM5]", kProbeID}, {"ProbeV1.test", kProbeV1ID}};
    // The terminal tester's items sort first.
    want.insert(want.begin(), {{"PanelRig.test", kPanelID}, {"PanelRig.test [COM4]", kPanelID}});
    const size_t probeAt = 2;
    EXPECT_EQ(top, want);
    ASSERT_EQ(root.children.size(), want.size());
    std::vector<std::string> kits;
    for (const TreeItem& t : root.children[probeAt].children) kits.push_back(t.text);
    // ProbeKitA and B go under the first item of their tester; ProbeNullKit,
    // whose tester is not listed, gets no item.
    EXPECT_EQ(kits, (std::vector<std::string>{"ProbeKitA.test", "ProbeKitB.test"}));
    EXPECT_TRUE(root.children[probeAt + 1].children.empty());
    // PanelRig exports the test-library ID but hands out no object: it still
    // gets its item under its own tester, beside its test library.
    std::vector<std::string> terminalKits;
    for (const TreeItem& t : root.children[0].children) terminalKits.push_back(t.text);
    EXPECT_EQ(terminalKits, (std::vector<std::string>{"PanelRig.test", "Pryme11Kit.test"}));
    ASSERT_TRUE(data.GetSettings()->ReadKey(std::to_string(kPanelID).c_str(), "PORT_NAME"));
    EXPECT_STREQ(data.GetSettings()->GetValue(), "COM4");

    // "version.ini": each fixture's port in the section of its type.
    ASSERT_TRUE(data.GetSettings()->ReadKey(std::to_string(kProbeID).c_str(), "PORT_NAME"));
    EXPECT_STREQ(data.GetSettings()->GetValue(), "COM5");
    EXPECT_EQ(LastWrite(testerIni), testerIniBefore);
    EXPECT_EQ(std::string(data.GetSettings()->GetFileName()), SettingsFolder() + "\\version.ini");

    std::string calls = start + "\\standin-calls.txt";
    int selections = 0;
    auto select = [&](const std::string& text) {
        HTREEITEM h = FindItem(hTree, (HTREEITEM)SendMessageA(hTree, TVM_GETNEXTITEM, TVGN_ROOT, 0), text);
        EXPECT_NE(h, nullptr) << text;
        SendMessageA(hTree, TVM_SELECTITEM, TVGN_CARET, (LPARAM)h);
        ++selections;
        return ReadRows(hList);
    };

    auto rows = select("ProbeV1.test");
    EXPECT_EQ(Value(rows, "ID testeru"), std::to_string(kProbeV1ID));
    EXPECT_EQ(Value(rows, "Verze"), "1");  // listed whatever version it reports
    EXPECT_EQ(Value(rows, "Spojení"), "ProbeV1.test");
    EXPECT_EQ(Value(rows, "Název testu"), "(none)");

    rows = select("ProbeRig.test [COM5]");
    EXPECT_EQ(Value(rows, "Verze"), "7");
    EXPECT_EQ(Value(rows, "Spojení"), "ProbeRig.test");  // the first record of that ID
    EXPECT_EQ(std::string(25, '-'), rows.at(0).first);

    rows = select("ProbeKitA.test");
    EXPECT_EQ(Value(rows, "Název testu"), "ProbeKitA.test");
    EXPECT_EQ(Value(rows, "Název knihovny"), "PROBE-A");
    EXPECT_EQ(Value(rows, "Podporované testy"), "PROBE-A");
    EXPECT_EQ(Value(rows, "Popis knihovny"), "knihovna sondy PROBE-A");
    bool nextProduct = false;
    for (size_t i = 0; i + 1 < rows.size(); ++i)
        if (rows[i].first == "Podporované testy")
            nextProduct = rows[i + 1] == std::make_pair(std::string(), std::string("PROBE-AB"));
    EXPECT_TRUE(nextProduct);
    // The value column fits its widest text.
    EXPECT_GE(SendMessageA(hList, LVM_GETCOLUMNWIDTH, 1, 0),
              SendMessageA(hList, LVM_GETSTRINGWIDTHA, 0, (LPARAM) "knihovna sondy PROBE-A") + 10);

    rows = select("Pryme11Kit.test");
    EXPECT_EQ(Value(rows, "ID testeru"), "21072");
    EXPECT_EQ(Value(rows, "Název testu"), "Pryme11Kit.test");
    EXPECT_NE(Value(rows, "Podporované testy"), "(none)");

    rows = select("ProbeRig.test");  // a tester library: no library part
    EXPECT_EQ(Value(rows, "Verze"), "7");
    EXPECT_EQ(Value(rows, "Název testu"), "(none)");

    rows = select("Testery");  // no record with the ID 0
    EXPECT_TRUE(rows.empty());

    // Every selection started Quillan once, by full path, with the switch,
    // in the start folder.
    ASSERT_TRUE(PumpUntil([&] { return CountLines(ReadFile(calls)) >= selections; }, 30000));
    PumpFor(300);
    std::string recorded = ReadFile(calls);
    EXPECT_EQ(CountLines(recorded), selections) << recorded;
    EXPECT_NE(recorded.find("_Tester_Version_ | " + start), std::string::npos) << recorded;

    // Closing stores the window position.
    SendMessageA(hMain, WM_CLOSE, 0, 0);
    ASSERT_TRUE(data.GetSettings()->ReadKey("POSITION", "RIGHT"));
    EXPECT_STRNE(data.GetSettings()->GetValue(), "");
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
    {}  // the quit message of the window

    SetCurrentDirectoryA(ExeFolder().c_str());
    data.GetLibraries().FreeAll();
}
