// The texts that HeldaRig485 and ZableRig485 share, as row makers: each
// library's own words go in as the arguments, the rows both give alike are
// written here once.
#pragma once

#include "testers/helda/rig485/rig485_res.h"

// Messages 0 to 12: the library's title, the parameter texts, the names of
// its measuring tests; the rest is common.
#define RIG485_MESSAGES(TITLE, PARAMETERS, SET_ERROR, PORT_CONFIG, MEASURE, MULTI)                                  \
    {0, TITLE}, {1, PARAMETERS}, {2, "(parameters are setting up before test start)"}, {3, SET_ERROR},              \
        {4, PORT_CONFIG}, {5, "Change item error."}, {6, "Full test"}, {7, MEASURE}, {8, MULTI}, {9, "user break"}, \
        {10, "Kestrion addresses space scan"}, {11, "(module does not response)"},                                  \
    {                                                                                                               \
        12, "Start address must be smaller than end address!"                                                       \
    }

// The names of the four dialogs: the measuring ones are the library's.
#define RIG485_DIALOGS(MEASURE, MULTI)                                                             \
    {IDD_RIG485_START, "Port settings"}, {IDD_RIG485_MEASURE, MEASURE}, {IDD_RIG485_MULTI, MULTI}, \
    {                                                                                              \
        IDD_RIG485_SCAN, "Kestrion addresses space scan"                                           \
    }

// The start dialog's control texts.
#define RIG485_START_CONTROLS                                                                                  \
    {IDD_RIG485_START, IDC_START_PORT_LABEL, "Port:"}, {IDD_RIG485_START, IDC_START_BAUD_LABEL, "Baud rate:"}, \
        {IDD_RIG485_START, IDC_START_PARITY_LABEL, "Parity:"}, {IDD_RIG485_START, IDC_START_OK, "OK"},         \
        {IDD_RIG485_START, IDC_START_CANCEL, "Cancel"},                                                        \
        {IDD_RIG485_START, IDC_START_WARNING, "Port is not available or it is using by another application."}, \
    {                                                                                                          \
        IDD_RIG485_START, IDC_START_ADDRESS_LABEL, "Address:"                                                  \
    }

// The scan dialog's control texts (its columns, the range labels and
// the buttons).
#define RIG485_SCAN_CONTROLS(FROM, TO)                                                                             \
    {IDD_RIG485_SCAN, 0, "Address"}, {IDD_RIG485_SCAN, 1, "Device"}, {IDD_RIG485_SCAN, IDC_SCAN_FROM_LABEL, FROM}, \
        {IDD_RIG485_SCAN, IDC_SCAN_TO_LABEL, TO}, {IDD_RIG485_SCAN, IDC_SCAN_BUTTON, "Stop"},                      \
    {                                                                                                              \
        IDD_RIG485_SCAN, IDC_SCAN_START_TEXT, "Start"                                                              \
    }

// The tooltips of the five tests: the words for the unit and its
// measurement are the library's.
#define RIG485_TOOLTIPS(FULL, UNIT, MEASURE, MULTI)                                                      \
    {0, "Full test with configuration and " FULL " measurement"},                                        \
        {1, UNIT " configuration with new setting test (RS-485)"}, {2, MEASURE " measurement (RS-485)"}, \
        {3, "Multiply " MULTI " measurement (RS-485)"},                                                  \
    {                                                                                                    \
        4, "Kestrion addresses space scan (RS-485)"                                                      \
    }
