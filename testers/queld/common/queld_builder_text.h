// The text side of the QUELD kits' command lists (the command builder of
// testers/vork/builder with the kinds of the bargraph indicators and of the
// digit displays): the kinds of lines, the bodies of the lines without a
// fixed length, and the commands of the QUELD sub-dialogs.
//
// Q is the double quote, AA the address, CR the byte 13, written "<CR>" in
// the lines; the checksum stands before it when the line's state has it.
//   kind 6   Q AA "T" text     a display text: its body is the whole text
//                              before its checksum
//   kind 7   Q AA "W" n        the digit count, 1..F, 0 for 16
//   kind 8   Q AA "J" h        the brightness, 1..F, 0 for 16
//   kind 10  "^" AA "S" b LL   a bar's level
//   kind 11  "^" AA "V" b P    a bar's pattern: 6 digits for 24 segments,
//                              8 for 32; re-derived for the segment count in
//                              force, the low segments kept
//   kind 12  "^" AA "W" f      the bars' configuration
// The digit kits recognise the "^" lines but keep them as they are, and
// Queld14AKit, which has no brightness, keeps its "J" lines so.
//
// Platform-neutral: no <windows.h>, also built natively (sanitizer tests).
#pragma once

#include <string>

#include "testers/vork/builder/command_text.h"

namespace queldbuilder {

const int kKindText = 6;
const int kKindCount = 7;
const int kKindBrightness = 8;
const int kKindBarLevel = 10;
const int kKindBarPattern = 11;
const int kKindBarSetting = 12;

const int kSegments24 = 24, kSegments32 = 32;
const int kMaxDigits = 16;

const builder::BuilderVariant& BargraphKinds();
// With or without the brightness lines.
const builder::BuilderVariant& DigitKinds(bool bBrightness);

// The characters of a display text other than ".": its digits.
int DigitsOf(const std::string& text);

// The sub-dialogs' commands, with the checksum when due and "<CR>".
// The bars' configuration digit: 1, 2, 4 bars 1 to 3 inverted, 8 for 32
// segments.
std::string SettingCommand(unsigned address, bool bChecksum, unsigned flags);
// 1..16 (16 written 0).
std::string CountCommand(unsigned address, bool bChecksum, int nDigits);
std::string BrightnessCommand(unsigned address, bool bChecksum, int nLevel);
std::string TextCommand(unsigned address, bool bChecksum, const std::string& text);

}  // namespace queldbuilder
