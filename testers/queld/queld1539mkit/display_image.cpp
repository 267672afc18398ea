#include "testers/queld/queld1539mkit/display_image.h"

#include <cstdio>

#include "comm/modbuslinkhost/modbus.h"
#include "testers/queld/display/display_geometry.h"

namespace {

const unsigned char kPoint = 0x01;
// A step's images carry the full brightness.
const _QUELD_TEST_STEP kSteps[QUELD_IMAGE_STEPS] = {
    {"1234123412341234", "1234123412341234"}, {"5678567856785678", "5678567856785678"},
    {"0000000000000000", "0000000000000000"}, {" . . . . . . . . . . . . . . . .", "................"},
    {"                ", "                "},
};

}  // namespace

unsigned char QueldTestCharSegments(char c)
{
    if (c >= '0' && c <= '9') return QueldDigitPattern(c - '0');
    if (c == '.') return kPoint;
    return 0;
}

void QueldBuildImage(unsigned char nBrightness, const unsigned char* pDigits, unsigned char* pImage)
{
    pImage[0] = 0;
    pImage[1] = nBrightness;
    for (int i = 0; i < QUELD_IMAGE_DIGITS; ++i) pImage[2 + i] = pDigits ? pDigits[i] : 0;
}

void QueldBuildTextImage(unsigned char nBrightness, const char* pDigits, unsigned char* pImage)
{
    unsigned char digits[QUELD_IMAGE_DIGITS];
    for (int i = 0; i < QUELD_IMAGE_DIGITS; ++i) digits[i] = QueldTestCharSegments(pDigits[i]);
    QueldBuildImage(nBrightness, digits, pImage);
}

void QueldBuildFilledImage(unsigned char nBrightness, unsigned char nSegments, unsigned char* pImage)
{
    unsigned char digits[QUELD_IMAGE_DIGITS];
    for (unsigned char& d : digits) d = nSegments;
    QueldBuildImage(nBrightness, digits, pImage);
}

int QueldBuildRequest(CModBus& modbus, unsigned char* pImage)
{
    modbus.SetAddress(QUELD_MODBUS_SLAVE);
    return modbus.PresetMultipleRegisters(0, QUELD_IMAGE_REGISTERS, QUELD_IMAGE_BYTES, pImage);
}

unsigned char QueldRampLevel(unsigned int i)
{
    unsigned int k = i % QUELD_RAMP_IMAGES;
    return static_cast<unsigned char>(k <= QUELD_BRIGHTNESS_MAX ? k : QUELD_RAMP_IMAGES - 1 - k);
}

void QueldRequestText(const unsigned char* pRequest, int nLength, char* pOut, int nOut)
{
    if (!pOut || nOut <= 0) return;
    int at = 0;
    pOut[0] = 0;
    for (int i = 0; pRequest && i < nLength && at + 3 < nOut; ++i, at += 3)
        std::snprintf(pOut + at, static_cast<size_t>(nOut - at), " %02X", pRequest[i]);
}

const _QUELD_TEST_STEP* QueldTestStep(int nStep)
{
    if (nStep < 0 || nStep >= QUELD_IMAGE_STEPS) return nullptr;
    return &kSteps[nStep];
}
