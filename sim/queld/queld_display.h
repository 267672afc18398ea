// Model of a QUELD display of the Rask-ID (/T) edition on its serial line,
// as the tester sees it.  The service mode is the VORK module's
// (sim/vork/vork_module.h: the waiting window after power-on, ESC answered
// by ":", "?/", "??", an upload up to "!", "!" alone, "*", the loop-back
// plug); what differs is the normal operation:
//
// Written from the display's wire description, without any product header:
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
// Commands (beside those of the VORK module, sim/vork/main.cpp):
//   frame N               a frame is N bytes with its 0xFF (data bytes may
//                         be 0xFF too); 0: every 0xFF ends one (default)
//   answer 3|1 [HEX]|off  frames answered with status and counters
//                         (default), with one byte HEX (default 00), or not
//   statusbyte HEX        the status byte (default 20: no reset, inputs 0)
//   counters A B          the two counters (decimal, modulo 256)
//   counting on|off       the counters go up by one with every frame
//   frames?               ok N: frames received since "reset" or
//                         "frames clear" (which also forgets the texts)
//   lastframe?            ok HEX of the last frame
//   texts?                ok HEX of every text string received, joined
//                         with "|" (each without its LF)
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

protected:
    void NormalByte(uint8_t b) override;
    void RunScript() override;

private:
    void Frame(const Bytes& frame);
    void Text(const Bytes& text, const char* pHow);

    Bytes m_pending;           // bytes since the last frame or text
    size_t m_frameLength = 0;  // 0: any 0xFF ends a frame
    int m_answerBytes = 3;     // 3, 1 or 0 (silent)
    uint8_t m_status = 0x20, m_one = 0, m_c1 = 0, m_c2 = 0;
    bool m_counting = false;
    int m_frames = 0;
    Bytes m_lastFrame;
    std::vector<Bytes> m_texts;
    int m_digits = 4;
};

}  // namespace queld
