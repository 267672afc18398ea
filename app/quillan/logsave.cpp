// Saving and printing the result log (the main window's save and print commands).
#include <windows.h>
#include <commdlg.h>
#include <string.h>

#include "app/kitbase/ctest.h"
#include "app/quillan/logtext.h"
#include "app/quillan/mainview.h"
#include "app/quillan/testerdata.h"
#include "window/buffer/stdbuffer.h"
#include "window/gdi/mygdiobject.h"

namespace {

// The screen buffer as the rows of a log.
class CBufferRows : public CLogRows
{
public:
    explicit CBufferRows(CStdBuffer* pBuffer) : m_pBuffer(pBuffer) {}
    int GetMaxRow() override { return m_pBuffer->GetMaxRow(); }
    const char* GetRow(int nRow) override { return m_pBuffer->GetBufferLine(nRow); }
    unsigned char GetRowColor(int nRow) override { return m_pBuffer->GetLineColor(nRow); }

private:
    CStdBuffer* m_pBuffer;
};

struct PrintError
{
    unsigned long nCode;
    const char* pText;
};

const PrintError kPrintErrors[] = {
    {1, "Špatná velikost struktůry!\t"},
    {2, "Chyba při inicializaci!\t"},
    {3, "Template nenalezen!\t"},
    {4, "HINSTANCE není platná!\t"},
    {5, "Řetězec nemohl být nahrán!\t"},
    {6, "Resource nemohly být nalezeny!\t"},
    {7, "Resource nemohly být nahrány!\t"},
    {8, "Resource nemohly být uzamčeny!\t"},
    {9, "Nepodařilo se naalokovat paměť!\t"},
    {10, "Nepodařilo se uzamknout paměť!\t"},
    {11, "Nemohla být nalezena hookovací funkce!\t"},
    {4098, "Chyba při kontrole WIN.INI !\t"},
    {4099, "hDevMode a/nebo hDevNames není platný!\t"},
    {4100, "Chyba při nahrání driveru!\t"},
    {4101, "Chyba při inicializaci DEVMODE !\t"},
    {4102, "Chyba inicializace !\t"},
    {4103, "Nebyla nalezena žádná tiskárna!\t"},
    {4104, "Výchozí tiskárna neexistuje!\t"},
    {4105, "DEVMODE a DEVNAMES ukazují na dvě různé tiskárny!\t"},
    {4106, "Chyba při vytváření informačního kontextu!\t"},
    {4107, "Tiskárna nebyla nalezena!\t"},
    {8193, "Font neexistuje!\t"},
    {12289, "Subclassing se nezdařil!\t"},
    {12290, "Špatné jméno souboru!\t"},
    {12291, "Buffer je příliš malý!\t"},
};

const char* PrintErrorText(unsigned long nCode)
{
    for (const PrintError& e : kPrintErrors)
    {
        if (e.nCode == nCode) return e.pText;
    }
    return "Neznámá či jiná chyba!\t";
}

}  // namespace

int CMainView::WriteLog()
{
    HANDLE h = m_pData->GetResultsFile();
    if (!h) return 0;
    CBufferRows rows(m_pData->GetBuffer());
    SYSTEMTIME st;
    GetSystemTime(&st);
    CDynString text;
    if (!BuildLogText(rows, m_nLogFilter, st.wDay, st.wMonth, st.wYear, st.wHour, st.wMinute, st.wSecond, text))
        return 0;
    if (SetFilePointer(h, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER || !SetEndOfFile(h)) return 0;
    DWORD len = static_cast<DWORD>(text.GetLength());
    DWORD written = 0;
    if (!WriteFile(h, text.GetString(), len, &written, nullptr) || written != len) return 0;
    return 1;
}

void CMainView::SaveResults(int bAskName)
{
    if (!bAskName && m_pData->GetResultsFile())
    {
        WriteLog();
        return;
    }
    if (m_SaveAs.Ask(m_hWnd, m_pData, &m_nLogFilter) != 1) return;
    if (!m_pData->OpenResultsFile(m_SaveAs.GetPath())) return;
    WriteLog();
}

void CMainView::PrintResults()
{
    HWND hWnd = static_cast<HWND>(m_hWnd);
    PRINTDLGA pd;
    memset(&pd, 0, sizeof(pd));
    pd.lStructSize = sizeof(pd);
    pd.hwndOwner = hWnd;
    // The print-setup form: the operator picks printer, paper and
    // orientation, and the log is printed on OK.
    pd.Flags = PD_PRINTSETUP | PD_RETURNDC | PD_USEDEVMODECOPIESANDCOLLATE | PD_NOSELECTION;
    if (PrintDlgA(&pd))
    {
        if (pd.hDC) PrintLog(pd.hDC);
    }
    else
    {
        ShowPrintError(CommDlgExtendedError());
    }
    // Whatever the dialog handed out is freed here, whichever way it ended.
    if (pd.hDC) DeleteDC(pd.hDC);
    if (pd.hDevMode) GlobalFree(pd.hDevMode);
    if (pd.hDevNames) GlobalFree(pd.hDevNames);
}

void CMainView::ShowPrintError(unsigned long nCode)
{
    if (nCode == 0) return;  // cancelled
    CDynString text;
    text.InitBuffer("Chyba při inicialici tiskárny:\n\n\t");
    text.Append(PrintErrorText(nCode));
    text.Append("\n\nTisk nemůže pokračovat.");
    ::MessageBoxA(static_cast<HWND>(m_hWnd), text.GetString(), "Tester", MB_OK | MB_ICONEXCLAMATION);
}

void CMainView::PrintLog(HDC hdc)
{
    CMyResidentFont& font = GetPrintFont();
    int held = font.AddReference();
    HGDIOBJ hOldFont = font.GetSafeHandle() ? SelectObject(hdc, static_cast<HFONT>(font.GetSafeHandle())) : nullptr;

    PrintLayout layout;
    layout.nLeft = GetDeviceCaps(hdc, PHYSICALOFFSETX);
    layout.nTop = GetDeviceCaps(hdc, PHYSICALOFFSETY);
    layout.nWidth = GetDeviceCaps(hdc, HORZRES) - layout.nLeft;
    int height = GetDeviceCaps(hdc, VERTRES) - layout.nTop;
    RECT rcSample = {0, 0, 0, 0};
    DrawTextA(hdc, "WyŤ", 3, &rcSample, DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE);
    layout.nLineHeight = rcSample.bottom - rcSample.top;
    if (layout.nLineHeight <= 0) layout.nLineHeight = 1;
    layout.nLinesPerPage = height / layout.nLineHeight - 1;
    if (layout.nLinesPerPage < 1) layout.nLinesPerPage = 1;
    PrintDocument(hdc, layout);

    if (hOldFont) SelectObject(hdc, hOldFont);
    if (held) font.ReleaseReference();
}

void CMainView::PrintDocument(HDC hdc, const PrintLayout& layout)
{
    HWND hWnd = static_cast<HWND>(m_hWnd);
    CStdBuffer* buffer = m_pData->GetBuffer();
    int lastRow = LogLastRow(buffer->GetMaxRow());
    int pages = LogPageCount(buffer->GetMaxRow(), layout.nLinesPerPage);
    DOCINFOA di;
    memset(&di, 0, sizeof(di));
    di.cbSize = sizeof(di);
    di.lpszDocName = "Tester";
    if (StartDocA(hdc, &di) <= 0) return;
    int row = 0;
    for (int page = 0; page < pages; ++page)
    {
        RECT rc = {layout.nLeft, layout.nTop, layout.nLeft + layout.nWidth, layout.nTop + layout.nLineHeight};
        if (StartPage(hdc) > 0)
        {
            for (int i = 0; i < layout.nLinesPerPage && row <= lastRow; ++i, ++row)
            {
                PrintRow(hdc, buffer->GetBufferLine(row), &rc);
                OffsetRect(&rc, 0, layout.nLineHeight);
            }
        }
        else
        {
            ::MessageBoxA(hWnd, "Error in StartPage.", "Tester", MB_OK);
        }
        if (EndPage(hdc) <= 0)
        {
            ::MessageBoxA(hWnd, "Error in EndPage.", "Tester", MB_OK);
            AbortDoc(hdc);
            return;
        }
    }
    if (EndDoc(hdc) <= 0) ::MessageBoxA(hWnd, "Error in EndDoc.", "Tester", MB_OK);
}

void CMainView::PrintRow(HDC hdc, const char* pLine, RECT* pRect)
{
    if (!pLine) return;
    // The row without its trailing blanks and end mark.
    char text[LOG_COLUMNS + 1];
    memcpy(text, pLine, LOG_COLUMNS);
    int n = LOG_COLUMNS;
    while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\n')) --n;
    text[n] = 0;
    DrawTextA(hdc, text, n, pRect, DT_NOPREFIX | DT_SINGLELINE | DT_LEFT | DT_TOP);
}
