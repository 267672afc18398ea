// Joining a folder and a name with exactly one backslash between them, as
// the programs find their files in the start folder and the settings
// folder.  A folder at a drive root ("C:\") already ends with one.
//
// Platform-neutral: no <windows.h>, also built natively.
#pragma once

class CDynString;

// sOut = pFolder, a backslash unless pFolder is empty or already ends with
// one (or a slash), then pName.  1 on success, 0 when memory ran out or an
// argument is null.
int JoinPath(CDynString& sOut, const char* pFolder, const char* pName);
