// Resource identifiers of Vork02Kit: the dialog templates (control ids are
// those the texts of vork02kit_texts.cpp name) and the result icons.
#pragma once

#define IDD_VORK02_SETUP 2040
#define IDD_VORK02_MANUAL 2041
#define IDD_VORK02_TEST 2042
#define IDD_VORK02_COMMANDS 2043
#define IDD_VORK02_PARAMS 2044
#define IDD_VORK02_WATCHDOG 2045
#define IDD_VORK02_PAUSE 2046
#define IDD_VORK02_TEXT 2048
#define IDD_VORK02_VIEW 2050
#define IDI_VORK02_PASSED 2051
#define IDI_VORK02_FAILED 2052
#define IDI_VORK02_UNTESTED 2053
#define IDI_VORK02_RUNNING 2054
#define IDI_VORK02_HELP 2055
#define IDI_VORK02_HELP_HOT 2056
#define IDD_VORK02_HELP 2057
#define IDD_VORK02_COUNTERS 2058
#define IDD_VORK02_VALUE 2059
#define IDD_VORK02_OUTPUTS 2060
#define IDD_VORK02_OFFLINE 2061
