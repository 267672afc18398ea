// What the /T dialogs do alike on the line and with files (the ASCII
// configuration dialogs share the identification and the files): the start on
// the running display (the display leaves its setup mode with "*", a
// configuration model takes the tester's configuration text with the Rask
// defaults and the Rask walk, the port goes to the display's speed with
// even parity), the setup's write and store, the identification's module
// and version, the status answer in the test dialogs' fields, and the
// ".queld" files of the offline dialogs.
#pragma once

#include <windows.h>

#include "testers/queld/rask/rask_protocol.h"
#include "window/dynstring/dynstring.h"

class CQueldRig;
class CDisplayEEPROM;
class CMyDialog;
class CMyFileDialog;

// Pauses before and after the "*" and the "!".
const unsigned long RASK_PAUSE_MS = 250;
// "*" between two pauses, and its answer up to CR (at most 1500 ms).
void RaskLeaveSetup(CQueldRig* pTest);
// RaskLeaveSetup, then the model (Reset(1), the tester's text, ParseRask)
// and the line.  1 when the line was set; 0 when the model did not take
// the text (the line stays) or the port refused the line.
int RaskEnterNormal(CQueldRig* pTest, CDisplayEEPROM& model);

// The setup's write: the command without waiting, the tester's text
// replaced by it, the model (address 0, 4 digits, no checksum) walking it,
// then "!" between two pauses.  1 when the answer holds "!", else 7.
int RaskWriteSetup(CQueldRig* pTest, const char* pCommand, CDisplayEEPROM& model);

// The identification's module (behind the first "/" up to "*") and version
// (behind the first "*" up to CR) into the two fields; a field whose start
// is missing stays as it is.
void RaskShowIdentification(CMyDialog& dialog, const char* pIdentification, unsigned int nModule,
                            unsigned int nVersion);

// A status answer in the five fields (counter S1, counter S2, input S1,
// input S2, resets): "- - -" without an answer of three bytes, "Err" with
// the error bit; a reset counts in *pResets.
void RaskShowStatus(HWND hDlg, const unsigned int* pFields, const unsigned char* pAnswer, int nLength,
                    unsigned int* pResets);

// The offline dialogs' file dialog ("QUELD files", "queld"): 1 when the
// operator chose a file.
int RaskChooseFile(CMyFileDialog& files);
// Reads a configuration file into sText: 1; 0 it is longer than
// RASK_FILE_MAX bytes, holds a zero byte or cannot be read (nothing is
// cut); -1 it does not open.
int RaskReadFile(const char* pPath, CDynString& sText);
// Creates (replaces) the file with pText: 1; 0 the write failed; -1 it
// cannot be created.
int RaskWriteFile(const char* pPath, const char* pText);
// The offline configuration: the tester's text := the command and "!", and
// the model walks it.
void RaskHoldOffline(CQueldRig* pTest, const char* pCommand, CDisplayEEPROM& model);
