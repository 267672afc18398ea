// The record fields' command-list editor of Queld12ABKit: see
// bar_dialogs.h.
#include "testers/queld/queld12abkit/bar_dialogs.h"

bool QueldBarEditCommands(CMyDialog&, void*, CQueldRig*, std::string*, unsigned, unsigned char, bool)
{
    return false;
}
