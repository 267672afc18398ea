// The settings files of Quillan ("setting.ini", "tester.ini") and Version
// ("version.ini"): the folder they lie in, and the keys that both programs
// keep alike (a window's rectangle, a tester's port).
#pragma once

#include <windows.h>

#include "window/dynstring/dynstring.h"
#include "window/inifile/myinifile.h"

// The settings folder: "<AppData>\Tester" (created when missing), or
// pStartFolder when the registry names no application-data folder.
// 1, or -1 when the path could not be built.
int BuildSettingsFolder(const char* pStartFolder, CDynString& sFolder);

// LEFT, TOP, RIGHT and BOTTOM of pSection over rcStart; the rectangle is
// kept only when it overlaps rcDesktop by more than 30 pixels both ways,
// else rcFallback is used.
void ReadWindowRect(CMyIniFile& file, const char* pSection, const RECT& rcStart, const RECT& rcFallback,
                    const RECT& rcDesktop, RECT* pRect);
void StoreWindowRect(CMyIniFile& file, const char* pSection, const RECT& rc);

// [POSITION]: the main window's rectangle.
void ReadPositionRect(CMyIniFile& file, const RECT& rcDesktop, RECT* pRect);
void StorePositionRect(CMyIniFile& file, const RECT& rc);

// [nID] PORT_NAME: the port of tester nID.  1, or 0 for a NULL text or a
// failed write.
int StoreTesterPort(CMyIniFile& file, unsigned short nID, const char* pText);
