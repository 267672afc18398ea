// The start-up steps that Quillan and Version take alike around their own
// application objects: the error box when the settings files cannot be
// located, and the message loop of the main window.
#pragma once

#include <windows.h>

// The error box for a failed Locate of the program's data (nLocated other
// than 1: -5 when a settings file could not be named, else a failed path).
void ShowLocateError(int nLocated, const char* pTitle);

// Runs the message loop until WM_QUIT (or a failing GetMessage), with the
// accelerator table nAccelerators of hInstance translated for hMain; the
// program's exit code.
int RunMessageLoop(HINSTANCE hInstance, unsigned int nAccelerators, HWND hMain);
