// The result codes of the test operations that the families with a full
// test of steps share: 1 passed, 7 failed, 6 back to the previous step, 2
// ended by the operator, 0 not supported.  Their test dialogs answer them and
// their full tests read them; Quillan itself tells only 0 from the rest.
//
// TEST_RESULT_CODES(F, END) gives the names F_NOT_SUPPORTED, F_PASSED,
// F_<END> (the operator ended it: USER_BREAK or CLOSED in the family's
// words), F_BACK and F_FAILED.
#pragma once

#define TEST_RESULT_CODES(F, END) F##_NOT_SUPPORTED = 0, F##_PASSED = 1, F##_##END = 2, F##_BACK = 6, F##_FAILED = 7
