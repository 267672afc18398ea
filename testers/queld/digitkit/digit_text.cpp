// The digit kits' commands, test string and layout: see digit_text.h.
#include "testers/queld/digitkit/digit_text.h"

#include "testers/queld/common/queld_config_text.h"

#include <cstdio>

namespace {

const int kWideDigits = 8;  // up to 8 digits the large digit
const int kLargeWidth = 85, kLargeHeight = 180;
const int kSmallWidth = 55, kSmallHeight = 110;
const int kGap = 5, kLeft = 10, kTop = 50;
const int kRow = 4;

int Head(CDynString& sOut, int nAddress, char cCommand)
{
    char head[8];
    snprintf(head, sizeof head, "%c%02X%c", QUELD_DIGIT_QUOTE, nAddress & 0xFF, cCommand);
    return sOut.InitBuffer(head);
}

}  // namespace

int QueldDigitCommand(CDynString& sOut, int nAddress, char cCommand, const char* pBody)
{
    return Head(sOut, nAddress, cCommand) && sOut.Append(pBody ? pBody : "") && sOut.Append('\r');
}

int QueldCountDigits(const char* pText)
{
    int n = 0;
    for (const char* p = pText; p && *p; ++p)
        if (*p != '.') ++n;
    return n;
}

int QueldShowText(CDynString& sOut, int nAddress, int nDigits, const char* pText)
{
    if (!Head(sOut, nAddress, 'T')) return 0;
    for (int i = QueldCountDigits(pText); i < nDigits; ++i)
        if (!sOut.Append(' ')) return 0;
    return sOut.Append(pText ? pText : "") && sOut.Append('\r');
}

int QueldRawSegments(CDynString& sOut, int nAddress, const unsigned char* pSegments, int nDigits)
{
    if (!Head(sOut, nAddress, 'T')) return 0;
    for (int i = 0; i < nDigits; ++i)
    {
        char code[4];
        snprintf(code, sizeof code, "\\%02X", pSegments[i]);
        if (!sOut.Append(code)) return 0;
    }
    return sOut.Append('\r');
}

int QueldRepeat(CDynString& sOut, const char* pPair, int nDigits)
{
    if (!sOut.InitBuffer("")) return 0;
    for (int i = 0; i < nDigits; ++i)
        if (!sOut.Append(pPair)) return 0;
    return 1;
}

int QueldDigitLeadingPoint(const char* pText) { return pText && pText[0] == '.'; }

int QueldFitDigits(const char* pText, int nDigits)
{
    int digits = 0, kept = 0;
    for (const char* p = pText; p && *p; ++p)
    {
        if (digits >= nDigits)
        {
            if (*p == '.') ++kept;
            break;
        }
        if (*p != '.') ++digits;
        ++kept;
    }
    return kept;
}

int QueldStripText(char* pText)
{
    int out = 0, removed = 0;
    for (int i = 0; pText && pText[i]; ++i)
    {
        if (queldconfig::TypedCharAllowed(static_cast<unsigned char>(pText[i])))
            pText[out++] = pText[i];
        else
            ++removed;
    }
    if (pText) pText[out] = 0;
    return removed;
}

QueldDigitRect QueldManualDigit(int i, int nDigits, int bRowsOfFour)
{
    const bool large = nDigits <= kWideDigits;
    QueldDigitRect r = {0, 0, large ? kLargeWidth : kSmallWidth, large ? kLargeHeight : kSmallHeight};
    int row = 0, column = i;
    if (bRowsOfFour)
    {
        const int k = nDigits - 1 - i;
        row = (nDigits - 1) / kRow - k / kRow;
        column = kRow - 1 - k % kRow;
    }
    r.left = kLeft + column * (r.width + kGap);
    r.top = kTop + row * (r.height + kGap);
    return r;
}

void QueldManualSize(int nDigits, int bRowsOfFour, int* pWidth, int* pHeight)
{
    const QueldDigitRect last = QueldManualDigit(nDigits > 0 ? nDigits - 1 : 0, nDigits, bRowsOfFour);
    const int bottom = last.top + last.height;
    if (bRowsOfFour)
    {
        int w = kRow * last.width + 45;
        if (nDigits > kWideDigits && 310 + 30 * (nDigits - kWideDigits) > w) w = 310 + 30 * (nDigits - kWideDigits);
        *pWidth = w;
        *pHeight = bottom + 40;
    }
    else
    {
        const int right = last.left + last.width + 20;
        *pWidth = right > 295 ? right : 295;
        *pHeight = bottom + 80;
    }
}
