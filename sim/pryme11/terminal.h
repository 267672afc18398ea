// The PRYME-11 terminal running its test firmware, as a plain model: the
// escape-sequence parser and what the terminal keeps (4 x 20 display, user
// characters, LEDs, backlight, tones, binary outputs) and answers (binary and
// analog inputs).  No pty, no timing: sim/pryme11/pryme11.cpp wires it to
// the simulator framework.
//
// Sequences understood (ESC = 27, <x> one raw byte):
//   ESC [ 2 J                  clear display, cursor home
//   ESC [ <led> <colour> f     LED 0 Run, 1 Error, 2 Mode1, 3 Mode2, 4 Shift
//   ESC [ <level> e            backlight 0..15
//   ESC [ 1 ; <n> 0 ; <m> Q    tone, n and m the digits "1".."7"
//   ESC [ m <code> 8 rows      user character, shown for byte 128 + code
//   ESC [ <3> <high> <low> Y   binary outputs Y4..Y7 (high), Y0..Y3 (low)
//   ESC [ <0> X                read binary inputs -> ESC [ <0> <high> <low>
//   ESC [ <1> X                read analog inputs -> ESC [ then 2 bytes per
//                              input AD0..AD3 (high nibble, low nibble)
// Any other byte is a character written at the cursor (80 positions, row
// after row, wrapping to the first row).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pryme {

using Bytes = std::vector<uint8_t>;

enum class Request
{
    None,
    Binary,
    Analog
};

class Terminal
{
public:
    Terminal();

    // Feeds bytes from the PC.  Every finished sequence or text run adds one
    // event (see Events); every read request is appended to requests.
    void Feed(const uint8_t* p, size_t n, std::vector<Request>& requests);

    // Events since the last ClearEvents, in order, as words:
    //   clear | text:HEX | led:L:C | bl:N | tone:N:M | uchar:C:HEX16 |
    //   out:H:L | rdbin | rdana | bad:HEX (a sequence that is not one)
    // A text run is reported when the next sequence starts or the events
    // are asked for.
    const std::vector<std::string>& Events()
    {
        FlushText();
        return m_events;
    }
    void ClearEvents()
    {
        m_text.clear();
        m_events.clear();
    }

    // Bytes of the display (80, row after row).
    const Bytes& Display() const { return m_display; }
    int Cursor() const { return m_cursor; }
    int Led(int i) const { return (i >= 0 && i < 5) ? m_leds[i] : -1; }
    int Backlight() const { return m_backlight; }
    const Bytes& UserChar(int code) const;
    uint8_t OutHigh() const { return m_outHigh; }
    uint8_t OutLow() const { return m_outLow; }
    size_t ToneCount() const { return m_tones; }
    // True while a sequence is half received.
    bool InSequence() const { return m_state != State::Text; }
    // Drops a half-received sequence (line hang-up).
    void Reset();

private:
    enum class State
    {
        Text,
        Esc,
        Body
    };
    void Text(uint8_t c);
    void FlushText();
    // 1 complete (applied), 0 needs more bytes, -1 not a sequence.
    int TryBody();
    void Event(const std::string& e) { m_events.push_back(e); }

    State m_state = State::Text;
    Bytes m_body;  // bytes after ESC [
    Bytes m_text;  // text run not yet reported
    Bytes m_display;
    int m_cursor = 0;
    int m_leds[5] = {0, 0, 0, 0, 0};
    int m_backlight = -1;  // not set since power-on
    std::vector<Bytes> m_userChars;
    uint8_t m_outHigh = 0, m_outLow = 0;
    size_t m_tones = 0;
    std::vector<Request>* m_requests = nullptr;
    std::vector<std::string> m_events;
};

std::string Hex(const Bytes& b);

}  // namespace pryme
