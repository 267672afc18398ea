// The result codes of the test operations that the families with a full
// test of steps share: their test dialogs answer them, and the full test
// reads them step by step (below 1 or the operator's end: the full test
// ends; passed: the step's bit; failed: no bit; back: the step before).
// Quillan itself tells only 0 (not supported) from the rest.
//
// TEST_RESULT_CODES(F, END) gives the names F_NOT_SUPPORTED, F_PASSED,
// F_<END> (the operator ended it: USER_BREAK or CLOSED in the family's
// words), F_BACK and F_FAILED.
#pragma once

#define TEST_RESULT_CODES(F, END) F##_NOT_SUPPORTED = 0, F##_PASSED = 1, F##_##END = 2, F##_BACK = 6, F##_FAILED = 7
