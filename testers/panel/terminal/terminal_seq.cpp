#include "testers/panel/terminal/terminal_seq.h"

#include <cstring>

namespace terminal {

namespace {
const unsigned char ESC = 27;

int Put(unsigned char* out, const unsigned char* seq, int n)
{
    memcpy(out, seq, static_cast<size_t>(n));
    return n;
}

const Key kKeys[kKeyCount] = {
    {"ESC", 27, 15, 35, 80, 65},   {"F1", 129, 85, 35, 115, 65},     {"F2", 130, 120, 35, 150, 65},
    {"F3", 131, 155, 35, 185, 65}, {"F4", 132, 190, 35, 220, 65},    {"F5", 133, 225, 35, 255, 65},
    {"INS", 22, 50, 70, 80, 100},  {"7", 55, 85, 70, 115, 100},      {"8", 56, 120, 70, 150, 100},
    {"9", 57, 155, 70, 185, 100},  {"ENTER", 13, 190, 70, 255, 100}, {"4", 52, 85, 105, 115, 135},
    {"5", 53, 120, 105, 150, 135}, {"6", 54, 155, 105, 185, 135},    {"+", 43, 190, 105, 220, 135},
    {"-", 45, 225, 105, 255, 135}, {"1", 49, 85, 140, 115, 170},     {"2", 50, 120, 140, 150, 170},
    {"3", 51, 155, 140, 185, 170}, {"^", 5, 190, 140, 220, 170},     {"DEL", 127, 225, 140, 255, 170},
    {".", 46, 85, 175, 115, 205},  {"0", 48, 120, 175, 150, 205},    {"<", 19, 155, 175, 185, 205},
    {"v", 24, 190, 175, 220, 205}, {">", 4, 225, 175, 255, 205},
};

const unsigned char kUserChars[kUserCharLast - kUserCharFirst + 1][8] = {
    {0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF}, {0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00},
    {0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55}, {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA},
    {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA}, {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55},
};
}  // namespace

int ClearDisplay(unsigned char* out)
{
    const unsigned char s[] = {ESC, '[', '2', 'J'};
    return Put(out, s, sizeof s);
}

int Led(unsigned char* out, unsigned char led, unsigned char colour)
{
    const unsigned char s[] = {ESC, '[', led, colour, 'f'};
    return Put(out, s, sizeof s);
}

int Backlight(unsigned char* out, unsigned char level)
{
    const unsigned char s[] = {ESC, '[', level, 'e'};
    return Put(out, s, sizeof s);
}

int Tone(unsigned char* out, char n, char m)
{
    const unsigned char s[] = {
        ESC, '[', '1', ';', static_cast<unsigned char>(n), '0', ';', static_cast<unsigned char>(m), 'Q'};
    return Put(out, s, sizeof s);
}

int UserChar(unsigned char* out, unsigned char code, const unsigned char rows[8])
{
    out[0] = ESC;
    out[1] = '[';
    out[2] = 'm';
    out[3] = code;
    memcpy(out + 4, rows, 8);
    return 12;
}

int SetOutputs(unsigned char* out, unsigned char high, unsigned char low)
{
    const unsigned char s[] = {ESC, '[', 3, high, low, 'Y'};
    return Put(out, s, sizeof s);
}

int ReadBinary(unsigned char* out)
{
    const unsigned char s[] = {ESC, '[', 0, 'X'};
    return Put(out, s, sizeof s);
}

int ReadAnalog(unsigned char* out)
{
    const unsigned char s[] = {ESC, '[', 1, 'X'};
    return Put(out, s, sizeof s);
}

void DisplayRow(unsigned char out[kDisplayRow], const char* text)
{
    int i = 0;
    if (text)
        for (; i < kDisplayRow && text[i]; ++i) out[i] = static_cast<unsigned char>(text[i]);
    for (; i < kDisplayRow; ++i) out[i] = ' ';
}

int DisplayPage(unsigned char out[kDisplayCells], const char* text, int textLen)
{
    int n = 0;
    if (text && textLen > 0)
        for (; n < kDisplayCells && n < textLen && text[n]; ++n) out[n] = static_cast<unsigned char>(text[n]);
    for (int i = n; i < kDisplayCells; ++i) out[i] = ' ';
    return n;
}

int CheckBinaryAnswer(const unsigned char* answer, int n, unsigned char high, unsigned char low)
{
    // The firmware's answer is ESC [ 0 high low: five bytes are a whole one.
    if (!answer || n < 5) return 0;
    int state = 0;
    int i = 0;
    for (; i < n && state != 3; ++i)
    {
        unsigned char c = answer[i];
        if (state == 0)
            state = c == ESC ? 1 : 0;
        else if (state == 1)
            state = c == '[' ? 2 : 0;
        else
            state = c == 0 ? 3 : 0;
    }
    if (state != 3 || i + 2 > n) return 0;
    return ((answer[i] & 0x0F) == high && (answer[i + 1] & 0x0F) == low) ? 1 : -1;
}

int AnalogValue(const unsigned char* answer, int n, int input)
{
    if (!answer || input < 0 || input >= kAnalogInputs) return -1;
    // ESC toggles between "nothing" and "ESC seen"; "[" after an ESC is the
    // header, anywhere else it starts over; other bytes change nothing.
    int state = 0;
    int i = 0;
    for (; i < n && state != 2; ++i)
    {
        unsigned char c = answer[i];
        if (c == ESC)
            state = state == 0 ? 1 : 0;
        else if (c == '[')
            state = state == 1 ? 2 : 0;
    }
    if (state != 2) return -1;
    int at = i + 2 * input;
    if (at + 2 > n) return -1;
    return (answer[at] & 0x0F) * 16 + (answer[at + 1] & 0x0F);
}

bool AnalogGood(int phase, int value)
{
    switch (phase)
    {
        case PHASE_BEGIN: return value >= 0 && value <= 1;
        case PHASE_MIDDLE: return value >= 121 && value <= 135;
        case PHASE_END: return value >= 254;
        default: return false;
    }
}

const Key* Keys() { return kKeys; }

int KeyIndex(unsigned char code)
{
    for (int i = 0; i < kKeyCount; ++i)
        if (kKeys[i].code == code) return i;
    return -1;
}

const char* KeyName(unsigned char code, char buf[2], bool* clear)
{
    if (clear) *clear = code == 8 || code == 127;
    switch (code)
    {
        case 1: return "Shift-LEFT";
        case 3: return "Shift-DOWN";
        case 4: return "RIGHT";
        case 5: return "UP";
        case 6: return "Shift-RIGHT";
        case 8: return "Shift-DEL";
        case 10: return "Shift-Enter";
        case 13: return "Enter";
        case 18: return "Shift-UP";
        case 19: return "LEFT";
        case 22: return "INS";
        case 23: return "Shift-INS";
        case 24: return "DOWN";
        case 26: return "Shift-ESC";
        case 27: return "ESC";
        case 127: return "DEL";
        default: break;
    }
    static const char* const fn[] = {"F1",       "F2",       "F3",       "F4",       "F5",
                                     "Shift-F1", "Shift-F2", "Shift-F3", "Shift-F4", "Shift-F5"};
    if (code >= 129 && code <= 138) return fn[code - 129];
    if (code >= 35 && code <= 70 && code != 37 && code != 39 && code != 44 && !(code >= 58 && code <= 63))
    {
        buf[0] = static_cast<char>(code);
        buf[1] = 0;
        return buf;
    }
    return "ERROR";
}

void PageText(int page, unsigned char out[kDisplayCells])
{
    for (int i = 0; i < kDisplayCells; ++i)
    {
        unsigned char c = ' ';
        switch (page)
        {
            case 0: c = static_cast<unsigned char>("1234567890"[i % 10]); break;
            case 1: c = static_cast<unsigned char>('a' + i % 20); break;
            case 2: c = static_cast<unsigned char>('A' + i % 20); break;
            case 3:
            {
                static const char head[] = "    Test  azbuky";
                if (i < 40)
                    c = i < 16 ? static_cast<unsigned char>(head[i]) : ' ';
                else
                    c = static_cast<unsigned char>(0xA0 + (i - 40));
                break;
            }
            default:
                if (page >= 4 && page <= 9) c = static_cast<unsigned char>(0x88 + (page - 4));
                break;
        }
        out[i] = c;
    }
}

const unsigned char* UserCharRows(int code)
{
    if (code < kUserCharFirst || code > kUserCharLast) return nullptr;
    return kUserChars[code - kUserCharFirst];
}

int PortNumber(const char* name)
{
    if (!name) return 0;
    if (strncmp(name, "\\\\.\\", 4) == 0) name += 4;
    if (strncmp(name, "COM", 3) != 0) return 0;
    const char* d = name + 3;
    if (*d < '1' || *d > '9') return 0;
    int v = 0;
    int digits = 0;
    for (; *d; ++d, ++digits)
    {
        if (*d < '0' || *d > '9' || digits >= 3) return 0;
        v = v * 10 + (*d - '0');
    }
    return v <= 255 ? v : 0;
}

int LoaderCommandLine(char* out, int outSize, const char* loader, const char* port, const char* image)
{
    if (!out || outSize <= 0) return 0;
    out[0] = 0;
    int num = PortNumber(port);
    if (num == 0 || !loader || !*loader || !image || !*image || strchr(loader, '"') || strchr(image, '"')) return 0;
    char portText[8];
    int p = 0;
    portText[p++] = 'C';
    portText[p++] = 'O';
    portText[p++] = 'M';
    if (num >= 100) portText[p++] = static_cast<char>('0' + num / 100);
    if (num >= 10) portText[p++] = static_cast<char>('0' + num / 10 % 10);
    portText[p++] = static_cast<char>('0' + num % 10);
    portText[p] = 0;
    const char* parts[] = {"\"", loader, "\" -c ", portText, " 38400 8 0 -f \"", image, "\" -w q -r"};
    size_t total = 0;
    for (const char* s : parts) total += strlen(s);
    if (total + 1 > static_cast<size_t>(outSize)) return 0;
    size_t at = 0;
    for (const char* s : parts)
    {
        size_t l = strlen(s);
        memcpy(out + at, s, l);
        at += l;
    }
    out[at] = 0;
    return static_cast<int>(at);
}

}  // namespace terminal
