#include "app/quillan/texts.h"

#include <string.h>

#include "app/quillan/resource.h"
#include "testers/frame/frametables.h"

namespace {

// IDOK and IDCANCEL, without <windows.h>.
enum
{
    BUTTON_OK = 1,
    BUTTON_CANCEL = 2
};

const _TESTER_TEXT kMessages[] = {
    {MSG_LOOKING_FOR_TESTERS, "Looking for available testers..."},
    {MSG_CONNECTION_FAILED, "Tester connection failed!"},
    {MSG_NO_SETTING, "Tester has not parametr setting."},
    {MSG_CANNOT_CLOSE_NOW, "It is not possible close application within looking for available tester!"},
    {MSG_REALLY_QUIT, "Do you really want to quit the application?"},
    {MSG_NO_CUSTOMIZATION, "(no customization)"},
    {MSG_IDENTIFICATION_FAILED, "Product identification failed!"},
    {MSG_NOT_SUPPORTED, "This test is not supported for %s"},
    {MSG_NO_LIBRARY_SUPPORTS, "Any available library does not support test of %s"},
};

const _TESTER_TEXT kDialogs[] = {
    {IDD_ABOUT, "About program"},
    {IDD_TESTER_SELECTION, "Tester selection (F1 - help)"},
    {IDD_SELECT_DLL, "Test library selection"},
    {IDD_SETTINGS, "Application settings"},
};

const _TESTER_CONTROL_TEXT kControls[] = {
    {IDD_TESTER_SELECTION, BUTTON_OK, "OK"},
    {IDD_TESTER_SELECTION, BUTTON_CANCEL, "Cancel"},
    {IDD_TESTER_SELECTION, IDC_SEL_LABEL, "Available testers:"},
    {IDD_TESTER_SELECTION, IDC_SEL_UPDATE, "Update list"},
    {IDD_TESTER_SELECTION, IDC_SEL_SETTING, "Change selected tester setting"},
    {IDD_TESTER_SELECTION, IDC_SEL_LANG_LABEL, "Language:"},
    {IDD_SELECT_DLL, BUTTON_OK, "OK"},
    {IDD_SELECT_DLL, BUTTON_CANCEL, "Cancel"},
    {IDD_SELECT_DLL, IDC_DLL_INFO,
     "Selected test is specific for every module type.\n\nIt has not been possible detect type "
     "from EEPROM, please choose it yourself.\n\n(Basic library 'Základní testy ...' does not "
     "contain this test.)"},
    {IDD_SELECT_DLL, IDC_DLL_LABEL, "Available libraries:"},
    {IDD_SAVE_AS, IDC_SAVE_GROUP, "Save only rows:"},
    {IDD_SAVE_AS, IDC_SAVE_BLACK, "Black - informations about tests"},
    {IDD_SAVE_AS, IDC_SAVE_GREEN, "Green - tests results"},
    {IDD_SAVE_AS, IDC_SAVE_BLUE, "Blue - configurations a parameters"},
    {IDD_SAVE_AS, IDC_SAVE_RED, "Red - errors etc."},
    {IDD_SAVE_AS, IDC_SAVE_OTHERS, "Others"},
    {IDD_SETTINGS, BUTTON_OK, "OK"},
    {IDD_SETTINGS, BUTTON_CANCEL, "Cancel"},
    {IDD_SETTINGS, IDC_SET_LANG_LABEL, "Language:"},
};

const _TESTER_TEXT kMenu[] = {
    {ID_SAVE_RESULTS, "Save results"},
    {ID_SAVE_RESULTS_AS, "Save results as..."},
    {ID_PRINT_RESULTS, "Print results..."},
    {ID_CLEAR_RESULTS, "Clear results"},
    {ID_EXIT, "Exit\tAlt-F4"},
    {ID_TOOLBAR, "Toolbar"},
    {ID_STATUSBAR, "Statusbar"},
    {ID_TESTER_SELECTION, "Tester selection"},
    {ID_VERSION, "Tester libraries version..."},
    {ID_SETTINGS, "Settings"},
    {ID_APP_HELP, "Application help...\tF1"},
    {ID_TESTER_HELP, "Tester help..."},
    {ID_ABOUT, "About application..."},
};

const char* const kPopups[] = {"File", "Tests", "View", "Tools", "Help"};

template <size_t N>
const char* Find(const _TESTER_TEXT (&table)[N], unsigned int nID)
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
    for (const _TESTER_CONTROL_TEXT& c : kControls)
    {
        if (c.nDialog == nDialog && c.nControl == nControl) return c.pText;
    }
    return "";
}

const char* BuiltInColumnTitle(unsigned int nDialog, unsigned int nControl, unsigned int nColumn)
{
    if (nDialog != IDD_TESTER_SELECTION || nControl != IDC_SEL_LIST) return "";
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
