// Model of a KAPRO or VELTO unit's monitor, with the switches that the
// control channel sets (see sim/kapro/README.md).
//
// The model is passive and runs on the simulator's one thread: the line
// side hands it every checked request (OnCommand) and every frame with a
// wrong checksum (OnBadFrame), the control side every command line
// (Control).  What the unit sends is queued as outputs with their delays
// and collected by TakeOutputs; a reply frame goes through the line faults
// of the framework, raw text (the boot banner, a user program's output)
// does not.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "kapro/monitor_wire.h"

namespace kapro_sim {

// The unit types of --unit, with their identification defaults.
struct UnitType
{
    const char* name;
    const char* xtal;
    const char* rom;
    const char* ram;
    const char* bios;
    const char* rev;
    const char* sn;
};
const UnitType* FindUnit(const std::string& name);

struct Output
{
    Bytes bytes;       // the reply's text (answer) or the raw bytes
    long delayMs = 0;  // after the request (or the control command)
    bool answer = false;
};

// The unit's devices beyond the monitor (the KAPRO-03 channels, converter,
// M-Bus supply and I/O controller: kapro03_devices.h).  Each hook returns
// false when the address is not the device's, and the monitor goes on as
// without it.
class Devices
{
public:
    virtual ~Devices() = default;
    // A BIOS call; reply gets the routine's answer.
    virtual bool Call(uint32_t address, const std::string& args, std::vector<uint8_t>& memory, std::string& reply) = 0;
    // A byte written by the monitor's W command (the memory is written too).
    virtual void Wrote(uint32_t address, uint8_t value) = 0;
    // A byte read by the R command.
    virtual bool Read(uint32_t address, uint8_t* value) = 0;
    virtual bool Control(const std::vector<std::string>& words, std::string& reply) = 0;
    virtual std::string Status() const = 0;
};

class Monitor
{
public:
    // Memory of the unit: the whole 24-bit space.
    static const uint32_t kMemorySize = 0x1000000;

    explicit Monitor(const UnitType& unit);

    // One request with a right checksum; nowMs is the simulator's clock.
    void OnCommand(const Bytes& command, long nowMs);
    void OnBadFrame();
    // One control line, split into words; false when the words are not the
    // model's (the framework then answers them); reply gets "ok ..." or
    // "err ...".
    bool Control(const std::vector<std::string>& words, long nowMs, std::string& reply);

    std::vector<Output> TakeOutputs();
    std::vector<std::string> TakeNotes();
    std::string Status() const;

    uint8_t Byte5() const { return m_byte5; }
    void SetDevices(Devices* p) { m_devices = p; }
    void SetAutoboot(long ms) { m_autobootMs = ms; }
    // The loaded program was started and runs (until the next reset).
    bool UserProgramRuns() const { return m_state == State::kUserProg; }
    // Mulbrek was started (G:710000 after a load begun with SUD) and runs
    // until the next reset: the line carries its raw bytes.
    bool MulbrekRuns() const { return m_state == State::kMulbrek; }
    uint8_t Peek(uint32_t address) const { return m_memory[address & (kMemorySize - 1)]; }
    // The KAPRO-02 analog test program runs and prints its records: every
    // AnalogPaceMs (0: not by itself) one round, in the pieces AnalogRound
    // gives.
    bool AnalogRuns() const { return m_state == State::kUserProg && m_program == "analog"; }
    long AnalogPaceMs() const { return m_analogPaceMs; }
    std::vector<Output> AnalogRound();

private:
    enum class State
    {
        kRunning,   // the monitor answers
        kBooting,   // reset: the banner is on its way, nothing is answered
        kBooted,    // banner sent; the identification has not been asked yet
        kHung,      // the watchdog routine runs and the watchdog never fires
        kUserProg,  // a loaded program runs instead of the monitor
        kMulbrek,   // the EEPROM writer program runs instead of the monitor
    };
    struct Override
    {
        enum Kind
        {
            kText,
            kSilent,
            kLate
        } kind;
        std::string text;
        long delayMs = 0;
    };
    struct PageArm
    {
        bool refuse = false;
        int silentCount = 0;
    };

    void Reply(const std::string& text, long delayMs = 0);
    void Raw(const std::string& text, long delayMs);
    void Note(const std::string& text) { m_notes.push_back(text); }
    void Boot(long delayMs);
    std::string Ident() const;

    void OnText(const std::string& cmd, long nowMs);
    void OnPage(const Bytes& record);
    void OnWrite(const std::string& cmd);
    void OnRead(const std::string& cmd);
    void OnCall(const std::string& cmd, long nowMs);
    std::string ClockText(long nowMs) const;
    bool SetClock(const std::string& args, long nowMs);

    bool ControlBoot(const std::vector<std::string>& w, std::string& reply);
    bool ControlIdent(const std::vector<std::string>& w, std::string& reply);
    bool ControlReplies(const std::vector<std::string>& w, std::string& reply);
    bool ControlMemory(const std::vector<std::string>& w, std::string& reply);
    bool ControlTests(const std::vector<std::string>& w, std::string& reply);
    bool ControlPrograms(const std::vector<std::string>& w, std::string& reply);
    // A program loaded since the last "SUD" started by its jump; false when
    // the call is none of them.
    bool StartProgram(uint32_t address, const std::string& args);
    bool IsUnit(const char* name) const { return std::string(m_unit->name) == name; }

    const UnitType* m_unit;
    Devices* m_devices = nullptr;
    State m_state = State::kRunning;
    std::vector<uint8_t> m_memory;
    uint8_t m_byte5 = 0x00;
    std::vector<Output> m_out;
    std::vector<std::string> m_notes;

    // Boot banner.
    std::string m_banner;
    std::string m_bannerNoise;
    int m_bannerPieces = 1;
    long m_bannerGapMs = 0;
    long m_autobootMs = -1;  // -1: the operator resets the unit (control "reset")
    long m_bootMs = 50;      // reset to the first byte of the banner

    // Identification.
    std::map<std::string, std::string> m_fields;  // key without "=" -> value
    std::vector<std::string> m_fieldOrder;
    std::string m_identText;  // replaces the fields when set
    long m_identDelayMs = 0;  // -1: never answered
    int m_dip = 0;

    // The unit's own tests.
    long m_ramDelayMs = 500;
    std::string m_ramReply = "O.K.\r\n";
    bool m_ramSilent = false;
    long m_watchdogMs = 1500;  // -1: never fires
    // Clock: the fields last set, and when.
    int m_clock[7] = {2024, 1, 1, 0, 0, 0, 1};  // year month day hour minute second weekday
    long m_clockSetMs = 0;
    bool m_clockRuns = true;

    // Image download.
    int m_pages = 0;  // page records answered since the start of a load
    int m_pageRecords = 0;
    int m_badPages = 0;
    std::map<int, PageArm> m_pageArms;
    bool m_loaded = false;   // "SUD" after pages: a program is in memory
    bool m_started = false;  // G:FF0000 started it

    // Programs that a load brings (KAPRO-02: the analog test program at
    // 720000; VELTO-01: Folvane2 at 700000, the BIOS at 7E8000, Drumvel at
    // 720000), the BIOS copies and their compare.
    int m_loadPages = 0;  // pages stored since the last "SUD" (or boot)
    std::string m_program = "none";
    int m_copies = 0;
    bool m_biosDiffer = false;
    // The analog program's channels 0 to 6, its pace, pieces and sweep.
    int m_analog[7] = {50, 50, 50, 50, 50, 50, 50};
    long m_analogPaceMs = 100;
    int m_analogPieces = 1;
    long m_analogGapMs = 0;
    bool m_analogSweep = false;
    int m_sweepRound = 0;

    std::map<std::string, Override> m_overrides;  // by command prefix
    long m_extraDelayMs = 0;                      // of a "late" override, for the reply being built
    unsigned long m_badFrames = 0;
    long m_nowMs = 0;       // the simulator's clock at the last call
    long m_bootDoneMs = 0;  // when the banner of a boot is out
};

}  // namespace kapro_sim
