// Resource identifiers of Vork01Kit: the dialog templates (control ids are
// those the texts of vork01kit_texts.cpp name) and the result icons.
#pragma once

#define IDD_VORK01_SETUP 2010
#define IDD_VORK01_COMMANDS 2013
#define IDD_VORK01_PARAMS 2014
#define IDD_VORK01_WATCHDOG 2015
#define IDD_VORK01_PAUSE 2016
#define IDD_VORK01_TEXT 2018
#define IDD_VORK01_VIEW 2020
#define IDB_VORK01_BOARD 2038  // the settings' picture of the module board
#define IDI_VORK01_PASSED 2021
#define IDI_VORK01_FAILED 2022
#define IDI_VORK01_UNTESTED 2023
#define IDI_VORK01_RUNNING 2024
#define IDI_VORK01_HELP 2025
#define IDI_VORK01_HELP_HOT 2026
#define IDD_VORK01_HELP 2027
#define IDD_VORK01_NEW_RANGE 2031
#define IDD_VORK01_OLD_RANGE 2032
#define IDD_VORK01_VALUE 2033
#define IDD_VORK01_MANUAL 2035
#define IDD_VORK01_TEST 2036
#define IDD_VORK01_OFFLINE 2037
