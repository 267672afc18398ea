// Velto01Kit with KaproRig, loaded as Quillan loads them (the test host),
// against the simulated VELTO-01 unit on COM8, with the operator robot
// answering the dialogs and the host's table as the product database: the
// RS-422 transfer, the BIOS download, the serial number with its card
// numbers and store results, the deformation test and the full test.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "tests/host/pluginhost.h"
#include "tests/kapro_host/kapro_wire.h"
#include "tests/kapro_host/kit_fixture.h"
#include "tests/robot/robot_client.h"
#include "tests/support/msgbox.h"
#include "tests/support/simclient.h"
#include "window/inifile/myinifile.h"

using namespace kapro_test;

namespace {

const unsigned char ERR = 0x71, OK = 0x72;
const char kPassed[] = "test has been succesfully finished";
const char kBios[] = "wait dialog \"BIOS downloading\"";
const char kSerial[] = "wait dialog \"Information about product\"";
const char kDeform[] = "wait dialog \"Deformation test\"";
const char kPicture[] = "wait dialog \"Zapojení přepínače\"";

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The serial-number dialog up to a pressed OK: number, type, card number,
// each confirmed with Enter.
std::vector<std::string> SerialEntered(const std::string& number, const std::string& type, const std::string& card)
{
    return {kSerial,
            "expect 32873 \"4469\"",
            "settext 32874 \"" + number + "\"",
            "key 32874 enter",
            "expect-enabled 32871",
            "select 32871 \"" + type + "\"",
            "key 32871 enter",
            "expect-enabled 32876",
            "settext 32876 \"" + card + "\"",
            "key 32876 enter",
            "expect-enabled 32877",
            "click 32877"};
}

}  // namespace

TEST(Velto01Library, IdentificationAndTexts)
{
    CHostPlugin rig, kit;
    ASSERT_EQ(1, rig.Load((BinDir() + "kapro\\KaproRig.test").c_str()));
    ASSERT_EQ(1, kit.Load((BinDir() + "kapro\\Velto01Kit.test").c_str()));
    EXPECT_EQ(20555, kit.GetTestInstanceID());
    CTest* p = kit.GetTestInstance();
    ASSERT_NE(nullptr, p);
    EXPECT_STREQ("VELTO-01", p->GetModuleName());
    EXPECT_EQ(1, p->IsSupportedTest("VELTO-01"));
    EXPECT_EQ(1, p->IsSupportedTest("unknown"));
    EXPECT_EQ(0, p->IsSupportedTest("velto-01"));
    EXPECT_STREQ("knihovna ur\xE8\x65n\xE1 pro test procesorov\xFD\x63h desek VELTO-01", p->GetExtendedInfo(0));
    const struct
    {
        const char* got;
        const char* want;
    } texts[] = {
        {p->GetMessageA(42), "Port inicialization error (%d)"},
        {p->GetMessageA(124), "Serial number setting"},
        {p->GetMessageA(100), "test has been succesfully finished"},  // KaproRig's
        {p->GetDialogName(2066), "Information about product"},
        {p->GetDialogControlName(2064, 32824), "Test supposes connection COM1 and COM2 loopback"},
        {p->GetDialogControlName(2064, 32790), "Baud rate 9600Bd - COM1 -> COM2:"},
        {p->GetDialogControlName(2064, 32830), ""},
    };
    for (const auto& t : texts) EXPECT_STREQ(t.want, t.got);
    for (unsigned int test : {6u, 7u, 8u, 9u, 13u, 14u, 15u, 16u, 18u, 21u})
        EXPECT_EQ(0, p->Test(test, nullptr, 0, nullptr)) << test;
    kit.Free();
    rig.Free();
}

const KitFixtureSpec kVelto01 = {"Velto01Kit.test", "VELTO-01", "velto01"};

class Velto01Plugins : public KitFixture<kVelto01>
{
protected:
    static void SetUpTestSuite()
    {
        KitFixture::SetUpTestSuite();
        SetImages("folvane2.s24", "bios.s24", "drumvel.s24");
    }

    static void SetImages(const char* pFolvane, const char* pBios, const char* pDrumvel)
    {
        Setting("FOLVANE_IMAGE", ImageDir() + pFolvane);
        Setting("BIOS_IMAGE", ImageDir() + pBios);
        Setting("DRUMVEL_IMAGE", ImageDir() + pDrumvel);
    }

    // The unit fresh, and the product database's table: two types of the
    // board and one of another product; a store answers 101.
    void SetUp() override
    {
        KitFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        s_pWindow->m_Db = CProductDb();
        for (const char* l : {"type VELTO-01.4-4469", "type VELTO-01.2-4469", "type KAPRO-03", "store 101"})
            ASSERT_EQ(1, s_pWindow->m_Db.AddLine(l)) << l;
    }

    // The product-database requests of the last run, without the type list.
    std::vector<std::string> Requests() const
    {
        std::vector<std::string> out;
        for (const HostRequest& r : s_pWindow->m_aRequests)
            if (r.nID == 32760 || r.nID == 32759)
                out.push_back(std::string(r.nID == 32760 ? "find " : "store ") + r.sSummary);
        return out;
    }
};

TEST_F(Velto01Plugins, Transfer422)
{
    EXPECT_EQ(1, Run(5, {"wait dialog \"Data transfer COM1 <-> COM2 (RS-422)\"",
                         "expect 32824 \"Test supposes connection COM1 and COM2 loopback\"", "expect-enabled 32822",
                         "expect-enabled 32821", "expect 32819 \"OK\"", "click 32822"}));
    EXPECT_EQ(DialogLines("Data transfer test (RS-422)", OK, kPassed), Got());
}

TEST_F(Velto01Plugins, BIOS)
{
    EXPECT_EQ(1, Run(22, {kBios, "timeout 60000", "expect-enabled 32865", "expect 32852 \"OK\"", "expect 32856 \"OK\"",
                          "expect 32859 \"OK\"", "expect 32863 \"board=VELTO-01 *sn=01100512 \"", "click 32865"}));
    EXPECT_EQ(DialogLines("BIOS downloading", OK, kPassed), Got());
    EXPECT_EQ("ok program=bios copies=1", s_pUnit->Command("program?"));
    const Bytes wire = s_pUnit->Received();
    EXPECT_TRUE(Holds(wire, Cat({Frame("G:700000\n"), Frame("I000000"), Frame("G00FF0000,008F0000,00010000:FF0038"),
                                 Frame("Y7E9000<010000,FF0000"), Frame("SUD")})));
    EXPECT_TRUE(Holds(wire, Frame("G:7E8000\n")));

    // The copies differ: the run stops after the check, OK gives 7.
    struct Case
    {
        const char* unit;
        const char* row;
        const char* value;
        int result;
    } cases[] = {
        {"bios differ", "32856", "Chyba: kopie BIOSu nejsou identické", 7},
        {"silent SUD", "32852", "Chyba SUD (-*)", 7},
    };
    for (const Case& c : cases)
    {
        SetUp();
        Unit({c.unit});
        EXPECT_EQ(c.result, Run(22, {kBios, "timeout 60000", "expect-enabled 32865",
                                     std::string("expect ") + c.row + " \"" + c.value + "\"", "click 32865"}))
            << c.unit;
    }

    // A final identification without "sn=" still passes (the start dialog's
    // identification needs it: it goes once the dialog is there).
    SetUp();
    std::thread drop([] {
        bench::SimControl c;
        if (!c.Open(kPort)) return;
        bench::WaitFor([] { return FindWindowA("#32770", "BIOS downloading") != nullptr; }, 30000);
        c.Ok("ident drop sn");
    });
    EXPECT_EQ(1, Run(22, {kBios, "timeout 60000", "expect-enabled 32865", "expect 32863 \"board=VELTO-01 *rev=1 \"",
                          "click 32865"}));
    drop.join();

    // A broken image: nothing goes to the unit, "SUD" included.
    SetUp();
    SetImages("folvane2.s24", "noend.s24", "drumvel.s24");
    EXPECT_EQ(7, Run(22, {kBios, "expect-enabled 32865", "expect 32859 \"Chyba BIOSu (-10)\"", "click 32865"}));
    EXPECT_FALSE(Holds(s_pUnit->Received(), Frame("SUD")));
    SetImages("folvane2.s24", "bios.s24", "drumvel.s24");
}

TEST_F(Velto01Plugins, SerialNumber)
{
    // A new serial number, stored: the unit gets its eight character codes.
    EXPECT_EQ(1, Run(23, Join(SerialEntered("0123", "VELTO-01.4-4469", "1234X0042"),
                              {"answer ok \"Záznam byl úspěšně uložen do databáze.\""})));
    EXPECT_EQ(DialogLines("Serial number setting", OK, kPassed), Got());
    EXPECT_EQ((std::vector<std::string>{"find serial 44690123", "store serial 44690123"}), Requests());
    EXPECT_TRUE(Holds(s_pUnit->Received(), Cat({Frame("W700000<3434363930313233\n"),
                                                Frame("G00700000,00000008,00FFFE17:FF0014")})));

    // 44690000: only the placeholder, no request; the dialog stays.
    SetUp();
    EXPECT_EQ(2, Run(23, {kSerial, "settext 32874 \"0000\"", "key 32874 enter",
                          "answer ok \"Opravdu chceš do VELTO-01 nahrát výrobní číslo 4469TPOD?\"", "click 2"}));
    EXPECT_TRUE(Requests().empty());
    EXPECT_TRUE(Holds(s_pUnit->Received(), Frame("W700000<3434363954504F44\n")));

    // Card numbers: fewer than 5 characters are ignored without a box; two
    // letters, a letter with 0 or with 10000 are refused.
    SetUp();
    std::vector<std::string> s = {kSerial, "settext 32874 \"0124\"", "key 32874 enter", "expect-enabled 32871",
                                  "select 32871 \"VELTO-01.2-4469\"", "key 32871 enter", "expect-enabled 32876",
                                  "settext 32876 \"1X42\"", "key 32876 enter", "pause 300", "expect-disabled 32877"};
    for (const char* card : {"12AB42", "1234X0", "1X10000"})
        s = Join(s, {std::string("settext 32876 \"") + card + "\"", "key 32876 enter",
                     "answer ok \"Špatné číslo karty*\"", "expect-disabled 32877"});
    s = Join(s, {"settext 32876 \"1X9999\"", "key 32876 enter", "expect-enabled 32877", "click 2"});
    EXPECT_EQ(2, Run(23, s));
    // The number after the letter is read whole: more than six digits of a
    // value within 1..9999 pass, of 10000 are refused.
    SetUp();
    s = {kSerial, "settext 32874 \"0124\"", "key 32874 enter", "select 32871 \"VELTO-01.2-4469\"",
         "key 32871 enter", "settext 32876 \"1X0000010000\"", "key 32876 enter", "answer ok \"Špatné číslo karty*\"",
         "expect-disabled 32877", "settext 32876 \"1X0000009999\"", "key 32876 enter", "expect-enabled 32877",
         "click 2"};
    EXPECT_EQ(2, Run(23, s));

    // Enter in the number field asks only for the number's four digits:
    // the prefix as it stands goes with it.
    SetUp();
    EXPECT_EQ(2, Run(23, {kSerial, "settext 32873 \"446\"", "settext 32874 \"0128\"", "key 32874 enter",
                          "expect-enabled 32871", "click 2"}));
    EXPECT_EQ((std::vector<std::string>{"find serial 4460128"}), Requests());

    // A database whose type list never ends: the list is read up to its
    // bound, the dialog opens with what came.
    SetUp();
    ASSERT_EQ(1, s_pWindow->m_Db.AddLine("types endless"));
    EXPECT_EQ(2, Run(23, {kSerial, "expect-item 32871 \"VELTO-01.4-4469\"", "click 2"}));
    size_t asked = 0;
    for (const HostRequest& r : s_pWindow->m_aRequests) asked += r.nID == 32769 || r.nID == 32768;
    EXPECT_EQ(1000u, asked);

    // The store results: each box, the dialog stays for a correction (then
    // Storno); 1 with No ends with 1 and writes nothing.
    struct Case
    {
        const char* store;
        const char* box;
    } cases[] = {
        {"store -1", "Výrobní číslo a číslo karty neodpovídají!"},
        {"store -2", "Typ k výrobnímu číslu není znám!"},
        {"store -3", "Tomuto výrobnímu číslu odpovídá jiný typ!"},
        {"store -101", "Nepodařilo se uložit záznam o výrobku!"},
        {"store -102", "Nepodařilo se uložit záznam o typu výrobku!"},
        {"store 7", "Záznam se nepodařilo uložit do databáze!"},
    };
    for (const Case& c : cases)
    {
        SetUp();
        ASSERT_EQ(1, s_pWindow->m_Db.AddLine(c.store));
        EXPECT_EQ(2, Run(23, Join(SerialEntered("0125", "VELTO-01.4-4469", "1234X0042"),
                                  {std::string("answer ok \"") + c.box + "\"", "click 2"})))
            << c.store;
        EXPECT_FALSE(Holds(s_pUnit->Received(), Frame("G00700000,00000008,00FFFE17:FF0014"))) << c.store;
    }
    SetUp();
    ASSERT_EQ(1, s_pWindow->m_Db.AddLine("store 1"));
    EXPECT_EQ(1, Run(23, Join(SerialEntered("0126", "VELTO-01.4-4469", "1234X0042"),
                              {"answer no \"Opravdu chceš do VELTO-01 uložit výrobní číslo*\""})));
    EXPECT_FALSE(Holds(s_pUnit->Received(), Frame("G00700000,00000008,00FFFE17:FF0014")));

    // A known serial number: its type and card number from the database;
    // the write into the unit fails, and the dialog stays.
    SetUp();
    ASSERT_EQ(1, s_pWindow->m_Db.AddLine("product 44690127 5678Y0007 VELTO-01.2-4469"));
    Unit({"silent G00700000"});
    EXPECT_EQ(2, Run(23, {kSerial, "settext 32874 \"0127\"", "key 32874 enter", "expect-enabled 32877",
                          "expect 32876 \"5678Y0007\"", "expect-disabled 32871", "expect-item 32871 \"VELTO-01.2-4469\"",
                          "click 32877", "answer ok \"Záznam byl úspěšně uložen do databáze.\"", "timeout 15000",
                          "answer ok \"Zápis výrobního číslo do VELTO-01 se nezdařil (2)!\"", "click 2"}));
}

TEST_F(Velto01Plugins, Deformation)
{
    EXPECT_EQ(1, Run(24, {kDeform, "expect 32878 \"Test deformací zakládní desky VELTO-01\"", "expect-enabled 32883",
                          "expect 32880 \"OK\"", "click 32883"}));
    EXPECT_EQ(DialogLines("Deformation test", OK, "test has been finished"), Got());
    EXPECT_EQ("ok program=drumvel copies=0", s_pUnit->Command("program?"));
    SetUp();
    SetImages("folvane2.s24", "bios.s24", "noend.s24");
    EXPECT_EQ(7, Run(24, {kDeform, "expect-enabled 32883", "expect 32880 \"Chyba drumvel.s24 (-10)\"", "click 32883"}));
    SetImages("folvane2.s24", "bios.s24", "drumvel.s24");
}

namespace {

// The full test's first steps: the picture, the BIOS download, the picture.
const std::vector<std::string> kBiosSteps = {kPicture, "click 1", kBios, "timeout 60000", "expect-enabled 32865",
                                             "click 32865", kPicture, "click 1"};
const std::vector<std::string> kRamAndWatchdog = {"wait dialog \"RAM test\"", "expect-enabled 32913", "click 32913",
                                                  "wait dialog \"Watchdog test\"", "timeout 20000",
                                                  "expect-enabled 32883", "click 32883"};
const std::vector<std::string> kRtcAndDeform = {"wait dialog \"RTC test and setting\"", "expect-enabled 32894",
                                                "click 32894", kDeform, "expect-enabled 32883", "click 32883"};

}  // namespace

TEST_F(Velto01Plugins, FullTest)
{
    // A serial above 44690000 is asked with its eight digits; Yes skips the
    // serial-number dialog, the type stays empty and the RS-422 step runs.
    Unit({"ident sn 44690123"});
    std::vector<std::string> s = Join(kBiosSteps, {"answer yes \"Má deska výrobní číslo 44690123?\""});
    s = Join(Join(s, kRamAndWatchdog), {"wait dialog \"Data transfer COM1 <-> COM2 (RS-422)\"",
                                        "expect-enabled 32822", "click 32822"});
    EXPECT_EQ(1, Run(0, Join(s, kRtcAndDeform), 120000));
    Lines got = Got();
    EXPECT_EQ(Line(OK, "", "full test has been succesfully finished"), got.back());
    EXPECT_NE(got.end(), std::find(got.begin(), got.end(), Line(0x70, "Start full test for VELTO-01", "")));

    // A type without ".4" skips the RS-422 step; Back in the RTC step then
    // goes to the watchdog.  The BIOS's final identification without "sn="
    // (the unit's answer while the BIOS dialog shows) leaves the serial
    // number 0, not the last run's 44690123: no question, the dialog.
    SetUp();
    std::thread noSerial([] {
        bench::SimControl c;
        if (!c.Open(kPort)) return;
        auto bios = [] {
            return bench::FindVisibleWindow(GetCurrentProcessId(), "#32770", "BIOS downloading") != nullptr;
        };
        if (!bench::WaitFor(bios, 60000)) return;
        c.Ok("ident drop sn");
        bench::WaitFor([&] { return !bios(); }, 120000);
        c.Ok("ident default");
    });
    s = Join(kBiosSteps, SerialEntered("0200", "VELTO-01.2-4469", "1234X0042"));
    s = Join(Join(s, {"answer ok \"Záznam byl úspěšně uložen do databáze.\""}), kRamAndWatchdog);
    s = Join(s, {"wait dialog \"RTC test and setting\"", "expect-enabled 32895", "click 32895",
                 "wait dialog \"Watchdog test\"", "timeout 20000", "expect-enabled 32883", "click 32883"});
    EXPECT_EQ(1, Run(0, Join(s, kRtcAndDeform), 120000));
    noSerial.join();
    got = Got();
    EXPECT_EQ(Line(OK, "", "full test has been succesfully finished"), got.back());
    EXPECT_EQ(got.end(), std::find(got.begin(), got.end(), Line(0x70, "Data transfer test (RS-422)", "")));

    // Step 1's identification fails (the unit does not boot until the
    // operator has closed the start dialog): "přerušeno uživatelem" and the
    // picture again, then the step goes on.
    SetUp();
    std::thread operatorHand([] {
        bench::SimControl c;
        if (!c.Open(kPort)) return;
        const DWORD self = GetCurrentProcessId();
        auto picture = [self] { return bench::FindVisibleWindow(self, "#32770", "Zapojení přepínače") != nullptr; };
        auto start = [self] { return bench::FindVisibleWindow(self, "#32770", "Test initialization") != nullptr; };
        // The first picture (before the BIOS), its end, the second.
        if (!bench::WaitFor(picture, 60000) || !bench::WaitFor([&] { return !picture(); }, 60000) ||
            !bench::WaitFor(picture, 120000))
            return;
        c.Ok("autoboot off");
        bench::WaitFor(start, 60000);
        bench::WaitFor([&] { return !start(); }, 60000);
        c.Ok("autoboot 300");
    });
    s = {kPicture, "click 1", kBios, "timeout 60000", "expect-enabled 32865", "click 32865", kPicture, "pause 1500",
         "click 1", "wait dialog \"Test initialization\"", "close", "wait-gone", kPicture, "pause 1000", "click 1"};
    s = Join(s, SerialEntered("0201", "VELTO-01.2-4469", "1234X0042"));
    s = Join(Join(s, {"answer ok \"Záznam byl úspěšně uložen do databáze.\""}), kRamAndWatchdog);
    EXPECT_EQ(1, Run(0, Join(s, kRtcAndDeform), 120000));
    operatorHand.join();
    got = Got();
    EXPECT_NE(got.end(), std::find(got.begin(), got.end(), Line(ERR, "", "přerušeno uživatelem")));
    EXPECT_EQ(Line(OK, "", "full test has been succesfully finished"), got.back());

    // A BIOS download not confirmed ends the full test with 2, no verdict.
    SetUp();
    Unit({"bios differ"});
    EXPECT_EQ(2, Run(0, {kPicture, "click 1", kBios, "timeout 60000", "expect-enabled 32865", "click 32865"}));
    EXPECT_EQ(Line(ERR, "", "test error"), Got().back());

    // Closing the second picture is the way out of the identification.
    SetUp();
    EXPECT_EQ(2, Run(0, {kPicture, "click 1", kBios, "timeout 60000", "expect-enabled 32865", "click 32865", kPicture,
                         "close"}));
}
