// What every dialog of a QUELD library needs: the modal run from the
// library's own module and its texts from the test object.
#pragma once

#include "app/kitbase/ctest.h"
#include "window/mydialog/mydialog.h"

// Runs the dialog modally with its template from hModule: the EndDialog
// result, -1 without dialog procedure, -2 without module.
int QueldShowModal(CMyDialog& dialog, void* hModule);

// The caption (dialog nTemplate) and the texts of the listed controls from
// the test object's lookups.
void QueldDialogTexts(CMyDialog& dialog, CTest* pTest, unsigned int nTemplate, const unsigned int* pIds, int nIds);
