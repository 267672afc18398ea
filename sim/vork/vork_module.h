// Model of a VORK module on its serial line, as the tester sees it: the
// waiting window after power-on, the service mode with its identification,
// stored script, upload, clearing and leaving, and the normal operation at
// the speed of the stored script.
//
// The model is passive: the line side hands it the PC's bytes with the baud
// rate the line shows and the time (OnBytes); what it sends is collected with
// TakeOutput, its notes for the transcript with TakeNotes; the control side
// calls Control.  One thread uses it (the simulator's loop).
//
// Written from the unit's wire description, without any product header:
//   ESC                 ":" while the waiting window is open (the first
//                       answered ESC enters service mode) and in service mode
//   "?/"                identification: lead "/" name "*" date CR
//   "??"                "?" (unless switched off), the stored script, "!" CR
//   "*"                 "*" CR; back to normal operation, nothing stored
//   records, then "!"   the records are stored byte for byte, "!" CR; an
//                       upload over 255 bytes is refused (CR, nothing stored)
//   "!" alone           the stored script is cleared, "!" CR
// Out of service mode the module listens only at the speed code of its
// stored script; a pty shows no parity, so only the baud rate is checked.
//
// Records are answered by AnswerRecord (in both modes; out of service mode
// only when addressed to the module with a right checksum, and after the
// answer delay of the script): the "reply" rules here, then, out of service
// mode, a VORK-01's readings "#AAn" (">" and the input's value, set with
// "value" or by resistor stage with "stage", with the checksum in checksum
// mode); "firmware old|new" sets the identification's date code.
//
// A VORK-02 (identified as "VORK-02") has four relays Y0 to Y3 and four
// binary inputs X0 to X3, each with a 16-bit pulse counter, out of service
// mode (vork_io.cpp):
//   "@AA" mask          the relays ("0" to "F"); answer ">"
//   "@AAI"              the inputs: ">" AA "I" and their states as two
//                       hexadecimal digits
//   "@AAPn"             counter n (1, 2, 4, 8 for X0 to X3): ">" and four
//                       hexadecimal digits; the first counter read after
//                       power-on (or reset) answers "<" in place of ">"
// Each relay is wired back to its input unless "unwire N" took it off; an
// input counts the edges of the kind its stored "@AAM" record names
// (rising without one).  In checksum mode every answer carries its
// checksum.  "counter N V" sets a counter, "input N 0|1" holds an unwired
// input's level, "io?" tells relays, inputs and counters.
//
// A VORK-04 (identified as "VORK-04") has sixteen binary inputs X0 to X15,
// X0 to X7 with a counter each:
//   "@AAI"              the input word: "!" AA and four hexadecimal digits,
//                       X0 to X7 in the high byte, X8 to X15 in the low
//   "@AAPkk"            counter kk (00 to 07): ">", its low byte and its
//                       high byte as two hexadecimal digits each
// "input N 0|1" holds input N, "pulse N [K]" counts K (1) pulses on X N.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vork {

using Bytes = std::vector<uint8_t>;

// The stored script may hold this many bytes; a longer upload is refused.
const size_t kScriptCapacity = 255;
const long kServiceBaud = 2400;
const long kDefaultWindowMs = 3000;

// "41 0D" and back ("410d", "41 0d" and "41,0D" are read alike).
std::string ToHex(const Bytes& b);
bool FromHex(const std::string& text, Bytes& out);

// The line of a speed code (1 to 8: 300 doubled, 9: 57600, else 2400).
long BaudOfCode(int code);

// A hexadecimal digit's value, -1 for any other character.
int HexValue(char c);
// A record's checksum digits (its last two) against the sum of the
// characters before them.
bool ChecksumRight(const std::string& record);

class Module
{
public:
    struct Output
    {
        Bytes bytes;
        bool answer = true;  // through the line faults
        long delayMs = 0;
    };

    Module();
    virtual ~Module() = default;

    void OnBytes(const uint8_t* p, size_t n, long baud, long nowMs);
    std::vector<Output> TakeOutput();
    std::vector<std::string> TakeNotes();

    // One control command; false when the verb is not the model's.
    bool Control(const std::vector<std::string>& words, long nowMs, std::string& reply);
    std::string StateLine() const;
    // No record or query half received.
    bool Idle() const { return !m_pendingQuery && m_record.empty(); }
    void OnHangup();

    bool InService() const { return m_service; }
    const Bytes& Script() const { return m_script; }
    int Address() const { return m_address; }
    int SpeedCode() const { return m_speed; }
    int Config() const { return m_config; }
    int Delay() const { return m_delay; }
    // The name of the identification ("VORK-01", ...).
    const std::string& Name() const { return m_name; }

protected:
    // A complete record: lead character, address, body and checksum digits,
    // without the CR.  True with the answer to send.
    virtual bool AnswerRecord(const std::string& record, bool inService, std::string& answer);
    // A record for the module with a wrong checksum, out of service mode:
    // true with the answer to send (the module's: none).
    virtual bool AnswerBadChecksum(const std::string& record, std::string& answer);
    // The "reply" rules: true with the answer of the first that matches.
    bool AnswerRule(const std::string& record, std::string& answer) const;
    void Answer(const std::string& text, long delayMs = 0);
    void AnswerBytes(const Bytes& bytes);
    void Note(const std::string& text) { m_notes.push_back(text); }

    // A byte out of service mode, at the speed of the stored script.
    virtual void NormalByte(uint8_t b);
    // Address, delay, speed code and configuration from the stored script.
    virtual void RunScript();
    void SetLine(int address, int delay, int speed, int config)
    {
        m_address = address, m_delay = delay, m_speed = speed, m_config = config;
    }
    void SetIdentification(const std::string& lead, const std::string& name, const std::string& date)
    {
        m_lead = lead, m_name = name, m_date = date;
    }

private:
    bool WindowOpen(long nowMs) const;
    void ServiceByte(uint8_t b);
    void Store();
    void Leave(const std::string& why);
    bool ControlScript(const std::vector<std::string>& w, std::string& reply);
    std::string Identification() const;
    bool AnswerReading(const std::string& record, std::string& answer);
    bool ControlReading(const std::vector<std::string>& w, std::string& reply);
    // The binary inputs, relays and counters (vork_io.cpp).
    bool AnswerIo(const std::string& record, std::string& answer);
    bool ControlIo(const std::vector<std::string>& w, std::string& reply);
    bool AnswerVork04(const std::string& body, std::string& answer);
    unsigned InputLevels() const;
    void SetOutputs(unsigned mask);
    // The counter modes of the stored "@AAM" records before the
    // after-watchdog block: bit i of *falling set when input i counts
    // falling edges; the minimum widths of its high and low level in ms
    // (00 stands for 256; 10 without a record).
    void CounterModes(unsigned* falling, long high[], long low[]) const;
    // The stored script up to its "$AAE" record: what the module runs when
    // it starts (the rest only after a watchdog reset).
    std::string StartupScript() const;
    std::string WithChecksum(const std::string& answer) const;

    static const int kInputs = 4;
    static const size_t kReadingLength = 4;  // "#" AA n
    std::string m_value[kInputs] = {"+0.000", "+0.000", "+0.000", "+0.000"};

    bool m_service = false;
    bool m_alwaysWaiting = false;
    long m_windowEndMs = -1;  // -1: no waiting window
    bool m_loopback = false;
    int m_loopbackReads = 0;    // > 0: only that many more reads come back
    bool m_noEnd = false;       // "??" answers without its "!" CR
    bool m_storeAnswer = true;  // "!" is answered (off: stored, not answered)
    bool m_queryMark = true;
    bool m_crlf = false;  // "??" answers with LF after every CR
    bool m_pendingQuery = false;
    long m_ignoredBaud = -1;  // last baud rate whose bytes were ignored (noted once)

    static const int kIoInputs = 4;
    static const int kIoCounters = 8;  // a VORK-04's
    static const int kIoBinaries = 16;
    unsigned m_outputs = 0;
    unsigned m_unwired = 0;  // inputs taken off their relays
    unsigned m_held = 0;     // the levels of the unwired inputs (a VORK-04: of every input)
    uint16_t m_counter[kIoCounters] = {};
    // A VORK-02 input counts a pulse only when both its levels lasted their
    // minimum widths: when its level last changed, and whether the level
    // before that lasted long enough.
    long m_nowMs = 0;
    long m_levelSince[kIoInputs] = {kLongAgo, kLongAgo, kLongAgo, kLongAgo};
    bool m_levelBeforeOk[kIoInputs] = {true, true, true, true};
    static const long kLongAgo = -1000000000L;
    bool m_resetMark = true;  // the next counter read answers "<"

    std::string m_lead = "1.00", m_name = "VORK-01", m_date = "20240115";
    Bytes m_rawIdent;  // when not empty, sent instead of the fields above
    Bytes m_script;
    Bytes m_upload;
    std::string m_record;
    int m_address = 0, m_delay = 10, m_speed = 4, m_config = 0;

    struct Rule
    {
        std::string prefix;
        Bytes answer;
    };
    std::vector<Rule> m_rules;
    // Records that go unanswered ("mute"); the prefix whose next answer is
    // kept back ("hold") and the answer kept, until "release" sends it.
    std::vector<std::string> m_muted;
    std::string m_holdPrefix;
    std::string m_kept;
    bool m_keeping = false;
    bool ControlQuiet(const std::vector<std::string>& w, std::string& reply);

    std::vector<Output> m_out;
    std::vector<std::string> m_notes;
};

}  // namespace vork
