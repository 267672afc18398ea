// The texts that the two ZABLE-01 test libraries (Zable01Kit,
// Zable01Kit485) give alike for the counter form, as row makers: the RS-485
// template numbers the form's fields from another base, and where the
// libraries' words differ they go in as the arguments.
#pragma once

#include "testers/helda/common/helda_res.h"

// Messages 21 to 31: the form's checks and the written configuration.
#define ZABLE01_FORM_MESSAGES                                                                          \
    {21, "Communication address:\n\n     expected value is from 1 to 125"},                            \
        {22, "Answer delay:\n\n     expected value is from 0 to 254"},                                 \
        {23, "Minimal pulse length of input I0:\n\n     expected value is from 0 to 637.5ms\t"},       \
        {24, "Minimal pulse length of input I1:\n\n     expected value is from 0 to 637.5ms\t"},       \
        {25, "Minimal pulse length of input I2:\n\n     expected value is from 0 to 637.5ms\t"},       \
        {26, "Minimal pulse length of input I3:\n\n     expected value is from 0 to 637.5ms\t"},       \
        {27, "Maximal pulse length of input I0:\n\n     expected value is from minimal to 637.5ms\t"}, \
        {28, "Maximal pulse length of input I1:\n\n     expected value is from minimal to 637.5ms\t"}, \
        {29, "Maximal pulse length of input I2:\n\n     expected value is from minimal to 637.5ms\t"}, \
        {30, "Maximal pulse length of input I3:\n\n     expected value is from minimal to 637.5ms\t"}, \
    {                                                                                                  \
        31, "configuration has been succesfully written to EEPROM"                                     \
    }

// The names of the form and its test dialog.
#define ZABLE01_DIALOGS \
    {IDD_CONFIG_FORM, "Counter configuration"}, { IDD_CONFIG_TEST, "Counter configuration test" }

// The form's field labels from B (the address label) on; CURRENT_01 and
// CURRENT_23 label the input currents.
#define ZABLE01_FORM_CONTROLS(B, CURRENT_01, CURRENT_23)                                                     \
    {IDD_CONFIG_FORM, (B) + 0, "Address:"}, {IDD_CONFIG_FORM, (B) + 1, "Answer delay [ms]:"},                \
        {IDD_CONFIG_FORM, (B) + 2, "Baud rate [Bd]:"}, {IDD_CONFIG_FORM, (B) + 3, "Parity:"},                \
        {IDD_CONFIG_FORM, (B) + 4, "Quadrature input:"}, {IDD_CONFIG_FORM, (B) + 5, CURRENT_01},             \
        {IDD_CONFIG_FORM, (B) + 6, CURRENT_23}, {IDD_CONFIG_FORM, (B) + 7, "minimum"},                       \
        {IDD_CONFIG_FORM, (B) + 8, "maximum"}, {IDD_CONFIG_FORM, (B) + 9, "I0 - time between pulses [ms]:"}, \
        {IDD_CONFIG_FORM, (B) + 10, "I1 - time between pulses [ms]:"},                                       \
        {IDD_CONFIG_FORM, (B) + 11, "I2 - time between pulses [ms]:"},                                       \
    {                                                                                                        \
        IDD_CONFIG_FORM, (B) + 12, "I3 - time between pulses [ms]:"                                          \
    }
