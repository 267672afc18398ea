// Resource and control identifiers of Version.
#pragma once

// The About box (dialog 1005, cursor 1006, bitmap 1007), the same as Quillan's.
#include "app/quillan/aboutres.h"

// ---- icons, bitmaps, cursors ----
#define IDI_TESTER 1002
#define IDI_TESTER_SMALL 1003

// ---- accelerators ----
#define IDR_ACCELERATORS 1004

// ---- main window commands ----
#define ID_ABOUT 1102
#define ID_APP_HELP 1110
#define ID_TESTER_HELP 1111
#define ID_TEST_FIRST 1500

// ---- the view's children ----
#define IDC_TREE 33820
#define IDC_DETAILS 33821
