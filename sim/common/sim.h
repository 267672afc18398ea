// The simulator framework: one pty that plays a unit's serial line, a control
// channel on 127.0.0.1, fault injection and a transcript.
//
// A simulator is a model (a class derived from SimModel) plus Sim::Main.  The
// framework owns everything else:
//   - a pty in raw mode whose slave is symlinked to --link PATH (the bench maps
//     a COM port to that path); the link is removed on exit;
//   - a TCP control channel on 127.0.0.1 (port chosen by the system) whose port
//     number is written to PATH.ctl; line commands, see sim/README.md;
//   - a transcript PATH.log of every byte both ways with timestamps and the
//     baud rate seen on the master side;
//   - faults applied to the model's answers (silence, noise, bad check, cut,
//     late, oversize, slices, hang-up, chatter); after a hang-up a new pty is
//     linked;
//   - a stray 0xBE byte (the discovery probe every port gets) is dropped while
//     the model is idle, unless the model asks for it.
//
// Everything runs on one thread: a poll loop over the pty master, the control
// sockets and a list of timers.  Models never block; they schedule.
//
// Pieces that several models share (the request count of "requests" and
// "lastreq", timers that the next bytes cancel, a unit that answers frames
// addressed to it) are in unit.h.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sim {

using Bytes = std::vector<uint8_t>;

std::string ToHex(const uint8_t* p, size_t n);
inline std::string ToHex(const Bytes& b) { return ToHex(b.data(), b.size()); }
// Accepts "90 01 0a", "90010A" and "90,01,0a"; false on an odd digit count or
// a character that is not a hex digit or a separator.
bool FromHex(const std::string& text, Bytes& out);
std::vector<std::string> SplitWords(const std::string& line);

// Bytes no protocol of the station treats as special (no start, stop, escape,
// acknowledgement, slave address): the filler of noise and oversize faults.
extern const uint8_t kNoiseBytes[8];

enum class FaultKind
{
    Silence,
    Noise,
    BadCheck,
    Truncate,
    Late,
    Oversize,
    Slices,
    Hangup,
    Chatter
};

struct Fault
{
    FaultKind kind;
    long arg = 0;         // count, milliseconds or size, by kind
    long arg2 = 0;        // Slices, Chatter: the gap in ms
    Bytes bytes;          // Noise: explicit bytes (empty = kNoiseBytes pattern)
    bool always = false;  // stays until "fault off"; else it is used once
};

// A command-line argument of a model: a flag ("--echo") or an option with a
// value ("--station N").
struct Option
{
    std::string name;
    bool takesValue;
    // Takes the value ("" for a flag); false refuses it.
    std::function<bool(const std::string& value)> take;
};
// A flag that sets target.
Option Flag(const std::string& name, bool& target);

class Sim;

class SimModel
{
public:
    virtual ~SimModel() = default;
    // Simulator-specific command-line arguments (everything but --link).  The
    // default takes the arguments of Options() in order and stops at the first
    // other one, or at an option whose value is missing or refused, with the
    // error line BadArgument(that option or argument).
    virtual bool Configure(const std::vector<std::string>& args, std::string& error);
    virtual std::vector<Option> Options() { return {}; }
    virtual std::string BadArgument(const std::string& arg) const { return "unknown argument " + arg; }
    // Bytes the PC wrote (after the probe filter).
    virtual void OnBytes(Sim& sim, const uint8_t* data, size_t n) = 0;
    // True while no frame is half received: a lone 0xBE is then a probe.
    virtual bool Idle() const { return true; }
    // The fixture controller answers the probe; every other unit ignores it.
    virtual bool WantsProbe() const { return false; }
    // Own control commands; words[0] is the command.  Return false when the
    // command is not the model's; otherwise fill reply ("ok ..." or "err ...").
    virtual bool Command(Sim& sim, const std::vector<std::string>& words, std::string& reply);
    // The answer grown by n bytes past any reader's buffer.  The default adds
    // n filler bytes after the frame.
    virtual Bytes Oversize(const Bytes& frame, size_t n);
    // The line was hung up (a new pty follows): forget half-received frames.
    virtual void OnHangup() {}
    // One line for "status".
    virtual std::string Status() const { return ""; }
    // A model with a second serial line (a unit's USB port seen as another
    // COM port) names its option ("--usb-link PATH"; a bare name lies beside
    // --link) and the tag of its lines in the transcript.  The second line
    // has no faults and no probe filter; it has its own transcript PATH.log.
    virtual std::string SecondLineOption() const { return ""; }
    virtual std::string SecondLineTag() const { return "line2"; }
    virtual void OnSecondBytes(Sim&, const uint8_t*, size_t) {}
};

class Sim
{
public:
    // Parses --link PATH, hands the rest to model.Configure, runs the loop
    // until "quit", SIGTERM or SIGINT.  Returns the process exit code.
    static int Main(int argc, char** argv, SimModel& model);

    // Sends an answer through the active faults.  build(badCheck) returns the
    // frame; with badCheck it must return the frame with its check corrupted.
    void Answer(const std::function<Bytes(bool badCheck)>& build);
    // Sends bytes as they are, after delayMs, bypassing the faults.
    void Send(const Bytes& bytes, long delayMs = 0);
    // Runs fn after ms milliseconds on the loop thread.
    void After(long ms, std::function<void()> fn);
    // Adds a line to the transcript.
    void Note(const std::string& text);
    // Last baud rate seen on the master side (0 before the PC set one).
    long Baud() const { return m_baud; }
    // Time since start, ms.
    long NowMs() const;
    // The second line: bytes sent after delayMs, the baud rate the PC set
    // there, a line in its transcript.
    void SendSecond(const Bytes& bytes, long delayMs = 0);
    long SecondBaud() const;
    void SecondNote(const std::string& text);
    // A descriptor of the model's own, polled with the line: on(revents) runs
    // on the loop thread when poll reports one of events.  Unwatch before
    // closing it.
    void Watch(int fd, short events, std::function<void(short revents)> on);
    void Unwatch(int fd);
    // The --link path (a model derives its own per-bench names from it).
    std::string LinkPath() const;

    // Implementation (public for the loop's helpers in sim.cpp).
    struct Impl;
    Impl* m_impl = nullptr;
    long m_baud = 0;
};

}  // namespace sim
