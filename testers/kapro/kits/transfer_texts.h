// The built-in label texts of the transfer dialogs, for a kit's table of
// control texts (_TESTER_CONTROL_TEXT): the two rows of rate k of dialog d,
// the buttons, and the six or all ten rates with the buttons.
#pragma once

#define KAPRO_RATE_ROWS(d, k, r) \
    {d, 32780 + 2 * (k), "Baud rate " r " - COM1 -> COM2:"}, { d, 32781 + 2 * (k), "Baud rate " r " - COM2 -> COM1:" }

#define KAPRO_TRANSFER_BUTTONS(d) \
    {d, 32820, "&Do again"}, {d, 32821, "&Loop"}, {d, 32822, "OK"}, {d, 32823, "&Back"}, { d, 32825, "&Stop" }

#define KAPRO_LOW_RATES(d)                                                                                  \
    KAPRO_RATE_ROWS(d, 0, "300Bd"), KAPRO_RATE_ROWS(d, 1, "600Bd"), KAPRO_RATE_ROWS(d, 2, "1200Bd"),       \
        KAPRO_RATE_ROWS(d, 3, "2400Bd"), KAPRO_RATE_ROWS(d, 4, "4800Bd"), KAPRO_RATE_ROWS(d, 5, "9600Bd")

// The six rates up to 9600 Bd (the M-Bus transfer) and the buttons.
#define KAPRO_SIX_RATES(d) KAPRO_LOW_RATES(d), KAPRO_TRANSFER_BUTTONS(d)

#define KAPRO_TEN_RATES(d)                                                                                  \
    KAPRO_LOW_RATES(d), KAPRO_RATE_ROWS(d, 6, "19kBd"), KAPRO_RATE_ROWS(d, 7, "38kBd"),                    \
        KAPRO_RATE_ROWS(d, 8, "76kBd"), KAPRO_RATE_ROWS(d, 9, "153kBd"), KAPRO_TRANSFER_BUTTONS(d)
