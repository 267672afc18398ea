// The texts that the two HELDA-01 test libraries (Helda01Kit, Helda01Kit485)
// give alike for the thermometer form and its test dialog, as row makers:
// where the libraries' words differ they go in as the arguments.
#pragma once

#include "testers/helda/common/helda_res.h"

// The names of the units both libraries test.
#define HELDA01_SUPPORTED "HELDA-01", "HELDA-01", "HELDA-01A", "HELDA-01B"

// Messages 20 to 27: the form's checks (FILTER: the filter constant's, 25
// and 26) and the written configuration.
#define HELDA01_FORM_MESSAGES(FILTER)                                                                        \
    {20, "Module address can not be greater than 125!\nNext unit will have initialize address #1."},         \
        {21, "Communication address:\n\n     expected value is from 1 to 125"},                              \
        {22, "Answer delay:\n\n     expected value is from 0 to 254"},                                       \
        {23, "Lower measurement limit:\n\n     expected value is float number"},                             \
        {24, "Upper measurement limit:\n\n     expected value is float number"}, {25, FILTER}, {26, FILTER}, \
    {                                                                                                        \
        27, "configuration has been succesfully written to EEPROM"                                           \
    }

// The names of the form and its test dialog.
#define HELDA01_DIALOGS \
    {IDD_CONFIG_FORM, "Thermometer configuration"}, { IDD_CONFIG_TEST, "Thermometer configuration test" }

// The form's field labels (FILTER: the filter constants' label).
#define HELDA01_FORM_CONTROLS(FILTER)                                                                \
    {IDD_CONFIG_FORM, 32790, "Address:"}, {IDD_CONFIG_FORM, 32791, "Answer delay [ms]:"},            \
        {IDD_CONFIG_FORM, 32792, "Baud rate [Bd]:"}, {IDD_CONFIG_FORM, 32793, "Parity:"},            \
        {IDD_CONFIG_FORM, 32794, "Lower measurement limit [°C]:"},                                   \
        {IDD_CONFIG_FORM, 32795, "Upper measurement limit [°C]:"}, {IDD_CONFIG_FORM, 32796, FILTER}, \
    {                                                                                                \
        IDD_CONFIG_FORM, 32797, "Constants of polynom:"                                              \
    }

// The test dialog's texts.
#define HELDA01_TEST_CONTROLS                                                                                    \
    {IDD_CONFIG_TEST, 2, "Back to module configuration"},                                                        \
        {IDD_CONFIG_TEST, 32805, "Test of new thermometer configuration"},                                       \
    {                                                                                                            \
        IDD_CONFIG_TEST, 32806,                                                                                  \
            "Test is proceeding now. Dialog will close by succesfully test.\n\nTest remains no longer than 10s." \
    }
