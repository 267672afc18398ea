// The record fields' command-list editor of Queld12ABKit: the bargraph
// list of the shared builder (testers/queld/common/queld_builder.h) with
// the kit's bar dialogs for its "Indicator's bar" and "Indicator's map".
#include "testers/queld/common/queld_builder.h"
#include "testers/queld/queld12abkit/bar_dialogs.h"
#include "testers/queld/queldrig/queldrig.h"

bool QueldBarEditCommands(CMyDialog& owner, void* hModule, CQueldRig* pTest, std::string* pText, unsigned address,
                          unsigned char nSegments, bool bChecksum)
{
    return QueldEditCommands(g_QueldBarBuilder, owner.GetSafeHandle(), hModule, pTest, pText, address, bChecksum,
                             nSegments);
}

namespace {

template <class TDialog>
std::string BarLine(CCommandDialog& builder, unsigned address, bool bChecksum, int nSegments)
{
    TDialog dlg(builder.GetSafeHandle(), builder.GetModule());
    dlg.SetParams(address, nSegments, bChecksum, static_cast<CQueldRig*>(builder.GetTester()));
    return dlg.Show(-1) == 1 ? std::string(dlg.GetCommand()) : std::string();
}

}  // namespace

std::string QueldBarLevelLine(CCommandDialog& builder, unsigned address, bool bChecksum, int nSegments)
{
    return BarLine<CBargrafDialog>(builder, address, bChecksum, nSegments);
}

std::string QueldBarPatternLine(CCommandDialog& builder, unsigned address, bool bChecksum, int nSegments)
{
    return BarLine<CBargrafMapDialog>(builder, address, bChecksum, nSegments);
}
