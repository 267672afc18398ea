#include "app/quillan/logtext.h"

#include <string.h>

unsigned int LogRowClass(unsigned char c)
{
    switch (c)
    {
        case 0x70: return LOG_FILTER_BLACK;
        case 0x72: return LOG_FILTER_GREEN;
        case 0x74: return LOG_FILTER_BLUE;
        case 0x71: return LOG_FILTER_RED;
        default: return LOG_FILTER_OTHERS;
    }
}

int LogLastRow(int nMaxRow)
{
    if (nMaxRow < 0) return 0;
    return nMaxRow > LOG_ROWS - 1 ? LOG_ROWS - 1 : nMaxRow;
}

int AppendLogLine(CDynString& sOut, const char* pRow)
{
    int n = 0;
    if (pRow)
    {
        n = static_cast<int>(strnlen(pRow, LOG_COLUMNS + 1));
        while (n > 0)
        {
            unsigned char c = static_cast<unsigned char>(pRow[n - 1]);
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
                --n;
            else
                break;
        }
    }
    if (n > 0)
    {
        char line[LOG_COLUMNS + 2];
        memcpy(line, pRow, static_cast<size_t>(n));
        line[n] = 0;
        if (!sOut.Append(line)) return 0;
    }
    return sOut.Append("\r\n");
}

int BuildLogText(CLogRows& rows, unsigned int nFilter, int nDay, int nMonth, int nYear, int nHour, int nMinute,
                 int nSecond, CDynString& sOut)
{
    if (!sOut.InitBuffer(4096)) return 0;
    int last = LogLastRow(rows.GetMaxRow());
    for (int r = 0; r <= last; ++r)
    {
        if (!(LogRowClass(rows.GetRowColor(r)) & nFilter)) continue;
        if (!AppendLogLine(sOut, rows.GetRow(r))) return 0;
    }
    CDynString trailer;
    if (!trailer.Format("\r\n\r\nVytvořeno aplikací Quillan [%02d-%02d-%04d  %02d:%02d:%02d]\r\n", nDay, nMonth, nYear,
                        nHour, nMinute, nSecond))
        return 0;
    return sOut.Append(trailer.GetString());
}

int LogPageCount(int nMaxRow, int nLinesPerPage)
{
    if (nLinesPerPage < 1) nLinesPerPage = 1;
    int rows = LogLastRow(nMaxRow) + 1;
    int pages = (rows + nLinesPerPage - 1) / nLinesPerPage;
    return pages < 1 ? 1 : pages;
}
