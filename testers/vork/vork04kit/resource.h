// Resource identifiers of Vork04Kit: the dialog templates (control ids are
// those the texts of vork04kit_texts.cpp name) and the result icons.
#pragma once

#define IDD_VORK04_SETUP 2070
#define IDD_VORK04_MANUAL 2071  // its texts; the manual reading runs on the test's template
#define IDD_VORK04_TEST 2072
#define IDD_VORK04_COMMANDS 2073
#define IDD_VORK04_PARAMS 2074
#define IDD_VORK04_WATCHDOG 2075
#define IDD_VORK04_PAUSE 2076
#define IDD_VORK04_TEXT 2078
#define IDD_VORK04_VIEW 2080
#define IDI_VORK04_PASSED 2081
#define IDI_VORK04_FAILED 2082
#define IDI_VORK04_UNTESTED 2083
#define IDI_VORK04_RUNNING 2084
#define IDI_VORK04_HELP 2085
#define IDI_VORK04_HELP_HOT 2086
#define IDD_VORK04_HELP 2087
#define IDD_VORK04_COUNTERS 2088
#define IDD_VORK04_OFFLINE 2089
