// The QUELD command lists' common part: see queld_builder.h.
#include "testers/queld/common/queld_builder.h"

const char QUELD_BAD_TYPED_TEXT[] =
    "The text contains a character that the display cannot store:\n\n\tCR, LF, other control characters, "
    "! ? * % $ \" ^, <CR>\t\n\nCommand entry can not continue!";

bool QueldEditCommands(const CommandBuilderTable& table, void* hParent, void* hModule, CTesterFrame* pTest,
                       std::string* pText, unsigned address, bool bChecksum, int nCount)
{
    CCommandDialog dlg(table, hParent, hModule);
    dlg.SetParams(*pText, static_cast<unsigned char>(address), bChecksum, pTest);
    dlg.SetCount(nCount);
    if (dlg.Show(-1) != IDOK) return false;
    *pText = dlg.GetCommand();
    return true;
}
