// Platform-neutral pieces of the Ostra family's requests: reading the
// answers that the port server delivers, the ping address, the mouse reports,
// the multiplexer setting and the literal filling of message texts.
//
// An answer as the port server delivers it (start and stop byte removed,
// escapes undone): bytes 0 and 1 the command word, 2 the status (0x06
// acknowledged, anything else refused), 3 the data count n, then n data
// bytes and the two CRC bytes.  Nothing here trusts the count byte beyond
// the length that was actually delivered.
#pragma once

#include "testers/ostra/rig/ostra_api.h"

#define OSTRA_ACK 0x06

// Where the parts of a delivered answer are.
enum
{
    OSTRA_ANSWER_STATUS = 2,    // OSTRA_ACK, or a refusal
    OSTRA_ANSWER_COUNT = 3,     // number of data bytes
    OSTRA_ANSWER_DATA = 4,      // the first data byte
    OSTRA_ANSWER_OVERHEAD = 6,  // command word, status, count and CRC: the shortest answer
};

// Result of one exchange: 1 acknowledged, -1 refused, 0 no answer (a Query
// result below 6 is no complete answer and counts as none).
OSTRARIG_API int OstraJudgeAnswer(int nLength, const unsigned char* pAnswer);

// Number of data bytes the answer really carries: the count byte, but never
// more than the delivered length holds; 0 for an answer too short to count.
OSTRARIG_API int OstraAnswerDataCount(int nLength, const unsigned char* pAnswer);

// The routine handle of an acknowledged tune or microphone loop: data bytes
// 0 to 3, low byte first, as an unsigned number.  1 with *pHandle set; 0 when
// the answer carries fewer than four data bytes or the handle is 0.
OSTRARIG_API int OstraReadHandle(int nLength, const unsigned char* pAnswer, unsigned int* pHandle);

// The four numbers of a dotted address "a.b.c.d": each a run of decimal
// digits ended by the next character, which is skipped.  Parsing never reads
// past the end of the text: fields missing from a short text are 0.  Each
// number's low 8 bits are kept.
OSTRARIG_API void OstraParseAddress(const char* pText, unsigned char pAddress[4]);

// A frame the unit sends on its own in the mouse report mode:
// 1 a movement (*pDx, *pDy: signed 32-bit, low byte first), 2 a button click,
// 0 anything else (ignored).
enum
{
    OSTRA_MOUSE_OTHER = 0,
    OSTRA_MOUSE_MOVE = 1,
    OSTRA_MOUSE_CLICK = 2
};
OSTRARIG_API int OstraParseMouseReport(int nLength, const unsigned char* pAnswer, int* pDx, int* pDy);

// The mouse test's cursor after a movement: at least 11 / 60 from the left
// and top, at most width - 11 / height - 60 (the upper bounds win).
OSTRARIG_API void OstraMoveCursor(int* pX, int* pY, int nDx, int nDy, int nWidth, int nHeight);

// The mouse test's two target squares, in client pixels; a click on a border
// is outside.
struct _OSTRA_SQUARE
{
    int nLeft, nTop, nRight, nBottom;
};
constexpr _OSTRA_SQUARE kOstraMouseSquares[2] = {{40, 40, 100, 100}, {340, 200, 400, 260}};

// Which target square a click at (x, y) hits: 1 the first, 2 the second,
// 0 none.
OSTRARIG_API int OstraMouseRegion(int x, int y);

// The multiplexer setting byte from the choice for each output k (0..3):
// bit k connected, bit k+4 right channel.
enum OstraMuxChoice
{
    OSTRA_MUX_NOT_CONNECTED = 0,
    OSTRA_MUX_LEFT = 1,
    OSTRA_MUX_RIGHT = 2,
};
#define OSTRA_MUX_OUTPUTS 4
OSTRARIG_API unsigned char OstraMultiplexerSetting(const int pChoice[OSTRA_MUX_OUTPUTS]);

// Copies pText into pOut (nOut bytes, always terminated), replacing the first
// occurrence of pMarker by pValue literally; the text is never used as a
// format.  Returns pOut.
OSTRARIG_API char* OstraReplaceFirst(char* pOut, int nOut, const char* pText, const char* pMarker, const char* pValue);
