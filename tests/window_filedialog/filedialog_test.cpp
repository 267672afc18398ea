// The file dialog: the real common dialog of the system, driven by the
// operator robot, with the push-button skin on as in the programs.
#include <gtest/gtest.h>

#include <string>

#include "tests/robot/robot_client.h"
#include "tests/window_support/testapp.h"
#include "window/filedialog/myfiledialog.h"

namespace {

CTestApplication g_App;

class COwner : public CMyWindow
{
public:
    COwner() : CMyWindow("_File_Dialog_Test_Owner_") {}
    int OnDestroy() override { return 0; }
};

struct FileDialogTest : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_EQ(g_App.ControlSubclass(::GetModuleHandleA(nullptr)), 1);
        RECT rc = {40, 40, 440, 340};
        ASSERT_EQ(owner.Create("File dialog owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr, 0, 0, 0, &rc), 1);
        char temp[MAX_PATH];
        ::GetTempPathA(MAX_PATH, temp);
        dir = std::string(temp) + "filedialog" + std::to_string(::GetCurrentProcessId()) + "_" +
              std::to_string(::GetTickCount());
        ::CreateDirectoryA(dir.c_str(), nullptr);
    }
    void TearDown() override
    {
        ::DeleteFileA(Path("existing.txt").c_str());
        ::DeleteFileA(Path("new.txt").c_str());
        ::RemoveDirectoryA(dir.c_str());
        owner.DestroyWindow();
        g_App.ControlUnsubclass(::GetModuleHandleA(nullptr));
    }
    std::string Path(const char* name) const { return dir + "\\" + name; }
    void MakeFile(const char* name)
    {
        HANDLE f = ::CreateFileA(Path(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(f, INVALID_HANDLE_VALUE);
        DWORD put = 0;
        ::WriteFile(f, "x", 1, &put, nullptr);
        ::CloseHandle(f);
    }
    int Run(CMyFileDialog& dialog, const std::vector<std::string>& script, std::string* output = nullptr)
    {
        RobotRun robot;
        if (!robot.Start(script)) return -1000;
        int result = dialog.Show(-1);
        int code = robot.Wait();
        EXPECT_EQ(code, 0) << robot.Output();
        if (output) *output = robot.Output();
        return result;
    }
    COwner owner;
    std::string dir;
};

const char* kSaveTitle = "Uložit soubor";
const char* kOpenTitle = "Otevřít soubor";

std::string Wait(const char* title) { return std::string("wait dialog \"") + title + "\""; }

TEST_F(FileDialogTest, RecordForSaveAndOpen)
{
    CMyFileDialog save(owner.GetSafeHandle(), 1, -1, nullptr);
    EXPECT_EQ(save.m_OpenFileName.lStructSize, 88u);
    EXPECT_EQ(save.m_OpenFileName.Flags & OFN_FILEMUSTEXIST, 0u);  // a new name must be accepted
    EXPECT_NE(save.m_OpenFileName.Flags & OFN_OVERWRITEPROMPT, 0u);
    EXPECT_STREQ(save.m_OpenFileName.lpstrTitle, kSaveTitle);
    EXPECT_EQ(save.m_OpenFileName.nMaxFile, 521u);

    CMyFileDialog open(owner.GetSafeHandle(), 0, -1, nullptr);
    EXPECT_EQ(open.m_OpenFileName.Flags, 0x881804u);
    EXPECT_STREQ(open.m_OpenFileName.lpstrTitle, kOpenTitle);
    EXPECT_EQ(open.ShowModelessDialog(SW_SHOW), -5);
    EXPECT_EQ(open.Show(SW_SHOW), -5);
    EXPECT_EQ(open.ShowModalDialogFromInstance(nullptr), -5);

    CMyFileDialog withTemplate(owner.GetSafeHandle(), 0, 300, nullptr);
    EXPECT_NE(withTemplate.m_OpenFileName.Flags & OFN_ENABLETEMPLATE, 0u);
}

TEST_F(FileDialogTest, WithoutOwnerNothingIsShown)
{
    CMyFileDialog dialog(nullptr, 0, -1, nullptr);
    EXPECT_EQ(dialog.Show(-1), -2);
}

TEST_F(FileDialogTest, CancelGivesMinusFiveAndAnEmptyName)
{
    CMyFileDialog dialog(owner.GetSafeHandle(), 1, -1, nullptr);
    dialog.SetFileName("offered.txt");
    EXPECT_EQ(Run(dialog, {Wait(kSaveTitle), "click 2"}), -5);
    EXPECT_STREQ(dialog.m_szFileName, "");
}

TEST_F(FileDialogTest, SavingUnderANewName)
{
    CMyFileDialog dialog(owner.GetSafeHandle(), 1, -1, nullptr);
    dialog.SetFilter("Text (*.txt)\0*.txt\0All\0*.*\0", 1);
    std::string path = Path("new.txt");
    EXPECT_EQ(Run(dialog, {Wait(kSaveTitle), "filename \"" + path + "\"", "wait-gone"}), 1);
    EXPECT_STREQ(dialog.m_szFileName, path.c_str());
}

TEST_F(FileDialogTest, AnExistingNameAsksBeforeOverwriting)
{
    MakeFile("existing.txt");
    std::string path = Path("existing.txt");
    {
        CMyFileDialog dialog(owner.GetSafeHandle(), 1, -1, nullptr);
        std::string output;
        EXPECT_EQ(Run(dialog, {Wait(kSaveTitle), "filename \"" + path + "\"", "answer yes", "wait-gone"}, &output), 1);
        EXPECT_STREQ(dialog.m_szFileName, path.c_str());
        EXPECT_NE(output.find("message box"), std::string::npos) << output;
    }
    {
        // Refusing the overwrite keeps the dialog open.
        CMyFileDialog dialog(owner.GetSafeHandle(), 1, -1, nullptr);
        EXPECT_EQ(
            Run(dialog, {Wait(kSaveTitle), "filename \"" + path + "\"", "answer no", Wait(kSaveTitle), "click 2"}), -5);
    }
}

TEST_F(FileDialogTest, OpeningAFile)
{
    MakeFile("existing.txt");
    CMyFileDialog dialog(owner.GetSafeHandle(), 0, -1, nullptr);
    dialog.SetWindowName("Choose a dump");
    std::string path = Path("existing.txt");
    EXPECT_EQ(Run(dialog, {"wait dialog \"Choose a dump\"", "filename \"" + path + "\"", "wait-gone"}), 1);
    EXPECT_STREQ(dialog.m_szFileName, path.c_str());

    // A missing file cannot be opened: the dialog says so and stays.
    CMyFileDialog missing(owner.GetSafeHandle(), 0, -1, nullptr);
    EXPECT_EQ(Run(missing, {Wait(kOpenTitle), "filename \"" + Path("missing.txt") + "\"", "answer ok", Wait(kOpenTitle),
                            "click 2"}),
              -5);
}

}  // namespace
