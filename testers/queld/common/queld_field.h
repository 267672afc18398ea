// An edit field of a QUELD dialog whose text the dialog mends as the
// operator types (a character that may not go to the display taken out, a
// text cut to the display): the mended text goes back into the field with
// the caret and the selection where the operator had them, on the
// characters kept, so that what is typed next follows what was typed
// before.
#pragma once

#include <string>

// Platform-neutral (queld_field_text.cpp, built natively too): where the
// place nAt of pOld lands in pKept, a text made from pOld by taking
// characters out (anywhere, its end included): the number of characters
// of pOld before nAt that were kept.
int QueldKeptPlace(const char* pOld, const char* pKept, int nAt);

// The field's whole text (however long).
std::string QueldFieldText(void* hField);
// Puts pKept, made from the field's text by taking characters out, into
// the field, its caret and selection moved with the characters kept.
void QueldPutKeptText(void* hField, const char* pKept);
