// The control texts of the digit command list's dialogs, the templates of
// QUELD_DIGIT_BUILDER_TEMPLATES (queld_builder.rci), as rows of a digit
// kit's control table from the kit's dialog numbers.  The kit adds its own
// rows beside them: the command list's label (its id differs), a brightness
// button, and the digit count label, whose text each kit spells its way.
#pragma once

// The buttons of the command list dialog.
#define QUELD_DIGIT_COMMANDS_CONTROLS(COMMANDS)                                                      \
    {COMMANDS, 2, "Cancel"}, {COMMANDS, 32821, "Parameters"}, {COMMANDS, 32822, "WatchDog time"},    \
        {COMMANDS, 32823, "Pause"}, {COMMANDS, 32824, "Restart"}, {COMMANDS, 32825, "Restart SWDT"}, \
        {COMMANDS, 32826, "Text"}, {COMMANDS, 32827, "Number of digits"}, {COMMANDS, 32831, "OK"},   \
        {COMMANDS, 32832, "Delete"},                                                                 \
    {                                                                                                \
        COMMANDS, 32833, "Send text"                                                                 \
    }

// The parameters, watchdog and pause dialogs.
#define QUELD_DIGIT_PARAMS_CONTROLS(PARAMS, WATCHDOG, PAUSE)                                                    \
    {PARAMS, 2, "Cancel"}, {PARAMS, 32844, "without response"}, {PARAMS, 32845, "use"}, {PARAMS, 32846, "Set"}, \
        {PARAMS, 32847, "Baud rate [Bd]:"}, {PARAMS, 32848, "Parity:"}, {PARAMS, 32849, "Address (0 - 255):"},  \
        {PARAMS, 32850, "Answer delay [ms]:"}, {PARAMS, 32851, "CRC:"}, {WATCHDOG, 2, "Cancel"},                \
        {WATCHDOG, 32850, "WatchDog Time [ms]:"}, {WATCHDOG, 32852, "Set"}, {PAUSE, 2, "Cancel"},               \
        {PAUSE, 32856, "Set"},                                                                                  \
    {                                                                                                           \
        PAUSE, 32857, "Pause [time in 100ms]:"                                                                  \
    }

// The digit count dialog with the kit's label text, then the text to send
// and the display text dialogs.
#define QUELD_DIGIT_TEXT_CONTROLS(COUNT, COUNT_LABEL, SENDTEXT, TEXT)                                            \
    {COUNT, 2, "Cancel"}, {COUNT, 32860, "Set"}, {COUNT, 32862, COUNT_LABEL}, {SENDTEXT, 2, "Cancel"},           \
        {SENDTEXT, 32866, "Set"}, {SENDTEXT, 32867, "Text to send:"}, {TEXT, 2, "Cancel"}, {TEXT, 32871, "Set"}, \
    {                                                                                                            \
        TEXT, 32872, "Text to display:"                                                                          \
    }
