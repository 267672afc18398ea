#include "app/quillan/pathjoin.h"

#include <string.h>

#include "window/dynstring/dynstring.h"

int JoinPath(CDynString& sOut, const char* pFolder, const char* pName)
{
    if (!pFolder || !pName) return 0;
    size_t n = strlen(pFolder);
    if (!sOut.SetString(pFolder, static_cast<int>(n))) return 0;
    if (n > 0 && pFolder[n - 1] != '\\' && pFolder[n - 1] != '/' && !sOut.Append('\\')) return 0;
    return sOut.Append(pName) ? 1 : 0;
}
