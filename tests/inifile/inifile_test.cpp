// CMyIniFile under Wine, whose private-profile functions are the real ones:
// missing keys and empty values, long values cut to the buffer, read-only
// and locked files, and the guards before a file is set.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "window/inifile/myinifile.h"

namespace {

class IniFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char tmp[MAX_PATH];
        ASSERT_GT(GetTempPathA(MAX_PATH, tmp), 0u);
        m_dir = std::string(tmp) + "inifile_test_" + std::to_string(GetCurrentProcessId());
        CreateDirectoryA(m_dir.c_str(), nullptr);
        m_path = m_dir + "\\setting.ini";
        SetFileAttributesA(m_path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(m_path.c_str());
    }
    void TearDown() override
    {
        SetFileAttributesA(m_path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(m_path.c_str());
        RemoveDirectoryA(m_dir.c_str());
    }
    void WriteRaw(const std::string& text)
    {
        HANDLE h = CreateFileA(m_path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        DWORD n = 0;
        ASSERT_TRUE(WriteFile(h, text.data(), static_cast<DWORD>(text.size()), &n, nullptr));
        CloseHandle(h);
    }

    std::string m_dir;
    std::string m_path;
};

TEST_F(IniFile, NothingWorksBeforeAFileIsSet)
{
    CMyIniFile ini;
    EXPECT_EQ(ini.WriteKey("S", "K", "v"), 0);
    EXPECT_EQ(ini.ReadKey("S", "K"), 0);
    EXPECT_EQ(ini.GetValue(), nullptr);
    EXPECT_EQ(ini.SetFileName(nullptr), 0);
    EXPECT_EQ(ini.WriteKey("S", "K", "v"), 0);
}

TEST_F(IniFile, SetFileNameCreatesMissingFile)
{
    CMyIniFile ini;
    ASSERT_EQ(ini.SetFileName(m_path.c_str()), 1);
    EXPECT_NE(GetFileAttributesA(m_path.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_STREQ(ini.GetFileName(), m_path.c_str());
}

TEST_F(IniFile, WriteThenReadBack)
{
    CMyIniFile ini;
    ASSERT_EQ(ini.SetFileName(m_path.c_str()), 1);
    ASSERT_EQ(ini.WriteKey("Tester", "Port", "COM3"), 1);
    ASSERT_EQ(ini.WriteKey("Tester", "Language", "Čeština"), 1);
    ASSERT_EQ(ini.ReadKey("Tester", "Port"), 1);
    EXPECT_STREQ(ini.GetValue(), "COM3");
    ASSERT_EQ(ini.ReadKey("Tester", "Language"), 1);
    EXPECT_STREQ(ini.GetValue(), "Čeština");
    // A second object on the same file sees the same values.
    CMyIniFile other;
    ASSERT_EQ(other.SetFileName(m_path.c_str()), 1);
    ASSERT_EQ(other.ReadKey("tester", "port"), 1);  // the system ignores letter case
    EXPECT_STREQ(other.GetValue(), "COM3");
}

TEST_F(IniFile, MissingKeyAndEmptyValueBothGiveNothing)
{
    WriteRaw("[S]\r\nEmpty=\r\nFull=x\r\n");
    CMyIniFile ini;
    ASSERT_EQ(ini.SetFileName(m_path.c_str()), 1);
    ASSERT_EQ(ini.ReadKey("S", "Full"), 1);
    EXPECT_STREQ(ini.GetValue(), "x");
    struct
    {
        const char* section;
        const char* key;
    } cases[] = {
        {"S", "Empty"}, {"S", "Missing"}, {"Nowhere", "Full"}, {"S", nullptr}, {nullptr, "Full"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(ini.ReadKey(c.section, c.key), 0) << (c.key ? c.key : "(null)");
        EXPECT_EQ(ini.GetValue(), nullptr);
    }
}

TEST_F(IniFile, LongValueIsCutToTheBuffer)
{
    std::string value(3000, 'a');
    for (size_t i = 0; i < value.size(); ++i) value[i] = static_cast<char>('a' + i % 26);
    WriteRaw("[S]\r\nLong=" + value + "\r\n");
    CMyIniFile ini;
    ASSERT_EQ(ini.SetFileName(m_path.c_str()), 1);
    ASSERT_EQ(ini.ReadKey("S", "Long"), 1);
    // The buffer holds 2048 bytes with the terminator.
    EXPECT_EQ(std::string(ini.GetValue()), value.substr(0, 2047));
}

TEST_F(IniFile, ReadOnlyFileBecomesWritable)
{
    WriteRaw("[S]\r\nK=old\r\n");
    ASSERT_TRUE(SetFileAttributesA(m_path.c_str(), FILE_ATTRIBUTE_READONLY));
    CMyIniFile ini;
    ASSERT_EQ(ini.SetFileName(m_path.c_str()), 1);
    EXPECT_EQ(GetFileAttributesA(m_path.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
    ASSERT_EQ(ini.WriteKey("S", "K", "new"), 1);
    ASSERT_EQ(ini.ReadKey("S", "K"), 1);
    EXPECT_STREQ(ini.GetValue(), "new");
}

TEST_F(IniFile, UnusableFileLeavesObjectWithoutFile)
{
    CMyIniFile ini;
    ASSERT_EQ(ini.SetFileName(m_path.c_str()), 1);
    ASSERT_EQ(ini.WriteKey("S", "K", "v"), 1);

    // A folder that does not exist.
    std::string missing = m_dir + "\\no such folder\\setting.ini";
    EXPECT_EQ(ini.SetFileName(missing.c_str()), 0);
    EXPECT_EQ(ini.GetFileName(), nullptr);
    EXPECT_EQ(ini.ReadKey("S", "K"), 0);
    EXPECT_EQ(ini.WriteKey("S", "K", "w"), 0);

    // A file held open without sharing by somebody else.
    HANDLE h = CreateFileA(m_path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_EQ(ini.SetFileName(m_path.c_str()), 0);
    CloseHandle(h);

    // Once free again it works.
    ASSERT_EQ(ini.SetFileName(m_path.c_str()), 1);
    ASSERT_EQ(ini.ReadKey("S", "K"), 1);
    EXPECT_STREQ(ini.GetValue(), "v");
}

TEST_F(IniFile, WriteGuards)
{
    CMyIniFile ini;
    ASSERT_EQ(ini.SetFileName(m_path.c_str()), 1);
    EXPECT_EQ(ini.WriteKey(nullptr, "K", "v"), 0);
    EXPECT_EQ(ini.WriteKey("S", nullptr, "v"), 0);
    EXPECT_EQ(ini.WriteKey("S", "K", nullptr), 0);
    EXPECT_EQ(ini.ReadKey("S", "K"), 0);
}

TEST_F(IniFile, ValueTextIsNotAFormat)
{
    CMyIniFile ini;
    ASSERT_EQ(ini.SetFileName(m_path.c_str()), 1);
    ASSERT_EQ(ini.WriteKey("S", "K", "%s%n%d"), 1);
    ASSERT_EQ(ini.ReadKey("S", "K"), 1);
    EXPECT_STREQ(ini.GetValue(), "%s%n%d");
}

}  // namespace
