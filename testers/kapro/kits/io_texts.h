// The built-in label texts of the input/output test dialogs (io_template.rci),
// for a kit's table of control texts (_TESTER_CONTROL_TEXT): the steps and
// the buttons of dialog d.  The reading step's label and the wiring note
// are each kit's own rows.
#pragma once

#define KAPRO_IO_ROWS(d)                                                                                 \
    {d, 32840, "Clearing:"}, {d, 32846, "Test FF:"}, {d, 32849, "Test 00:"}, {d, 32852, "Test 05:"},     \
        {d, 32855, "Test A0:"}, {d, 32858, "Test 50:"}, {d, 32861, "Test 0A:"}, {d, 32864, "&Do again"}, \
        {d, 32865, "&Loop"}, {d, 32866, "OK"}, {d, 32867, "&Back"}, { d, 32869, "&Stop" }
