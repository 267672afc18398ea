// The built-in texts of the /T bargraph libraries, filled by each library
// with its own message and dialog numbers (its row of the variants table)
// and the two messages whose texts differ.
#pragma once

#include "testers/frame/frametables.h"
#include "testers/queld/queld12tkit/queld12t.h"
#include "testers/queld/queld12tkit/resource.h"

// The messages from M, with the setup and offline titles given.
#define QUELD_12T_MESSAGES(M, SETUP_TITLE, OFFLINE_TITLE)                                                     \
    {                                                                                                         \
        {(M) + 0, "Inidcator full test"}, {(M) + 1, SETUP_TITLE},                                             \
            {(M) + 2, "indicator configuration: %d Bd, parita %s"},                                           \
            {(M) + 3, "indicator configuration has been succesfully finished"},                               \
            {(M) + 4, "indicator configuration error"}, {(M) + 5, "user break"}, {(M) + 6, "Inidcator test"}, \
            {(M) + 7, "indicator test has been finished"}, {(M) + 8, OFFLINE_TITLE}, {(M) + 9, "user break"}, \
            {(M) + 10, "Configuration write error!"}, {(M) + 11, "File create error!"},                       \
            {(M) + 12, "File has been succesfully saved."}, {(M) + 13, "File open error!"},                   \
        {                                                                                                     \
            (M) + 14, "File read error!"                                                                      \
        }                                                                                                     \
    }

// The five dialog names from D.
#define QUELD_12T_DIALOGS(D)                                                                                           \
    {                                                                                                                  \
        {(D) + 0, "Indicator settings (RASK-ID)"}, {(D) + 1, "Manual indicator setting"}, {(D) + 2, "Indicator test"}, \
            {(D) + 3, "Current indicator configuration"},                                                              \
        {                                                                                                              \
            (D) + 4, "Offline indicator settings (RASK-ID)"                                                            \
        }                                                                                                              \
    }

// The control texts of the five dialogs from D.
#define QUELD_12T_CONTROLS(D)                                                                                \
    {                                                                                                        \
        {(D) + 0, 2, "Cancel"}, {(D) + 0, IDC_Q12T_SET, "Set"}, {(D) + 0, IDC_Q12T_MODULE_LABEL, "Module:"}, \
            {(D) + 0, IDC_Q12T_VERSION_LABEL, "Version:"}, {(D) + 0, IDC_Q12T_SPEED_LABEL, "Baud rate:"},    \
            {(D) + 1, IDC_Q12T_FRAME_LABEL, "Message (view as HEX):"}, {(D) + 2, IDC_Q12T_OK, "OK"},         \
            {(D) + 2, IDC_Q12T_COUNTER1_LABEL, "Counter S1 state (mod 256):"},                               \
            {(D) + 2, IDC_Q12T_COUNTER2_LABEL, "Counter S2 state (mod 256):"},                               \
            {(D) + 2, IDC_Q12T_INPUT1_LABEL, "Current input S1 state:"},                                     \
            {(D) + 2, IDC_Q12T_INPUT2_LABEL, "Current input S2 state:"},                                     \
            {(D) + 2, IDC_Q12T_RESETS_LABEL, "RESET count:"}, {(D) + 3, 1, "OK"},                            \
            {(D) + 3, IDC_Q12T_BAUD_LABEL, "Baud rate [Bd]:"}, {(D) + 4, 2, "End"},                          \
            {(D) + 4, IDC_Q12T_LOAD, "Load from file"}, {(D) + 4, IDC_Q12T_SAVE, "Save to file"},            \
        {                                                                                                    \
            (D) + 4, IDC_Q12T_OFFLINE_LABEL, "Baud rate:"                                                    \
        }                                                                                                    \
    }
