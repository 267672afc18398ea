// Model of a QUELD display on its serial line, as the tester sees it.  The
// service mode is the VORK module's (sim/vork/vork_module.h: the waiting
// window after power-on, ESC answered by ":", "?/", "??", an upload up to
// "!", "!" alone, "*", the loop-back plug); what differs is the normal
// operation, of one of two editions, chosen by the identification's name:
// a name with "/T" (the default "QUELD-25A/T") is a Rask-ID display, any
// other ("ident V2 QUELD-25 1.03") an ASCII display.
//
// Written from the display's wire description, without any product header.
//
// The Rask-ID (/T) edition:
//   stored configuration   one "%" record of ten hexadecimal digits; digits
//                          3-4 the digit count, 7-8 the speed code (no
//                          address, no checksum); without one the display
//                          runs at speed code 8 (38400 Bd)
//   at that speed          text strings ending with LF, and frames ending
//                          with 0xFF; a frame is answered by 0xFF and the
//                          status with the two counters (three bytes), or
//                          by 0xFF and one byte
// A pty shows no parity, so only the baud rate is checked (the display runs
// with even parity).
//
// The ASCII edition (queld_ascii.cpp): line, address, answer delay and
// checksum mode from the "%" record of the stored configuration, as a VORK
// module's; the configuration's display records are shown at power-on (when
// it is stored or set).  Records start with "%", "$", the double quote or
// "^", then two hexadecimal address digits, and end with CR; in checksum
// mode (0x40) two checksum digits stand before the CR.  A record for
// another address is not answered; one for the display is answered after
// the answer delay (never at delay 255): CR when it is good, "?" CR when its
// checksum is wrong or it is no record of the display:
//   Q AA "T" text          the text; '.' lights the point of the character
//                          before it, B XX (backslash, two hex digits) is a
//                          digit of raw segments; more digits than the
//                          display has is a bad record
//   Q AA "W" d, "J" h      the digit count (0: 16), the brightness 0..F
//   "^" AA "W" f           the bars' configuration (bit 3: 32 segments)
//   "^" AA "V" b P         bar b's segment mask (6 or 8 hex digits)
//   "^" AA "S" b LL        bar b's level
//   "^" AA "I", Q AA "I"   answered "!" AA s CCCC CR: s = "0" + the inputs
//                          (bit 0 S1, bit 1 S2) + 4 unless a reset is
//                          reported; CCCC counter S1 (high byte) and S2
//   "%" AA NNDDBBFF, "%" AA "W" TTTT, "$" AA q (F M 2 E S X), "$" AA "W" AA:
//                          good, without effect out of service mode
//
// Commands (beside those of the VORK module, sim/vork/main.cpp):
//   frame N               a frame is N bytes with its 0xFF (data bytes may
//                         be 0xFF too); 0: every 0xFF ends one (default)
//   answer 3|1 [HEX]|off  frames answered with status and counters
//                         (default), with one byte HEX (default 00), or not
//   statusbyte HEX        the status byte (default 20: no reset, inputs 0)
//   counters A B          the two counters (decimal, modulo 256)
//   counting on|off       the counters go up by one with every frame (the
//                         ASCII edition: with every status answer)
//   frames?               ok N: frames received since "reset" or
//                         "frames clear" (which also forgets the texts)
//   lastframe?            ok HEX of the last frame
//   texts?                ok HEX of every text string received, joined
//                         with "|" (each without its LF)
// and of the ASCII edition:
//   inputs S1 S2          the two inputs, 0 or 1 each (default 0 0)
//   resetflag on|off      the status answers report a reset (default off)
//   text?                 ok HEX of the text shown (the last "T" record's)
//   digits?               ok and one character a digit, right-aligned to
//                         the digit count, "_" for a blank, "\XX" raw
//   points?               ok and "1" or "0" a digit, as digits?
//   brightness?           ok N (decimal, 10 at start)
//   bars?                 ok W=f V=P0,P1,P2,P3 S=L0,L1,L2,L3 (hexadecimal)
//   records?              ok good=N bad=M: records answered since "reset"
//                         or "records clear"
#pragma once

#include <string>
#include <vector>

#include "vork/vork_module.h"

namespace queld {

using Bytes = vork::Bytes;

const int kRaskSpeed = 8;
const int kRaskConfig = 0x30;

class Display : public vork::Module
{
public:
    Display();

    bool Control(const std::vector<std::string>& words, long nowMs, std::string& reply);
    std::string StateLine() const;
    int Digits() const { return m_digits; }
    bool Rask() const { return Name().find("/T") != std::string::npos; }

protected:
    void NormalByte(uint8_t b) override;
    void RunScript() override;
    bool AnswerRecord(const std::string& record, bool inService, std::string& answer) override;
    bool AnswerBadChecksum(const std::string& record, std::string& answer) override;

private:
    void RaskByte(uint8_t b);
    void RunRaskScript();
    void Frame(const Bytes& frame);
    void Text(const Bytes& text, const char* pHow);

    // The ASCII edition (queld_ascii.cpp).
    void RunAsciiScript();
    // A record for the display, without checksum digits: false when it is
    // no record of the display; the status answer in answer, if any.
    bool ApplyRecord(const std::string& record, std::string& answer);
    bool ShowText(const std::string& text);
    std::string StatusAnswer();
    bool AsciiControl(const std::vector<std::string>& words, std::string& reply);
    std::string DigitsLine(bool points) const;

    Bytes m_pending;           // bytes since the last frame or text
    size_t m_frameLength = 0;  // 0: any 0xFF ends a frame
    int m_answerBytes = 3;     // 3, 1 or 0 (silent)
    uint8_t m_status = 0x20, m_one = 0, m_c1 = 0, m_c2 = 0;
    bool m_counting = false;
    int m_frames = 0;
    Bytes m_lastFrame;
    std::vector<Bytes> m_texts;
    int m_digits = 4;

    // The ASCII edition's display and inputs.
    struct Cell
    {
        std::string glyph;  // one character, or a backslash and two hex digits
        bool point = false;
    };
    std::string m_text;
    std::vector<Cell> m_cells;
    int m_brightness = 10;
    int m_barConfig = 0;
    uint32_t m_pattern[4] = {};
    uint8_t m_level[4] = {};
    int m_inputs = 0;
    bool m_resetFlag = false;
    int m_good = 0, m_bad = 0;
};

}  // namespace queld
