#include "testers/queld/display/display_geometry.h"

namespace {

// a b c d e f g, each lit segment of the digits 0 to 9.
const unsigned char kDigits[10] = {0xFC, 0x60, 0xDA, 0xF2, 0x66, 0xB6, 0xBE, 0xE0, 0xFE, 0xF6};

_QUELD_RECT R(int l, int t, int r, int b) { return _QUELD_RECT{l, t, r, b}; }

}  // namespace

unsigned char QueldSegmentBit(int i)
{
    if (i < 0 || i >= QUELD_DIGIT_SEGMENTS) return 0;
    return static_cast<unsigned char>(0x80 >> i);
}

unsigned int QueldSegmentChildId(int i) { return static_cast<unsigned int>(QUELD_DIGIT_SEGMENTS - 1 - i); }

unsigned char QueldDigitPattern(int nDigit)
{
    if (nDigit < 0 || nDigit > 9) return 0;
    return kDigits[nDigit];
}

int QueldPopupPattern(unsigned int nCommand)
{
    if (nCommand == QUELD_POPUP_ALL_ON) return 0xFF;
    if (nCommand == QUELD_POPUP_ALL_OFF) return 0x00;
    if (nCommand >= QUELD_POPUP_DIGIT_0 && nCommand <= QUELD_POPUP_DIGIT_9)
        return QueldDigitPattern(static_cast<int>(nCommand - QUELD_POPUP_DIGIT_0));
    return -1;
}

void QueldDigitUnits(int W, int H, int* pV, int* pU)
{
    int v = H / 36;
    int u = (W - 6 * v) / 18;
    if (pV) *pV = v;
    if (pU) *pU = u;
}

_QUELD_RECT QueldSegmentRect(int i, int W, int H)
{
    int v, u;
    QueldDigitUnits(W, H, &v, &u);
    switch (i)
    {
        case 0: return R(3 * u + 2 * v, v, 15 * u + 2 * v, 3 * v);         // a
        case 1: return R(16 * u + 2 * v, 4 * v, 16 * u + 4 * v, 16 * v);   // b
        case 2: return R(16 * u + 2 * v, 20 * v, 16 * u + 4 * v, 32 * v);  // c
        case 3: return R(3 * u + 2 * v, 33 * v, 15 * u + 2 * v, 35 * v);   // d
        case 4: return R(2 * u, 20 * v, 2 * u + 2 * v, 32 * v);            // e
        case 5: return R(2 * u, 4 * v, 2 * u + 2 * v, 16 * v);             // f
        case 6: return R(3 * u + 2 * v, 17 * v, 15 * u + 2 * v, 19 * v);   // g
        case 7: return R(17 * u + 4 * v, 33 * v, 17 * u + 6 * v, 35 * v);  // point
        default: return R(0, 0, 0, 0);
    }
}

void QueldDigitGreyRects(int W, int H, _QUELD_RECT* p)
{
    int v, u;
    QueldDigitUnits(W, H, &v, &u);
    p[0] = R(0, 0, 3 * u + 2 * v, 4 * v);
    p[1] = R(3 * u + 2 * v, 0, 15 * u + 2 * v, v);
    p[2] = R(15 * u + 2 * v, 0, W, 4 * v);
    p[3] = R(16 * u + 4 * v, 4 * v, W, 33 * v);
    p[4] = R(17 * u + 6 * v, 33 * v, W, H);
    p[5] = R(15 * u + 2 * v, 16 * v, W, 20 * v);
    p[6] = R(15 * u + 2 * v, 32 * v, 17 * u + 4 * v, H);
    p[7] = R(0, 35 * v, W, H);
    p[8] = R(0, 32 * v, 3 * u + 2 * v, H);
    p[9] = R(0, 0, 2 * u, H);
    p[10] = R(0, 16 * v, 3 * u + 2 * v, 20 * v);
    p[11] = R(2 * u + 2 * v, 3 * v, 16 * u + 2 * v, 17 * v);
    p[12] = R(2 * u + 2 * v, 19 * v, 16 * u + 2 * v, 33 * v);
}

int QueldBarSegmentsFor(int nRequested, int nCurrent)
{
    if (nRequested == 24 || nRequested == 3) return 24;
    if (nRequested == 32 || nRequested == 4) return 32;
    return nCurrent;
}

int QueldBarSegmentHeight(int H, int n)
{
    if (n <= 0) return 0;
    return (H - 8 - 2 * n) / n;
}

_QUELD_RECT QueldBarSegmentRect(int i, int W, int H, int n)
{
    int l = QueldBarSegmentHeight(H, n);
    // Each segment sits 2 pixels above the one below it.
    int bottom = H - 3 - i * (l + 2);
    return R(3, bottom - l, W - 3, bottom);
}
