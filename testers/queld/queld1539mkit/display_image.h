// The display image of the QUELD-15..39 ModBus displays and the requests
// that carry it.
//
// The display takes 18 bytes as 9 holding registers from register 0, written
// by one function-16 request to slave 5 (27 bytes with its header and CRC):
//
//   byte 1        0
//   byte 2        brightness 0 to 15
//   bytes 3..18   segment bytes of digits 1 to 16 (a 0x80 ... g 0x02,
//                 point 0x01); digit 2k - 1 is the high byte of register k
//
// Platform-neutral: the test and manual dialogs and the brightness ramp
// build their images here; the native tests check them.
#pragma once

class CModBus;

enum
{
    QUELD_IMAGE_BYTES = 18,
    QUELD_IMAGE_DIGITS = 16,
    QUELD_IMAGE_REGISTERS = 9,
    QUELD_IMAGE_REQUEST = QUELD_IMAGE_BYTES + 9,  // 27
    QUELD_MODBUS_SLAVE = 5,
    QUELD_BRIGHTNESS_MAX = 15,
    QUELD_RAMP_IMAGES = 32,  // one cycle: 0 up to 15, then 15 down to 0
};

// Segment byte of a test character: "0" to "9" their digits, "." the point
// alone, anything else blank.
unsigned char QueldTestCharSegments(char c);

// image := 0, brightness, the 16 digit bytes.
void QueldBuildImage(unsigned char nBrightness, const unsigned char* pDigits, unsigned char* pImage);
// The image of 16 digits given as 16 test characters.
void QueldBuildTextImage(unsigned char nBrightness, const char* pDigits, unsigned char* pImage);
// The image with the same segment byte in all 16 digits.
void QueldBuildFilledImage(unsigned char nBrightness, unsigned char nSegments, unsigned char* pImage);

// Builds the request of the image in the given builder (slave 5, register
// 0, 9 registers); its length (27), or -1.
int QueldBuildRequest(CModBus& modbus, unsigned char* pImage);

// The brightness of image i of the ramp (i counted from 0, any size).
unsigned char QueldRampLevel(unsigned int i);

// Every byte of a request as a blank and two upper-case hexadecimal digits
// (" 05 10 00 ..."), into pOut of nOut characters (cut, always ended).
void QueldRequestText(const unsigned char* pRequest, int nLength, char* pOut, int nOut);

// The steps of the display test that send an image (0 to 4): the text the
// dialog shows and the 16 test characters of the image.
struct _QUELD_TEST_STEP
{
    const char* pShown;
    const char* pDigits;
};
enum
{
    QUELD_IMAGE_STEPS = 5,
};
const _QUELD_TEST_STEP* QueldTestStep(int nStep);
