// The command lists of the QUELD ASCII kits: the command builder of
// testers/vork/builder (CCommandDialog and its small dialogs) with a table
// per kit, the QUELD sub-dialogs, and the call that the kits' setup and
// offline dialogs make for their record fields.
//
//   g_QueldBarBuilder      Queld12ABKit: templates 2014 to 2019 (2020, 2021
//                          are the kit's bar dialogs), the count in force is
//                          the bars' segments (24 or 32)
//   g_Queld1539Builder     Queld1539Kit: 2083 to 2090, with brightness
//   g_Queld14ABuilder      Queld14AKit: 2053 to 2059, no brightness
// The digit kits' count in force is the display's digit count.  The
// templates are in queld_builder.rci.
//
// The typed texts (a display text, a text to send) are refused when they
// hold a character that would end the upload or start a record
// (queldconfig::TypedTextAllowed).
//
// The bargraph kit supplies its bar dialogs for "Indicator's bar" and
// "Indicator's map": QueldBarLevelLine and QueldBarPatternLine, defined in
// the kit, give the line for the state before it ("<CR>" ended, with its
// checksum when bChecksum), or an empty text when the operator cancelled.
#pragma once

#include <string>

#include "testers/vork/builder/command_dialog.h"

extern const CommandBuilderTable g_QueldBarBuilder;
extern const CommandBuilderTable g_Queld1539Builder;
extern const CommandBuilderTable g_Queld14ABuilder;

// The list dialog on *pText ("<CR>" marked) for the state in force before
// its first line (address, checksum, count): true after OK with *pText the
// joined list, false after Cancel or the close box (*pText unchanged).
bool QueldEditCommands(const CommandBuilderTable& table, void* hParent, void* hModule, CTesterFrame* pTest,
                       std::string* pText, unsigned address, bool bChecksum, int nCount);

// Defined by the bargraph kit.
std::string QueldBarLevelLine(CCommandDialog& builder, unsigned address, bool bChecksum, int nSegments);
std::string QueldBarPatternLine(CCommandDialog& builder, unsigned address, bool bChecksum, int nSegments);

// The refusal of a typed text with a character that ends an upload or
// starts a record.
extern const char QUELD_BAD_TYPED_TEXT[];
