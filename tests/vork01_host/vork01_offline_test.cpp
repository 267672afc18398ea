// Vork01Kit's offline editor through the test host: ".vork" files saved,
// loaded and refused with the robot answering the file dialogs and boxes.
// The editor never talks to the module; its fields carry the online
// dialog's ids once it is open.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "testers/vork/vork01kit/vork01kit.h"
#include "tests/vork01_host/vork01_fixture.h"
#include "tests/vork_host/vork_session.h"

namespace {

using vorktest::Line;
using vorktest::ReadBytes;
using vorktest::TempPath;
using vorktest::WriteBytes;

const unsigned char INFO = 0x70;
const char kEditor[] = "wait dialog \"Offline VORK-01 configuration*\"";
const char kBack[] = "use dialog \"Offline VORK-01 configuration*\"";  // after a file dialog
const char kSaveDialog[] = "wait dialog \"Ulo*\"";
const char kOpenDialog[] = "wait dialog \"Otev*\"";
const char kSaved[] = "answer ok \"Soubor byl úspěšně uložen.\"";
const char kNotLoaded[] = "answer ok \"Soubor se nepodařilo načíst!\"";

const char kDefaults[] =
    "%00000A0400\r%00W0000\r%00R0+0000.+4095.\r%00R1+0000.+4095.\r%00R2+0000.+4095.\r%00R3+0000.+4095.\r!";
// A module's script as VorkRig downloads it ("!" and CR): address 5, its
// further initialisation and its after-watchdog state.
const char kDownloaded[] =
    "%00050A0600\r%05W03E8\r%05R0+0000.+4095.\r%05R1+0000.+4095.\r%05R2+0000.+4095.\r"
    "%05R3+0000.+4095.\r$05W0A\r$05E\r$05X\r!\r";

std::string Saving(const std::string& path) { return "filename \"" + path + "\""; }

}  // namespace

// Its own session: the library freshly loaded holds no script yet.
class Vork01Offline : public Vork01Bench
{
protected:
    int Run(const std::vector<std::string>& script) { return Vork01Bench::Run(VORK_TEST_OFFLINE, script); }
    std::string Path(const char* pName)
    {
        const std::string p = TempPath(pName);
        DeleteFileA(p.c_str());
        m_aFiles.push_back(p);
        return p;
    }
    void TearDown() override
    {
        for (const std::string& p : m_aFiles) DeleteFileA(p.c_str());
    }
    std::vector<std::string> m_aFiles;
};

// The defaults saved; a downloaded file loaded (its further records kept)
// and saved; that file loaded and saved again unchanged, byte for byte.
// Files that are no whole script change nothing; a configuration that
// does not compose never reaches the file dialog.  Nothing goes to the
// module, Cancel included.
TEST_F(Vork01Offline, FilesSavedLoadedAndRefused)
{
    const std::string defaults = Path("vork01-defaults.vork"), downloaded = Path("vork01-downloaded.vork"),
                      first = Path("vork01-first.vork"), tooLong = Path("vork01-long.vork"),
                      cut = Path("vork01-cut.vork"), garbage = Path("vork01-garbage.vork"),
                      third = Path("vork01-third.vork");
    ASSERT_TRUE(WriteBytes(downloaded, kDownloaded));
    std::string longer = kDownloaded;
    longer.insert(longer.find("$05E"), std::string("^") + std::string(200, 'x') + "\r");
    ASSERT_TRUE(WriteBytes(tooLong, longer));
    ASSERT_TRUE(WriteBytes(cut, std::string(kDownloaded).substr(0, 40)));
    ASSERT_TRUE(WriteBytes(garbage, "PK\x03\x04 not a script\r!"));
    std::string init;  // 23 further records: the script would be too long
    for (int i = 0; i < 23; ++i) init += "$05W0A<CR>";

    EXPECT_EQ(VORK_DONE, Run({kEditor,
                              "expect 32779 0",
                              "expect 32785 \"%00R0+0000.+4095.<CR>*\"",
                              "click 32809",
                              kSaveDialog,
                              Saving(defaults),
                              kSaved,
                              kBack,
                              "click 32808",
                              kOpenDialog,
                              Saving(downloaded),
                              kBack,
                              "expect 32779 5",
                              "expect 32777 1000",
                              "expect 32785 \"%05R0+0000.+4095.<CR>*\"",
                              "expect 32783 $05W0A<CR>",
                              "expect 32781 $05X<CR>",
                              "click 32809",
                              kSaveDialog,
                              Saving(first),
                              kSaved,
                              kBack,
                              "click 32808",
                              kOpenDialog,
                              Saving(first),
                              kBack,
                              "click 32809",
                              kSaveDialog,
                              Saving(third),
                              kSaved,
                              kBack,
                              "click 32808",
                              kOpenDialog,
                              Saving(tooLong),
                              kNotLoaded,
                              kBack,
                              "click 32808",
                              kOpenDialog,
                              Saving(cut),
                              kNotLoaded,
                              kBack,
                              "click 32808",
                              kOpenDialog,
                              Saving(garbage),
                              kNotLoaded,
                              kBack,
                              "expect 32779 5",
                              "expect 32783 $05W0A<CR>",
                              "settext 32783 \"" + init + "\"",
                              "click 32809",
                              "answer ok \"Konfigurace je celkově příliš dlouhá!*\"",
                              "expect 32779 5",
                              "click 2",
                              "wait-gone"}));
    EXPECT_EQ(kDefaults, ReadBytes(defaults));
    const std::string saved = std::string(kDownloaded).substr(0, sizeof kDownloaded - 2);
    EXPECT_EQ(saved, ReadBytes(first)) << "the download's records, \"!\" without CR";
    EXPECT_EQ(saved, ReadBytes(third)) << "loaded and saved unchanged";
    EXPECT_EQ("", Received());
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "Offline module VORK-01 configuration", ""),
                                        Line(INFO, "", "user break")}),
              Lines());

    // The last save is the held script the editor opens with next.
    s_pBench->Window().m_aLines.clear();
    EXPECT_EQ(VORK_DONE, Run({kEditor, "expect 32779 5", "expect 32781 $05X<CR>", "close", "wait-gone"}));
    EXPECT_EQ("", Received());
}

// A file VorkRig downloaded from a module that holds a record the model
// does not know opens: the record stands in the other initialisation, the
// fields show the rest, and the check of a save finds it.  A save into a
// file that cannot be created (held open by another) says so.
TEST_F(Vork01Offline, DownloadedFileWithAnUnknownRecordOpens)
{
    const std::string downloaded = Path("vork01-unknown.vork"), locked = Path("vork01-locked.vork");
    ASSERT_TRUE(WriteBytes(locked, "^kept\r!"));
    const std::string script = "%00050A0600\r%05W03E8\r%05R0+0000.+4095.\r%05R1-010.0+010.0\r%05R2+0000.+4095.\r"
                               "%05R3+0000.+4095.\r$05Q\r$05E\r$05X\r";
    Script(script);
    EXPECT_EQ(VORK_DONE, Vork01Bench::Run(VORK_TEST_DOWNLOAD, {vorktest::kStartDialog, "wait-gone", kSaveDialog,
                                                               Saving(downloaded)}));
    ASSERT_EQ(script + "!\r", ReadBytes(downloaded));

    s_pBench->Window().m_aLines.clear();
    HANDLE hold = CreateFileA(locked.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, hold);
    EXPECT_EQ(VORK_DONE, Run({kEditor,
                              "click 32808",
                              kOpenDialog,
                              Saving(downloaded),
                              kBack,
                              "expect 32779 5",
                              "expect 32777 1000",
                              "expect 32785 \"%05R0+0000.+4095.<CR>%05R1-010.0+010.0<CR>*\"",
                              "expect 32783 $05Q<CR>",
                              "expect 32781 $05X<CR>",
                              "click 32809",
                              "answer ok \"Dodatečná inicializace obsahuje chyby.*\"",
                              "wait dialog \"Manual command entry\"",
                              "click 2",
                              "wait-gone",
                              kBack,
                              "settext 32783 \"\"",
                              "click 32809",
                              kSaveDialog,
                              Saving(locked),
                              "answer yes \"*\"",
                              "answer ok \"Soubor se nepodařilo vytvořit!\"",
                              kBack,
                              "expect 32779 5",
                              "click 2",
                              "wait-gone"}));
    CloseHandle(hold);
    EXPECT_EQ("^kept\r!", ReadBytes(locked));
    EXPECT_EQ((std::vector<std::string>{Line(INFO, "Offline module VORK-01 configuration", ""),
                                        Line(INFO, "", "user break")}),
              Lines());
}
