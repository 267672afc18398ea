#include "app/quillan/texts.h"

#include <string.h>

namespace {

struct IdText
{
    unsigned int nID;
    const char* pText;
};

struct ControlText
{
    unsigned int nDialog;
    unsigned int nControl;
    const char* pText;
};

const IdText kMessages[] = {
    {0, "Looking for available testers..."},
    {1, "Tester connection failed!"},
    {2, "Tester has not parametr setting."},
    {3, "It is not possible close application within looking for available tester!"},
    {4, "Do you really want to quit the application?"},
    {5, "(no customization)"},
    {10, "Product identification failed!"},
    {11, "This test is not supported for %s"},
    {12, "Any available library does not support test of %s"},
};

const IdText kDialogs[] = {
    {1005, "About program"},
    {1008, "Tester selection (F1 - help)"},
    {1009, "Test library selection"},
    {1015, "Application settings"},
};

const ControlText kControls[] = {
    {1008, 1, "OK"},
    {1008, 2, "Cancel"},
    {1008, 32790, "Available testers:"},
    {1008, 32792, "Update list"},
    {1008, 33793, "Change selected tester setting"},
    {1008, 33796, "Language:"},
    {1009, 1, "OK"},
    {1009, 2, "Cancel"},
    {1009, 33800,
     "Selected test is specific for every module type.\n\nIt has not been possible detect type "
     "from EEPROM, please choose it yourself.\n\n(Basic library 'Základní testy ...' does not "
     "contain this test.)"},
    {1009, 33801, "Available libraries:"},
    {1010, 33810, "Save only rows:"},
    {1010, 33811, "Black - informations about tests"},
    {1010, 33812, "Green - tests results"},
    {1010, 33813, "Blue - configurations a parameters"},
    {1010, 33814, "Red - errors etc."},
    {1010, 33815, "Others"},
    {1015, 1, "OK"},
    {1015, 2, "Cancel"},
    {1015, 33820, "Language:"},
};

const IdText kMenu[] = {
    {1105, "Save results"},
    {1106, "Save results as..."},
    {1107, "Print results..."},
    {1108, "Clear results"},
    {1101, "Exit\tAlt-F4"},
    {1104, "Toolbar"},
    {1103, "Statusbar"},
    {1109, "Tester selection"},
    {1112, "Tester libraries version..."},
    {1113, "Settings"},
    {1110, "Application help...\tF1"},
    {1111, "Tester help..."},
    {1102, "About application..."},
};

const char* const kPopups[] = {"File", "Tests", "View", "Tools", "Help"};

template <size_t N>
const char* Find(const IdText (&table)[N], unsigned int nID)
{
    for (size_t i = 0; i < N; ++i)
    {
        if (table[i].nID == nID) return table[i].pText;
    }
    return "";
}

}  // namespace

const char* BuiltInMessage(unsigned int nID) { return Find(kMessages, nID); }

const char* BuiltInDialogName(unsigned int nDialog) { return Find(kDialogs, nDialog); }

const char* BuiltInControlText(unsigned int nDialog, unsigned int nControl)
{
    for (const ControlText& c : kControls)
    {
        if (c.nDialog == nDialog && c.nControl == nControl) return c.pText;
    }
    return "";
}

const char* BuiltInColumnTitle(unsigned int nDialog, unsigned int nControl, unsigned int nColumn)
{
    if (nDialog != 1008 || nControl != 32791) return "";
    if (nColumn == 0) return "Tester";
    if (nColumn == 1) return "Settings";
    return "";
}

const char* BuiltInFileDialogFilter(unsigned int nEntry)
{
    if (nEntry == 1) return "Text files";
    if (nEntry == 0) return "All files";
    return "";
}

const char* BuiltInFileDialogText(unsigned int nEntry) { return nEntry == 0 ? "Save results" : ""; }

const char* BuiltInMenuText(unsigned int nCommand) { return Find(kMenu, nCommand); }

const char* BuiltInPopupText(unsigned int nPosition)
{
    return nPosition < sizeof(kPopups) / sizeof(kPopups[0]) ? kPopups[nPosition] : "";
}

int SubstituteFirst(CDynString& sOut, const char* pText, const char* pValue)
{
    if (!pText) pText = "";
    if (!pValue) pValue = "";
    const char* at = strstr(pText, "%s");
    if (!at) return sOut.SetString(pText, static_cast<int>(strlen(pText))) ? 1 : 0;
    if (!sOut.SetString(pText, (at - pText))) return 0;
    if (*pValue && !sOut.Append(pValue)) return 0;
    if (at[2] && !sOut.Append(at + 2)) return 0;
    return 1;
}
