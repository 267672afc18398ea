#include "ostra/board_model.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "ostra/board_commands.h"

namespace ostra {

namespace {

struct Name
{
    const char* text;
    uint16_t command;
};

const Name kNames[] = {
    {"stopmouse", kCmdStopMouse},
    {"ping", kCmdPing},
    {"autotransfer", kCmdAutoTransfer},
    {"datatransfer", kCmdDataTransfer},
    {"audiotest", kCmdAudioTest},
    {"startmouse", kCmdStartMouse},
    {"multiplexer", kCmdMultiplexer},
    {"inout", kCmdInOut},
    {"wifi", kCmdWiFi},
    {"keytest", kCmdKeyTest},
    {"testrtc", kCmdTestRtc},
    {"audioinput", kCmdAudioInput},
    {"microphone", kCmdMicrophone},
    {"buzzer", kCmdBuzzer},
    {"manualrtc", kCmdManualRtc},
    {"slave", kCmdSlave},
    {"kill", kCmdKill},
};

bool ParseNumber(const std::string& text, long* value)
{
    if (text.empty()) return false;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 0);
    if (end == nullptr || *end != '\0') return false;
    *value = v;
    return true;
}

bool ParseCommand(const std::string& text, uint16_t* command)
{
    for (const Name& n : kNames)
        if (text == n.text)
        {
            *command = n.command;
            return true;
        }
    long v = 0;
    if (!ParseNumber(text, &v) || v < 0 || v > 0xFFFF) return false;
    *command = static_cast<uint16_t>(v);
    return true;
}

bool ParseKind(const std::string& text, Board::Kind* kind)
{
    if (text == "ack")
        *kind = Board::Kind::kAck;
    else if (text == "nak")
        *kind = Board::Kind::kNak;
    else if (text == "silent")
        *kind = Board::Kind::kSilent;
    else if (text == "badcrc")
        *kind = Board::Kind::kBadCrc;
    else if (text == "short")
        *kind = Board::Kind::kShort;
    else
        return false;
    return true;
}

std::string Hex(const std::vector<uint8_t>& bytes)
{
    std::string out;
    char b[4];
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        std::snprintf(b, sizeof b, i ? " %02X" : "%02X", bytes[i]);
        out += b;
    }
    return out;
}

void PutLe32(std::vector<uint8_t>* out, uint32_t v)
{
    for (int i = 0; i < 4; ++i) out->push_back(static_cast<uint8_t>(v >> (8 * i)));
}

int32_t GetLe32(const std::vector<uint8_t>& d)
{
    return static_cast<int32_t>(d[0] | (d[1] << 8) | (d[2] << 16) | (static_cast<uint32_t>(d[3]) << 24));
}

}  // namespace

Board::Board() { Reset(); }

void Board::Reset()
{
    m_out.clear();
    m_replies.clear();
    m_once.clear();
    m_count.clear();
    m_last.clear();
    m_badFrames = 0;
    m_mouse = false;
    m_buzzer = m_slave = m_wifi = m_microphone = 0;
    m_muxMask = m_muxSetting = 0;
    m_asleep = false;
    m_nextHandle = 0x00010001;
    m_shortHandleBytes = 2;
    m_routines.clear();
    m_tuneEnds.clear();
    m_tuneMs = 38000;
    m_wakeMs = 1500;
    m_wakeStatus = kAck;
    m_mouseGapMs = 60;
    m_mouseScript.clear();
}

void Board::Note(const std::string& text) { m_notes.push_back(text); }

std::vector<std::string> Board::TakeNotes()
{
    std::lock_guard<std::mutex> g(m_lock);
    std::vector<std::string> out;
    out.swap(m_notes);
    return out;
}

Board::Outgoing Board::MakeFrame(uint16_t command, uint8_t status, std::vector<uint8_t> data, bool answer)
{
    Outgoing o;
    o.answer = answer;
    o.command = command;
    o.status = status;
    o.data = std::move(data);
    return o;
}

void Board::Queue(Clock::time_point at, Outgoing out, Tag tag, bool wakes)
{
    m_out.emplace(at, Pending{std::move(out), tag, wakes});
}

void Board::Cancel(Tag tag)
{
    for (auto it = m_out.begin(); it != m_out.end();) it = (it->second.tag == tag) ? m_out.erase(it) : std::next(it);
}

std::vector<Board::Outgoing> Board::TakeDue(Clock::time_point now)
{
    std::lock_guard<std::mutex> g(m_lock);
    std::vector<Outgoing> due;
    while (!m_out.empty() && m_out.begin()->first <= now)
    {
        Pending p = std::move(m_out.begin()->second);
        m_out.erase(m_out.begin());
        if (p.wakes)
        {
            m_asleep = false;
            Note("woke up");
        }
        due.push_back(std::move(p.out));
    }
    for (auto it = m_tuneEnds.begin(); it != m_tuneEnds.end();)
    {
        if (it->second <= now)
        {
            m_routines.erase(it->first);
            Note("tune ended");
            it = m_tuneEnds.erase(it);
        }
        else
            ++it;
    }
    return due;
}

bool Board::NextDue(Clock::time_point* when)
{
    std::lock_guard<std::mutex> g(m_lock);
    if (m_out.empty()) return false;
    *when = m_out.begin()->first;
    return true;
}

int Board::DefaultDelay(uint16_t command) const
{
    // The key test is answered when the operator has pressed the key.
    return command == kCmdKeyTest ? 500 : 2;
}

Board::Reply Board::TakeReply(uint16_t command)
{
    auto once = m_once.find(command);
    if (once != m_once.end() && !once->second.empty())
    {
        Reply r = once->second.front();
        once->second.erase(once->second.begin());
        return r;
    }
    auto it = m_replies.find(command);
    return it == m_replies.end() ? Reply() : it->second;
}

void Board::Answer(const Request& r, const Reply& reply, std::vector<uint8_t> ackData, Clock::time_point now)
{
    const int delay = reply.delayMs >= 0 ? reply.delayMs : DefaultDelay(r.command);
    const auto at = now + std::chrono::milliseconds(delay);
    switch (reply.kind)
    {
        case Kind::kSilent: Note("silent"); return;
        case Kind::kNak:
            Queue(at, MakeFrame(r.command, kNak, std::vector<uint8_t>(reply.nakData, 0x01), true), kTagAnswer);
            Note("refused");
            return;
        case Kind::kBadCrc:
        {
            Outgoing o = MakeFrame(r.command, kAck, ackData, true);
            o.badCrc = true;
            Queue(at, o, kTagAnswer);
            Note("acknowledged with a bad CRC");
            return;
        }
        case Kind::kShort:
            if (ackData.size() > static_cast<size_t>(m_shortHandleBytes)) ackData.resize(m_shortHandleBytes);
            [[fallthrough]];
        case Kind::kAck:
            Queue(at, MakeFrame(r.command, kAck, ackData, true), kTagAnswer);
            Note("acknowledged");
            return;
    }
}

void Board::OnBadFrame(Clock::time_point)
{
    std::lock_guard<std::mutex> g(m_lock);
    ++m_badFrames;
    Note("bad request frame dropped");
}

void Board::OnRequest(const Request& r, Clock::time_point now)
{
    std::lock_guard<std::mutex> g(m_lock);
    ++m_count[r.command];
    m_last[r.command] = r.data;
    {
        char b[64];
        std::snprintf(b, sizeof b, "request %u [%s]", r.command, Hex(r.data).c_str());
        Note(b);
    }
    if (m_asleep)
    {
        Note("asleep: ignored");
        return;
    }
    const Reply reply = TakeReply(r.command);
    const bool ack = reply.kind == Kind::kAck || reply.kind == Kind::kShort;
    std::vector<uint8_t> data;
    auto needs = [&](size_t n) {
        if (r.data.size() >= n) return true;
        // A request without its data bytes is refused whatever the switches say.
        Queue(now + std::chrono::milliseconds(2), MakeFrame(r.command, kNak, {}, true), kTagAnswer);
        Note("refused: missing data");
        return false;
    };

    switch (r.command)
    {
        case kCmdPing:
            if (!needs(4)) return;
            break;
        case kCmdStopMouse:
            if (ack)
            {
                m_mouse = false;
                Cancel(kTagMouse);
            }
            break;
        case kCmdStartMouse:
            if (ack)
            {
                m_mouse = true;
                Cancel(kTagMouse);
                auto at = now + std::chrono::milliseconds(200);
                for (const MouseEvent& e : m_mouseScript)
                {
                    at += std::chrono::milliseconds(m_mouseGapMs);
                    std::vector<uint8_t> d;
                    uint8_t status = kAck;
                    switch (e.type)
                    {
                        case MouseEvent::kMove:
                            PutLe32(&d, e.dx);
                            PutLe32(&d, e.dy);
                            break;
                        case MouseEvent::kNakMove:
                            PutLe32(&d, e.dx);
                            PutLe32(&d, e.dy);
                            status = kNak;
                            break;
                        case MouseEvent::kClick: d.push_back(1); break;
                        case MouseEvent::kJunk: d.push_back(2); break;
                    }
                    Queue(at, MakeFrame(kCmdStartMouse, status, d, false), kTagMouse);
                }
            }
            break;
        case kCmdAutoTransfer:
        case kCmdDataTransfer:
            if (!needs(1)) return;
            if (ack) data = {0x01, 0x01};  // P2 and P4 passed
            break;
        case kCmdAudioTest:
        case kCmdAudioInput:
            if (ack)
            {
                const uint32_t h = m_nextHandle++;
                if (m_nextHandle == 0) m_nextHandle = 1;
                PutLe32(&data, h);
                m_routines.insert(h);
                if (r.command == kCmdAudioTest) m_tuneEnds[h] = now + std::chrono::milliseconds(m_tuneMs);
            }
            break;
        case kCmdMultiplexer:
            if (!needs(2)) return;
            if (ack)
            {
                m_muxMask = r.data[0];
                m_muxSetting = r.data[1];
            }
            break;
        case kCmdWiFi:
            if (!needs(1)) return;
            if (ack) m_wifi = r.data[0];
            break;
        case kCmdMicrophone:
            if (!needs(1)) return;
            if (ack) m_microphone = r.data[0];
            break;
        case kCmdBuzzer:
            if (!needs(1)) return;
            if (ack) m_buzzer = r.data[0];
            break;
        case kCmdSlave:
            if (!needs(1)) return;
            if (ack) m_slave = r.data[0];
            break;
        case kCmdTestRtc:
            if (ack)
            {
                Answer(r, reply, data, now);
                m_asleep = true;
                Note("asleep until the clock wakes the board");
                if (m_wakeMs >= 0)
                    Queue(now + std::chrono::milliseconds(m_wakeMs), MakeFrame(kCmdTestRtc, m_wakeStatus, {}, false),
                          kTagWake, true);
                return;
            }
            break;
        case kCmdManualRtc:
            if (ack)
            {
                Answer(r, reply, data, now);
                m_asleep = true;
                Note("asleep for a day");
                return;
            }
            break;
        case kCmdKill:
        {
            if (!needs(4)) return;
            const uint32_t h = static_cast<uint32_t>(GetLe32(r.data));
            if (ack && m_routines.erase(h) == 0)
            {
                // No routine of that handle runs: the board refuses.
                Reply nak = reply;
                nak.kind = Kind::kNak;
                nak.nakData = 0;
                Answer(r, nak, {}, now);
                return;
            }
            if (ack) m_tuneEnds.erase(h);
            break;
        }
        default: break;
    }
    Answer(r, reply, data, now);
}

std::string Board::State() const
{
    char b[256];
    std::snprintf(b, sizeof b,
                  "mouse=%d buzzer=%d slave=%d wifi=%d microphone=%d mux=%02X/%02X asleep=%d "
                  "routines=%zu badframes=%d",
                  m_mouse ? 1 : 0, m_buzzer, m_slave, m_wifi, m_microphone, m_muxMask, m_muxSetting, m_asleep ? 1 : 0,
                  m_routines.size(), m_badFrames);
    return b;
}

std::string Board::StateLine() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return State();
}

std::string Board::Control(const std::string& line, Clock::time_point now)
{
    std::lock_guard<std::mutex> g(m_lock);
    return ControlLocked(line, now);
}

std::string Board::ControlLocked(const std::string& line, Clock::time_point now)
{
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string t; in >> t;) w.push_back(t);
    if (w.empty()) return "err empty command";
    const std::string& verb = w[0];
    long v = 0;

    if (verb == "reset")
    {
        Reset();
        return "ok";
    }
    if (verb == "state") return "ok " + State();
    if (verb == "reply" || verb == "once")
    {
        // reply CMD ack|nak|silent|badcrc|short [NAKDATA] [DELAYMS]
        uint16_t c;
        Reply r;
        if (w.size() < 3 || !ParseCommand(w[1], &c) || !ParseKind(w[2], &r.kind))
            return "err usage: " + verb + " CMD ack|nak|silent|badcrc|short [NAKDATA] [DELAYMS]";
        if (w.size() > 3)
        {
            if (!ParseNumber(w[3], &v) || v < 0 || v > 255) return "err bad data count";
            r.nakData = static_cast<int>(v);
        }
        if (w.size() > 4)
        {
            if (!ParseNumber(w[4], &v) || v < 0 || v > 600000) return "err bad delay";
            r.delayMs = static_cast<int>(v);
        }
        if (verb == "reply")
        {
            const int keepDelay = m_replies.count(c) ? m_replies[c].delayMs : -1;
            if (w.size() <= 4) r.delayMs = keepDelay;
            m_replies[c] = r;
        }
        else
            m_once[c].push_back(r);
        return "ok";
    }
    if (verb == "delay")
    {
        uint16_t c;
        if (w.size() != 3 || !ParseCommand(w[1], &c) || !ParseNumber(w[2], &v) || v < 0 || v > 600000)
            return "err usage: delay CMD MS";
        m_replies[c].delayMs = static_cast<int>(v);
        return "ok";
    }
    if (verb == "handle")
    {
        if (w.size() != 2 || !ParseNumber(w[1], &v) || v == 0) return "err usage: handle N (not 0)";
        m_nextHandle = static_cast<uint32_t>(std::strtoul(w[1].c_str(), nullptr, 0));
        return "ok";
    }
    if (verb == "tune")
    {
        if (w.size() != 2 || !ParseNumber(w[1], &v) || v < 0) return "err usage: tune MS";
        m_tuneMs = static_cast<int>(v);
        return "ok";
    }
    if (verb == "wake")
    {
        if (w.size() != 2) return "err usage: wake MS|never|nak|now";
        if (w[1] == "never")
            m_wakeMs = -1;
        else if (w[1] == "nak")
            m_wakeStatus = kNak;
        else if (w[1] == "ack")
            m_wakeStatus = kAck;
        else if (w[1] == "now")
        {
            if (!m_asleep) return "err not asleep";
            Cancel(kTagWake);
            Queue(now, MakeFrame(kCmdTestRtc, m_wakeStatus, {}, false), kTagWake, true);
        }
        else if (ParseNumber(w[1], &v) && v >= 0 && v <= 600000)
            m_wakeMs = static_cast<int>(v);
        else
            return "err usage: wake MS|never|nak|ack|now";
        return "ok";
    }
    if (verb == "mouse")
    {
        if (w.size() == 2 && w[1] == "clear")
            m_mouseScript.clear();
        else if (w.size() == 2 && w[1] == "click")
            m_mouseScript.push_back({MouseEvent::kClick, 0, 0});
        else if (w.size() == 2 && w[1] == "junk")
            m_mouseScript.push_back({MouseEvent::kJunk, 0, 0});
        else if (w.size() == 3 && w[1] == "gap" && ParseNumber(w[2], &v) && v >= 0 && v < 10000)
            m_mouseGapMs = static_cast<int>(v);
        else if (w.size() == 4 && (w[1] == "move" || w[1] == "nakmove"))
        {
            long dx, dy;
            if (!ParseNumber(w[2], &dx) || !ParseNumber(w[3], &dy)) return "err usage: mouse move DX DY";
            m_mouseScript.push_back({w[1] == "move" ? MouseEvent::kMove : MouseEvent::kNakMove,
                                     static_cast<int32_t>(dx), static_cast<int32_t>(dy)});
        }
        else
            return "err usage: mouse clear|click|junk|gap MS|move DX DY|nakmove DX DY";
        return "ok";
    }
    if (verb == "frame" || verb == "raw")
    {
        // frame CMD STATUS [BYTE...]  /  raw BYTE...
        size_t first = verb == "frame" ? 3 : 1;
        uint16_t c = 0;
        long status = 0;
        if (verb == "frame" && (w.size() < 3 || !ParseCommand(w[1], &c) || !ParseNumber(w[2], &status)))
            return "err usage: frame CMD STATUS [BYTE...]";
        std::vector<uint8_t> bytes;
        for (size_t i = first; i < w.size(); ++i)
        {
            if (!ParseNumber(w[i], &v) || v < 0 || v > 255) return "err bad byte " + w[i];
            bytes.push_back(static_cast<uint8_t>(v));
        }
        Outgoing o;
        if (verb == "frame")
            o = MakeFrame(c, static_cast<uint8_t>(status), bytes, false);
        else if (bytes.empty())
            return "err usage: raw BYTE...";
        else
            o.raw = bytes;
        Queue(now, o, kTagRaw);
        return "ok";
    }
    if (verb == "count" || verb == "last")
    {
        uint16_t c;
        if (w.size() != 2 || !ParseCommand(w[1], &c)) return "err usage: " + verb + " CMD";
        if (verb == "count") return "ok " + std::to_string(m_count[c]);
        auto it = m_last.find(c);
        return it == m_last.end() ? "err none" : "ok " + Hex(it->second);
    }
    return "err unknown command " + verb;
}

}  // namespace ostra
