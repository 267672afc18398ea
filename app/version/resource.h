// Resource and control identifiers of Version.
#pragma once

// ---- icons, bitmaps, cursors ----
#define IDI_TESTER            1002
#define IDI_TESTER_SMALL      1003
#define IDC_HAND_LINK         1006
#define IDB_ABOUT_LOGO        1007

// ---- accelerators ----
#define IDR_ACCELERATORS      1004

// ---- dialogs ----
#define IDD_ABOUT             1005

// ---- main window commands ----
#define ID_ABOUT              1102
#define ID_APP_HELP           1110
#define ID_TESTER_HELP        1111
#define ID_TEST_FIRST         1500

// ---- About box (1005) ----
#define IDC_ABOUT_LOGO        32780
#define IDC_ABOUT_PORT_LABEL  32781
#define IDC_ABOUT_VERSION     32782
#define IDC_ABOUT_OS_LABEL    32783
#define IDC_ABOUT_TESTS_LABEL 32784
#define IDC_ABOUT_FAMILIES    32785
#define IDC_ABOUT_PORT        32786
#define IDC_ABOUT_OS          32787
#define IDC_ABOUT_TESTS       32788

// ---- the view's children ----
#define IDC_TREE              33820
#define IDC_DETAILS           33821
