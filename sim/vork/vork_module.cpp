// The VORK module model: see vork_module.h.
#include "vork/vork_module.h"

#include <cstdio>
#include <cstdlib>

namespace vork {

namespace {

const uint8_t kEsc = 0x1B;
const uint8_t kCR = '\r';
const int kChecksumBit = 0x40;
const int kNoAnswerDelay = 255;
const char kLeads[] = "%$@#\"^";

// Two hexadecimal digits at s[i]; -1 when they are not.
int HexByte(const std::string& s, size_t i)
{
    if (i + 1 >= s.size()) return -1;
    int hi = HexValue(s[i]), lo = HexValue(s[i + 1]);
    return hi < 0 || lo < 0 ? -1 : hi * 16 + lo;
}

bool IsLead(uint8_t b)
{
    for (const char* p = kLeads; *p; ++p)
        if (b == static_cast<uint8_t>(*p)) return true;
    return false;
}

std::string Text(const Bytes& b) { return std::string(b.begin(), b.end()); }

}  // namespace

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ChecksumRight(const std::string& record)
{
    if (record.size() < 3) return false;
    unsigned sum = 0;
    for (size_t i = 0; i + 2 < record.size(); ++i) sum += static_cast<uint8_t>(record[i]);
    return HexByte(record, record.size() - 2) == static_cast<int>(sum & 0xFF);
}

std::string ToHex(const Bytes& b)
{
    std::string s;
    char h[4];
    for (uint8_t c : b)
    {
        snprintf(h, sizeof h, s.empty() ? "%02X" : " %02X", c);
        s += h;
    }
    return s;
}

bool FromHex(const std::string& text, Bytes& out)
{
    out.clear();
    int hi = -1;
    for (char c : text)
    {
        if (c == ' ' || c == ',') continue;
        const int v = HexValue(c);
        if (v < 0) return false;
        if (hi < 0)
            hi = v;
        else
        {
            out.push_back(static_cast<uint8_t>(hi * 16 + v));
            hi = -1;
        }
    }
    return hi < 0;
}

long BaudOfCode(int code)
{
    if (code == 9) return 57600;
    if (code < 1 || code > 8) code = 4;
    return 300L << (code - 1);
}

Module::Module() = default;

std::vector<Module::Output> Module::TakeOutput()
{
    std::vector<Output> out;
    out.swap(m_out);
    return out;
}

std::vector<std::string> Module::TakeNotes()
{
    std::vector<std::string> n;
    n.swap(m_notes);
    return n;
}

void Module::AnswerBytes(const Bytes& bytes)
{
    Output o;
    o.bytes = bytes;
    m_out.push_back(o);
}

void Module::Answer(const std::string& text, long delayMs)
{
    Output o;
    o.bytes.assign(text.begin(), text.end());
    o.delayMs = delayMs;
    m_out.push_back(o);
}

bool Module::WindowOpen(long nowMs) const { return m_alwaysWaiting || (m_windowEndMs >= 0 && nowMs < m_windowEndMs); }

void Module::OnHangup()
{
    m_pendingQuery = false;
    m_record.clear();
}

void Module::OnBytes(const uint8_t* p, size_t n, long baud, long nowMs)
{
    m_nowMs = nowMs;
    if (m_loopback)
    {
        Output o;
        o.bytes.assign(p, p + n);
        m_out.push_back(o);
        if (m_loopbackReads > 0 && --m_loopbackReads == 0)
        {
            m_loopback = false;
            Note("loop-back plug removed");
        }
        return;
    }
    for (size_t i = 0; i < n; ++i)
    {
        // An ESC enters service mode only at the service mode's speed: at
        // another one it is a data byte of the normal operation.
        const bool service = m_service || (p[i] == kEsc && WindowOpen(nowMs) && (baud == 0 || baud == kServiceBaud));
        const long want = service ? kServiceBaud : BaudOfCode(m_speed);
        if (baud != 0 && baud != want)
        {
            if (m_ignoredBaud != baud)
                Note("ignored at " + std::to_string(baud) + " baud (listening at " + std::to_string(want) + ")");
            m_ignoredBaud = baud;
            continue;
        }
        m_ignoredBaud = -1;
        if (!m_service && service)
        {
            m_service = true;
            m_windowEndMs = -1;
            m_upload.clear();
            m_record.clear();
            Note("service mode");
        }
        if (m_service)
            ServiceByte(p[i]);
        else
            NormalByte(p[i]);
    }
}

std::string Module::Identification() const
{
    if (!m_rawIdent.empty()) return Text(m_rawIdent);
    return m_lead + "/" + m_name + "*" + m_date + "\r";
}

void Module::ServiceByte(uint8_t b)
{
    if (m_pendingQuery)
    {
        m_pendingQuery = false;
        if (b == '/')
        {
            Answer(Identification());
            return;
        }
        if (b == '?')
        {
            std::string answer = (m_queryMark ? "?" : "") + Text(m_script) + (m_noEnd ? "" : "!\r");
            for (size_t i = 0; m_crlf && i < answer.size(); ++i)
                if (answer[i] == '\r') answer.insert(++i, 1, '\n');
            Answer(answer);
            return;
        }
        Note("lone '?' ignored");
    }
    switch (b)
    {
        case kEsc: Answer(":"); return;
        case '?': m_pendingQuery = true; return;
        case '*':
            Answer("*\r");
            Leave("left service mode, nothing stored");
            return;
        case '!': Store(); return;
        default: break;
    }
    m_upload.push_back(b);
    if (b != kCR)
    {
        m_record.push_back(static_cast<char>(b));
        return;
    }
    std::string answer;
    const std::string record = m_record;
    m_record.clear();
    if (!record.empty() && AnswerRecord(record, true, answer)) Answer(answer);
}

void Module::Store()
{
    std::string answer = "!\r", what;
    if (m_upload.empty())
    {
        m_script.clear();
        what = "script cleared";
    }
    else if (m_upload.size() > kScriptCapacity)
    {
        answer = "\r";
        what = "upload of " + std::to_string(m_upload.size()) + " bytes refused, nothing stored";
    }
    else
    {
        m_script = m_upload;
        what = "script stored (" + std::to_string(m_script.size()) + " bytes)";
    }
    if (m_storeAnswer)
        Answer(answer);
    else
        what += ", no answer";
    Leave(what);
    RunScript();
}

void Module::Leave(const std::string& why)
{
    m_service = false;
    m_upload.clear();
    m_record.clear();
    m_pendingQuery = false;
    Note(why);
}

void Module::NormalByte(uint8_t b)
{
    if (IsLead(b))
    {
        m_record.assign(1, static_cast<char>(b));
        return;
    }
    if (m_record.empty()) return;
    if (b != kCR)
    {
        m_record.push_back(static_cast<char>(b));
        return;
    }
    const std::string record = m_record;
    m_record.clear();
    if (HexByte(record, 1) != m_address)
    {
        Note("record for another address: " + record);
        return;
    }
    for (const std::string& prefix : m_muted)
        if (record.compare(0, prefix.size(), prefix) == 0)
        {
            Note("muted: " + record);
            return;
        }
    std::string answer;
    if ((m_config & kChecksumBit) && !ChecksumRight(record))
    {
        if (!AnswerBadChecksum(record, answer)) return;
    }
    else if (!AnswerRecord(record, false, answer))
        return;
    if (m_delay == kNoAnswerDelay)
        Note("answer delay 255: no answer");
    else if (!m_holdPrefix.empty() && record.compare(0, m_holdPrefix.size(), m_holdPrefix) == 0)
    {
        m_holdPrefix.clear();
        m_kept = answer;
        m_keeping = true;
        Note("answer kept back: " + record);
    }
    else
        Answer(answer, m_delay);
}

bool Module::ControlQuiet(const std::vector<std::string>& w, std::string& reply)
{
    const std::string& c = w[0];
    Bytes prefix;
    if (c == "release")
    {
        if (!m_keeping)
            reply = "err no answer kept back";
        else
        {
            Answer(m_kept);
            m_keeping = false;
            m_kept.clear();
            reply = "ok";
        }
    }
    else if (c == "mute" && w.size() == 2 && w[1] == "clear")
    {
        m_muted.clear();
        reply = "ok";
    }
    else if (w.size() != 2 || !FromHex(w[1], prefix) || prefix.empty())
        reply = "err usage: " + c + " PREFIXHEX" + (c == "mute" ? " | mute clear" : "");
    else
    {
        if (c == "mute")
            m_muted.push_back(Text(prefix));
        else
            m_holdPrefix = Text(prefix);
        reply = "ok";
    }
    return true;
}

bool Module::AnswerRule(const std::string& record, std::string& answer) const
{
    for (const Rule& r : m_rules)
        if (record.compare(0, r.prefix.size(), r.prefix) == 0)
        {
            answer = Text(r.answer);
            return true;
        }
    return false;
}

bool Module::AnswerRecord(const std::string& record, bool inService, std::string& answer)
{
    return AnswerRule(record, answer) || (!inService && (AnswerReading(record, answer) || AnswerIo(record, answer)));
}

bool Module::AnswerBadChecksum(const std::string& record, std::string&)
{
    Note("record with a wrong checksum: " + record);
    return false;
}

// "#" AA n (and its checksum digits in checksum mode): ">" and the input's
// value, with the module's checksum when it uses one.
bool Module::AnswerReading(const std::string& record, std::string& answer)
{
    const size_t bare = (m_config & kChecksumBit) ? kReadingLength + 2 : kReadingLength;
    if (record.size() != bare || record[0] != '#' || record[3] < '0' || record[3] >= '0' + kInputs) return false;
    std::string value = m_value[record[3] - '0'];
    answer = ">" + value;
    if (m_config & kChecksumBit)
    {
        unsigned sum = 0;
        for (unsigned char c : answer) sum += c;
        char d[3];
        snprintf(d, sizeof d, "%02X", sum & 0xFF);
        answer += d;
    }
    answer += '\r';
    return true;
}

bool Module::ControlReading(const std::vector<std::string>& w, std::string& reply)
{
    // A value inside each resistor stage's pass window of the module test.
    static const char* const kStage[] = {"+0.990", "+1.980", "+4.260", "+9.050"};
    if (w[0] == "stage" && w.size() == 2 && atoi(w[1].c_str()) >= 1 && atoi(w[1].c_str()) <= 4)
    {
        for (std::string& v : m_value) v = kStage[atoi(w[1].c_str()) - 1];
        reply = "ok";
    }
    else if (w[0] == "value" && w.size() == 3 && atoi(w[1].c_str()) >= 0 && atoi(w[1].c_str()) < kInputs)
    {
        m_value[atoi(w[1].c_str())] = w[2];
        reply = "ok";
    }
    else if (w[0] == "firmware" && w.size() == 2 && (w[1] == "old" || w[1] == "new"))
    {
        m_date = w[1] == "old" ? "20041004" : "20240115";  // the last old type, a new one
        m_rawIdent.clear();
        reply = "ok";
    }
    else
        reply = "err usage: stage 1-4 | value INPUT TEXT | firmware old|new";
    return true;
}

std::string Module::StartupScript() const
{
    const std::string script(m_script.begin(), m_script.end());
    for (size_t at = 0; at < script.size();)
    {
        const size_t start = script.find_first_not_of(" \t\r\n", at);
        if (start == std::string::npos) break;
        const size_t cr = script.find('\r', start);
        if (cr == std::string::npos) break;
        if (script[start] == '$' && cr - start >= 4 && script[start + 3] == 'E') return script.substr(0, start);
        at = cr + 1;
    }
    return script;
}

void Module::RunScript()
{
    m_address = 0;
    m_delay = 10;
    m_speed = 4;
    m_config = 0;
    std::string record;
    bool collecting = false;
    for (char b : StartupScript())
    {
        if (b == kCR && collecting)
        {
            collecting = false;
            std::string body = record.substr(1);
            if (record[0] != '%') continue;
            if (m_config & kChecksumBit)
            {
                if (!ChecksumRight(record)) continue;
                body.resize(body.size() - 2);
            }
            if (body.size() != 10 || HexByte(body, 0) != m_address) continue;
            int v[5];
            bool ok = true;
            for (int k = 0; k < 5; ++k) ok = ok && (v[k] = HexByte(body, 2 * k)) >= 0;
            if (!ok) continue;
            m_address = v[1];
            m_delay = v[2];
            m_speed = v[3];
            m_config = v[4];
        }
        else if (IsLead(b))
        {
            collecting = true;
            record.assign(1, static_cast<char>(b));
        }
        else if (collecting)
            record.push_back(static_cast<char>(b));
    }
}

bool Module::ControlScript(const std::vector<std::string>& w, std::string& reply)
{
    if (w[0] == "script?")
    {
        reply = "ok " + ToHex(m_script);
        return true;
    }
    Bytes b;
    if (w.size() > 2 || (w.size() == 2 && !FromHex(w[1], b)))
        reply = "err usage: script [HEX]";
    else if (b.size() > kScriptCapacity)
        reply = "err a script holds at most 255 bytes";
    else
    {
        m_script = b;
        RunScript();
        reply = "ok";
    }
    return true;
}

bool Module::Control(const std::vector<std::string>& w, long nowMs, std::string& reply)
{
    const std::string& c = w[0];
    auto onOff = [&](bool& flag) {
        if (w.size() != 2 || (w[1] != "on" && w[1] != "off"))
            reply = "err usage: " + c + " on|off";
        else
        {
            flag = w[1] == "on";
            reply = "ok";
        }
        return true;
    };
    if (c == "power")
    {
        long ms = w.size() > 1 ? atol(w[1].c_str()) : kDefaultWindowMs;
        if (ms <= 0) ms = kDefaultWindowMs;
        if (m_service) Leave("power-on");
        m_windowEndMs = nowMs + ms;
        m_resetMark = true;
        Note("power-on: waiting " + std::to_string(ms) + " ms");
        reply = "ok";
        return true;
    }
    if (c == "waiting") return onOff(m_alwaysWaiting);
    if (c == "loopback")
    {
        m_loopbackReads = w.size() == 2 ? atoi(w[1].c_str()) : 0;
        if (m_loopbackReads > 0)
        {
            m_loopback = true;
            reply = "ok";
            return true;
        }
        return onOff(m_loopback);
    }
    if (c == "noend") return onOff(m_noEnd);
    if (c == "storeanswer") return onOff(m_storeAnswer);
    if (c == "qmark") return onOff(m_queryMark);
    if (c == "crlf") return onOff(m_crlf);
    if (c == "script" || c == "script?") return ControlScript(w, reply);
    if (c == "ident")
    {
        if (w.size() == 2 && w[1] != "default" && FromHex(w[1], m_rawIdent))
            reply = "ok";
        else if (w.size() == 4)
        {
            m_lead = w[1], m_name = w[2], m_date = w[3];
            m_rawIdent.clear();
            reply = "ok";
        }
        else
            reply = "err usage: ident LEAD NAME DATE | ident HEX";
        return true;
    }
    if (c == "stage" || c == "value" || c == "firmware") return ControlReading(w, reply);
    if (c == "unwire" || c == "wire" || c == "counter" || c == "input" || c == "pulse" || c == "io?")
        return ControlIo(w, reply);
    if (c == "mute" || c == "hold" || c == "release") return ControlQuiet(w, reply);
    if (c == "reply")
    {
        Rule r;
        Bytes prefix;
        if (w.size() == 2 && w[1] == "clear")
        {
            m_rules.clear();
            reply = "ok";
        }
        else if (w.size() != 3 || !FromHex(w[1], prefix) || prefix.empty() || !FromHex(w[2], r.answer))
            reply = "err usage: reply PREFIXHEX ANSWERHEX | reply clear";
        else
        {
            r.prefix = Text(prefix);
            m_rules.push_back(r);
            reply = "ok";
        }
        return true;
    }
    if (c == "state")
    {
        reply = "ok " + StateLine();
        return true;
    }
    if (c == "reset")
    {
        *this = Module();
        reply = "ok";
        return true;
    }
    return false;
}

std::string Module::StateLine() const
{
    char b[160];
    snprintf(b, sizeof b, "mode=%s waiting=%s loopback=%s address=%d speed=%d config=%02X delay=%d script=%zu",
             m_service ? "service" : "normal",
             m_alwaysWaiting      ? "always"
             : m_windowEndMs >= 0 ? "window"
                                  : "no",
             m_loopback ? "on" : "off", m_address, m_speed, m_config, m_delay, m_script.size());
    return b;
}

}  // namespace vork
