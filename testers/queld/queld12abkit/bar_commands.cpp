// The command lists of Queld12ABKit's record fields: the shared builder with
// the bargraph's table, and its bar dialogs for "Indicator's bar" and
// "Indicator's map"; see bar_dialogs.h and queld_builder.h.
#include <windows.h>

#include "testers/queld/common/queld_builder.h"
#include "testers/queld/queld12abkit/bar_dialogs.h"
#include "testers/queld/queldrig/queldrig.h"

bool QueldBarEditCommands(CMyDialog& owner, void* hModule, CQueldRig* pTest, std::string* pText, unsigned address,
                          unsigned char nSegments, bool bChecksum)
{
    return QueldEditCommands(g_QueldBarBuilder, owner.GetSafeHandle(), hModule, pTest, pText, address, bChecksum,
                             nSegments);
}

std::string QueldBarLevelLine(CCommandDialog& builder, unsigned address, bool bChecksum, int nSegments)
{
    CBargrafDialog dialog(builder.GetSafeHandle(), builder.GetModule());
    dialog.SetParams(address, nSegments, bChecksum, static_cast<CQueldRig*>(builder.GetTester()));
    return dialog.Show(-1) == 1 ? std::string(dialog.GetCommand()) : std::string();
}

std::string QueldBarPatternLine(CCommandDialog& builder, unsigned address, bool bChecksum, int nSegments)
{
    CBargrafMapDialog dialog(builder.GetSafeHandle(), builder.GetModule());
    dialog.SetParams(address, nSegments, bChecksum, static_cast<CQueldRig*>(builder.GetTester()));
    return dialog.Show(-1) == 1 ? std::string(dialog.GetCommand()) : std::string();
}
