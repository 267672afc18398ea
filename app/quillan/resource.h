// Resource and control identifiers of Quillan.
#pragma once

// The About box (dialog 1005, cursor 1006, bitmap 1007), shared with Version.
#include "app/quillan/aboutres.h"

// ---- icons, bitmaps, cursors ----
#define IDI_TESTER 1002
#define IDI_TESTER_SMALL 1003
#define IDI_HELP_BUTTON 1012
#define IDI_HELP_BUTTON_HOT 1013
#define IDB_VIEW_LOGO 1014

// ---- menus and accelerators ----
#define IDR_ACCELERATORS 1004
#define IDR_CONTEXT_MENU 1011
#define IDR_MAIN_MENU 1100

// ---- dialogs ----
#define IDD_TESTER_SELECTION 1008
#define IDD_SELECT_DLL 1009
#define IDD_SAVE_AS 1010
#define IDD_SETTINGS 1015

// ---- main window commands ----
#define ID_EXIT 1101
#define ID_ABOUT 1102
#define ID_STATUSBAR 1103
#define ID_TOOLBAR 1104
#define ID_SAVE_RESULTS 1105
#define ID_SAVE_RESULTS_AS 1106
#define ID_PRINT_RESULTS 1107
#define ID_CLEAR_RESULTS 1108
#define ID_TESTER_SELECTION 1109
#define ID_APP_HELP 1110
#define ID_TESTER_HELP 1111
#define ID_VERSION 1112
#define ID_SETTINGS 1113
#define ID_TEST_PLACEHOLDER 1499
#define ID_TEST_FIRST 1500

// ---- child windows of the main window ----
#define IDC_STATUSBAR 32771
#define IDC_TOOLBAR 32772

// ---- tester selection (1008) ----
#define IDC_SEL_LABEL 32790
#define IDC_SEL_LIST 32791
#define IDC_SEL_UPDATE 32792
#define IDC_SEL_SETTING 33793
#define IDC_SEL_HELP 33794
#define IDC_SEL_PROGRESS 33795
#define IDC_SEL_LANG_LABEL 33796
#define IDC_SEL_LANG 33797

// ---- module-type dialog (1009) ----
#define IDC_DLL_INFO 33800
#define IDC_DLL_LABEL 33801
#define IDC_DLL_LIST 33802

// ---- save dialog child template (1010) ----
#define IDC_SAVE_PLACEHOLDER 1119
#define IDC_SAVE_GROUP 33810
#define IDC_SAVE_BLACK 33811
#define IDC_SAVE_GREEN 33812
#define IDC_SAVE_BLUE 33813
#define IDC_SAVE_RED 33814
#define IDC_SAVE_OTHERS 33815

// ---- settings dialog (1015) ----
#define IDC_SET_LANG_LABEL 33820
#define IDC_SET_LANG 33821
