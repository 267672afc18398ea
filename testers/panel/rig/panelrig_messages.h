// The messages of PanelRig: identifiers of "MessageItem" in the language
// file and of the built-in table (panelrig_texts.cpp).  The test library
// (Pryme11Kit) reaches them through its tester class and adds its own.
#pragma once

enum
{
    MSG_DESCRIPTION = 0,  // the %s of the frame table's description
    // The port dialog's boxes (the frame table's port part).
    MSG_PORT_SAVE_ERROR = 1,
    MSG_PORT_CHANGE_ERROR = 2,
    MSG_PORT_INFO = 3,
    // Identification.
    MSG_SET_PORT_TITLE = 4,
    MSG_SET_PORT_ERROR = 5,
    MSG_PORT_ERROR = 6,  // "%s": the port
    MSG_PORT_TITLE = 7,
    // Titles and ends of the tests in the log.
    MSG_TITLE_LED = 8,
    MSG_FINISHED = 9,
    MSG_CANNOT_CLOSE = 10,
    MSG_TITLE_SPEAKER = 11,
    MSG_TITLE_BACKLIGHT = 12,
    MSG_TITLE_DISPLAY = 13,
    MSG_LOADER_TITLE = 14,
    MSG_LOADER_STARTED = 15,
    MSG_LOADER_FAILED = 16,
    MSG_TITLE_KEYBOARD = 17,
    MSG_FULL_TITLE = 18,  // "%s": the product
    MSG_FULL_PASSED = 19,
    MSG_FULL_FAILED = 20,
    MSG_USER_BREAK = 21,
    MSG_BACK = 22,
    MSG_PRODUCT_TITLE = 23,
    MSG_PASSED = 26,
    MSG_TEST_ERROR = 27,
    MSG_TITLE_BINARY = 28,
    MSG_TITLE_ANALOG = 29,
    MSG_BREAK_QUESTION = 30,
    MSG_RTC_TITLE = 32,
    // Texts on the terminal's display and in the input dialogs.
    MSG_LINE_BINARY = 33,
    MSG_ERROR = 34,
    MSG_LINE_ANALOG = 35,
    // Three per analog phase (begin, middle, end): the value only; the value
    // and the count of good values in a row; the phase passed.
    MSG_ANALOG_FIRST = 36,
    MSG_ANALOG_PER_PHASE = 3,
    MSG_LINE_BACKLIGHT = 45,
    MSG_LINE_LED = 46,
    MSG_LINE_SPEAKER = 47,
    MSG_TITLE_MANUAL_TEXT = 48,
    MSG_TITLE_MANUAL_LED = 49,
};
