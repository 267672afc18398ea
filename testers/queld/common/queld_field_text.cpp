// The place of the caret in a mended field text: see queld_field.h.
#include "testers/queld/common/queld_field.h"

int QueldKeptPlace(const char* pOld, const char* pKept, int nAt)
{
    if (!pOld || !pKept || nAt <= 0) return 0;
    // The kept text is a subsequence of the old one: match it from the
    // start; a character of the old text is kept when it is the next one
    // of the kept text still to be matched.  Where equal characters make
    // the choice open, either gives the same text before the caret.
    int kept = 0;
    for (int i = 0; i < nAt && pOld[i]; ++i)
        if (pKept[kept] && pKept[kept] == pOld[i]) ++kept;
    return kept;
}
