// The EEPROM write dialogs' status line: see eeprom_write_status.h.
#include "testers/helda/common/eeprom_write_status.h"

#include <windows.h>

#include <cstdio>

#include "window/controls/mycontrolwindow.h"
#include "window/mydialog/mydialog.h"

const char g_szWriteAskInput[] = "Zadej červeně označené parametry";
const char g_szWriteCanWrite[] = "Data mohou být zapsána do EEPROM";
const char g_szWriteWriting[] = "Probíhá zápis do EEPROM ...";
const char g_szWriteTitle[] = "Zápis do EEPROM";
const char g_szWriteFailed[] = "Nepovedl se zápis do EEPROM!";
const char g_szWriteNoType[] = "Nepodařilo se získat typ!";
const char g_szWriteIncomplete[] = "Volba nekompletní záznam je určena pouze pro testovací účely!!";
const char g_szWriteDefaultPrefix[] = "7391";

void EEPROMWriteBegins(CMyDialog& dialog, CMyColoredText& status, unsigned int nWrite, unsigned int nCancel)
{
    status.SetWindowTextA(g_szWriteWriting);
    dialog.EnableDialogItem(nWrite, 0);
    dialog.EnableDialogItem(nCancel, 0);
    HWND line = static_cast<HWND>(status.GetSafeHandle());
    if (!line) return;
    ::InvalidateRect(line, nullptr, TRUE);
    ::UpdateWindow(line);
}

void EEPROMWriteFailed(CMyDialog& dialog, unsigned int nWrite, unsigned int nCancel)
{
    ::MessageBoxA(static_cast<HWND>(dialog.GetSafeHandle()), g_szWriteFailed, g_szWriteTitle, MB_OK | MB_ICONERROR);
    dialog.EnableDialogItem(nWrite, 1);
    dialog.EnableDialogItem(nCancel, 1);
}

void EEPROMWriteToday(char* pOut, size_t nSize)
{
    SYSTEMTIME st;
    GetLocalTime(&st);
    std::snprintf(pOut, nSize, "%4d-%2d-%2d", st.wYear, st.wMonth, st.wDay);
    for (char* p = pOut; *p; ++p)
        if (*p == ' ') *p = '0';
}
