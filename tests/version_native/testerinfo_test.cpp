// Version's records and the rows its details pane shows.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/version/testerinfo.h"

namespace {

typedef std::vector<std::pair<std::string, std::string>> Rows;

class CCollect : public CDetailRows
{
public:
    void AddRow(const char* p, const char* v) override { rows.emplace_back(p, v); }
    Rows rows;
};

const std::string kDash(25, '-');

Rows TesterPart(const char* id, const char* version, const char* name, const char* connection)
{
    return {{kDash, ""},     {"Informace o testeru", ""}, {kDash, ""}, {"ID testeru", id}, {"Verze", version},
            {"Název", name}, {"Spojení", connection}};
}

Rows Details(CTesterInfoList& list, unsigned short id, const char* text)
{
    CCollect c;
    list.BuildDetails(id, text, c);
    return c.rows;
}

}  // namespace

TEST(TesterInfo, NoRecordWithTheIdShowsNothing)
{
    CTesterInfoList list;
    EXPECT_TRUE(Details(list, 0, "Testery").empty());
    list.AddTester(21072, 7, "PanelRig.test", "Terminal - terminal tester");
    EXPECT_TRUE(Details(list, 0, "Testery").empty());
    EXPECT_TRUE(Details(list, 21073, "PanelRig.test").empty());
}

TEST(TesterInfo, TesterPartForATesterItem)
{
    CTesterInfoList list;
    list.AddTester(21072, 1, "PanelRig.test", "Terminal - terminal tester");
    EXPECT_EQ(Details(list, 21072, "PanelRig.test"),
              TesterPart("21072", "1", "Terminal - terminal tester", "PanelRig.test"));
}

TEST(TesterInfo, FirstRecordOfAnIdAnswersAndTakesTheTestLibraries)
{
    CTesterInfoList list;
    _TESTER_INFO* lib = list.AddTester(21072, 7, "PanelRig.test", "Terminal");
    _TESTER_INFO* fixture = list.AddTester(21072, 7, "PanelRig.test [COM4]", "Terminal");
    ASSERT_NE(lib, nullptr);
    ASSERT_NE(fixture, nullptr);
    EXPECT_EQ(list.FindTester(21072), lib);
    EXPECT_EQ(list.GetTesterCount(), 2);
    // Selecting the fixture's item shows the tester part of the first record.
    EXPECT_EQ(Details(list, 21072, "PanelRig.test [COM4]"), TesterPart("21072", "7", "Terminal", "PanelRig.test"));
}

TEST(TesterInfo, LibraryPartWithSupportedProductsAndExtendedInformation)
{
    CTesterInfoList list;
    _TESTER_INFO* t = list.AddTester(20555, 7, "KaproRig.test", "KAPRO/VELTO");
    _TEST_INFO* k = CTesterInfoList::AddTestLibrary(t, "Kapro02Kit.test", "KAPRO-02");
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(CTesterInfoList::AddSupported(k, "KAPRO-02"));
    EXPECT_TRUE(CTesterInfoList::AddSupported(k, "KAPRO-02B"));
    EXPECT_TRUE(CTesterInfoList::AddExtended(k, "Autor", "dílna"));
    EXPECT_TRUE(CTesterInfoList::AddExtended(k, "Datum", "11/05"));
    CTesterInfoList::AddTestLibrary(t, "Velto01Kit.test", "VELTO-01");

    Rows want = TesterPart("20555", "7", "KAPRO/VELTO", "KaproRig.test");
    Rows lib = {{"", ""},
                {"", ""},
                {kDash, ""},
                {"Informace o knihovně", ""},
                {kDash, ""},
                {"Název testu", "Kapro02Kit.test"},
                {"Název knihovny", "KAPRO-02"},
                {"", ""},
                {"Podporované testy", "KAPRO-02"},
                {"", "KAPRO-02B"},
                {"", ""},
                {"", ""},
                {kDash, ""},
                {"Dodatečné informace", ""},
                {kDash, ""},
                {"Autor", "dílna"},
                {"Datum", "11/05"}};
    want.insert(want.end(), lib.begin(), lib.end());
    EXPECT_EQ(Details(list, 20555, "Kapro02Kit.test"), want);

    // A library without products and extended information: its part ends
    // with the empty row after the module name.
    Rows velto = TesterPart("20555", "7", "KAPRO/VELTO", "KaproRig.test");
    Rows vlib = {{"", ""},
                 {"", ""},
                 {kDash, ""},
                 {"Informace o knihovně", ""},
                 {kDash, ""},
                 {"Název testu", "Velto01Kit.test"},
                 {"Název knihovny", "VELTO-01"},
                 {"", ""}};
    velto.insert(velto.end(), vlib.begin(), vlib.end());
    EXPECT_EQ(Details(list, 20555, "Velto01Kit.test"), velto);
}

TEST(TesterInfo, LibraryThatIsBothTesterAndTestShowsBothParts)
{
    CTesterInfoList list;
    _TESTER_INFO* t = list.AddTester(21069, 7, "ModbusRig.test", "ModBus - tester");
    CTesterInfoList::AddTestLibrary(t, "ModbusRig.test", "ModBus");
    Rows got = Details(list, 21069, "ModbusRig.test");
    ASSERT_EQ(got.size(), 7u + 8u);
    EXPECT_EQ(got[12], (std::pair<std::string, std::string>("Název testu", "ModbusRig.test")));
}

TEST(TesterInfo, NullTextsCountAsEmptyAndClearEmptiesTheList)
{
    CTesterInfoList list;
    _TESTER_INFO* t = list.AddTester(1, 1, nullptr, nullptr);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(CTesterInfoList::AddTestLibrary(nullptr, "a.test", "A"), nullptr);
    _TEST_INFO* k = CTesterInfoList::AddTestLibrary(t, "a.test", nullptr);
    EXPECT_TRUE(CTesterInfoList::AddExtended(k, nullptr, nullptr));
    EXPECT_EQ(Details(list, 1, "a.test").back(), (std::pair<std::string, std::string>("", "")));
    list.Clear();
    EXPECT_EQ(list.GetTesterCount(), 0);
    EXPECT_EQ(list.FindTester(1), nullptr);
    // The list is usable again after clearing.
    EXPECT_NE(list.AddTester(2, 7, "b.test", "B"), nullptr);
    EXPECT_EQ(list.FindTester(2)->nVersion, 7);
}
