// The measuring (2013), multi-measure (2016) and scan (2017) dialogs of the
// RS-485 testers.  Each runs one plain worker; the worker reaches its
// dialog only by sent messages and ends it itself.  Modal: one dialog of a
// kind at a time.
#pragma once

class CKestrionRig485;

// The modal run of each dialog, owned by the window; the EndDialog value.
int RunMeasureDialog485(CKestrionRig485* pTester, void* hWnd);
int RunMultiMeasureDialog485(CKestrionRig485* pTester, void* hWnd);
int RunScanDialog485(CKestrionRig485* pTester, void* hWnd);
