// The way every /T dialog that talks to the running display starts: the
// display leaves its setup mode ("*" on the tester's line, with a pause on
// each side), a configuration model takes the tester's configuration text
// with the Rask defaults and the Rask walk, and the port goes to the
// display's speed with even parity.
#pragma once

class CQueldRig;
class CDisplayEEPROM;

// Pauses before and after the "*".
const unsigned long RASK_PAUSE_MS = 250;

// "*" between two pauses, and its answer up to CR (at most 1500 ms).
void RaskLeaveSetup(CQueldRig* pTest);
// RaskLeaveSetup, then the model (Reset(1), the tester's text, ParseRask)
// and the line.  1 when the line was set; 0 when the model did not take
// the text (the line stays) or the port refused the line.
int RaskEnterNormal(CQueldRig* pTest, CDisplayEEPROM& model);
