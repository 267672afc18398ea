// Model of an Ostra or TA base board behind the framed line, with the fault
// switches that the control channel sets.
//
// The model is passive: the line side hands it each request it has read
// (OnRequest) and the control side each command line (Control); the frames
// it wants to send are queued with the time they are due and collected by
// TakeDue.  Everything is guarded by one mutex, so the line thread and the
// control thread may call in at any time.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "ostra/board_wire.h"

namespace ostra {

using Clock = std::chrono::steady_clock;

class Board
{
public:
    enum class Kind
    {
        kAck,
        kNak,
        kSilent,
        kBadCrc,
        kShort
    };

    struct Reply
    {
        Kind kind = Kind::kAck;
        int nakData = 1;   // data bytes of a refusal (the I/O test reports them)
        int delayMs = -1;  // -1: the command's default delay
    };

    Board();

    void OnRequest(const Request& request, Clock::time_point now);
    void OnBadFrame(Clock::time_point now);

    // Handles one control line; returns the answer line ("ok ..." or
    // "error ...") without a line end.
    std::string Control(const std::string& line, Clock::time_point now);

    // What the board sends: an answer to a request (it goes through the line
    // faults of the framework) or a frame or bytes of its own.
    struct Outgoing
    {
        bool answer = false;
        uint16_t command = 0;
        uint8_t status = kAck;
        std::vector<uint8_t> data;
        bool badCrc = false;
        std::vector<uint8_t> raw;  // sent as it is when not empty
        std::vector<uint8_t> Frame(bool corrupt) const
        {
            return raw.empty() ? BuildAnswer(command, status, data, badCrc || corrupt) : raw;
        }
    };

    // Items due at or before now, in order; the time of the next one.
    std::vector<Outgoing> TakeDue(Clock::time_point now);
    bool NextDue(Clock::time_point* when);

    // Lines describing what the board did, for the transcript.
    std::vector<std::string> TakeNotes();

    // "mouse=0 buzzer=1 ..." for the framework's status line.
    std::string StateLine() const;

private:
    enum Tag
    {
        kTagAnswer,
        kTagMouse,
        kTagWake,
        kTagRaw
    };
    struct Pending
    {
        Outgoing out;
        Tag tag;
        bool wakes;  // sending it ends the sleep
    };
    struct MouseEvent
    {
        enum Type
        {
            kMove,
            kClick,
            kJunk,
            kNakMove
        } type;
        int32_t dx, dy;
    };

    void Reset();
    void Queue(Clock::time_point at, Outgoing out, Tag tag, bool wakes = false);
    static Outgoing MakeFrame(uint16_t command, uint8_t status, std::vector<uint8_t> data, bool answer);
    void Cancel(Tag tag);
    Reply TakeReply(uint16_t command);
    int DefaultDelay(uint16_t command) const;
    void Answer(const Request& r, const Reply& reply, std::vector<uint8_t> ackData, Clock::time_point now);
    void Note(const std::string& text);
    std::string State() const;
    std::string ControlLocked(const std::string& line, Clock::time_point now);

    mutable std::mutex m_lock;
    std::multimap<Clock::time_point, Pending> m_out;
    std::map<uint16_t, Reply> m_replies;              // persistent per command
    std::map<uint16_t, std::vector<Reply>> m_once;    // one-shot, in order
    std::map<uint16_t, int> m_count;                  // requests seen
    std::map<uint16_t, std::vector<uint8_t>> m_last;  // data of the last one
    std::vector<std::string> m_notes;
    int m_badFrames = 0;

    // Board state.
    bool m_mouse = false;
    int m_buzzer = 0;
    int m_slave = 0;
    int m_wifi = 0;
    int m_microphone = 0;
    int m_muxMask = 0;
    int m_muxSetting = 0;
    bool m_asleep = false;
    uint32_t m_nextHandle = 0;
    int m_shortHandleBytes = 2;
    std::set<uint32_t> m_routines;
    std::map<uint32_t, Clock::time_point> m_tuneEnds;
    int m_tuneMs = 38000;
    int m_wakeMs = 1500;  // -1: never
    uint8_t m_wakeStatus = kAck;
    int m_mouseGapMs = 60;
    std::vector<MouseEvent> m_mouseScript;
};

}  // namespace ostra
