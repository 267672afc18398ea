#include "kapro/monitor_model.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <ctime>

namespace kapro_sim {

namespace {

const UnitType kUnits[] = {
    {"KAPRO-03", "25", "512", "1024", "2.14", "3", "03104217"},
    {"KAPRO-02", "25", "512", "512", "2.10", "2", "02100833"},
    {"VELTO-01", "33", "1024", "2048", "3.01", "1", "01100512"},
};

const char kIdentCommand[] = "I000000";
const char kOk[] = "OK\r\n";
const char kUnknown[] = "?\r\n";
const char kDone[] = "*\r\n";
const char kBiosDone[] = "00000000\r\n";
const char kPageAccepted[] = "%\r\n";
const char kPageRefused[] = "E\r\n";
const char kPageBadCrc[] = "!CRC\r\n";
const char kUserProgram[] = "User prog start\r\n";
const uint32_t kMulbrekAddress = 0x710000;
const uint8_t kWatchdogRoutine[] = {0x06, 0x07, 0x05, 0x68, 0xFE};
const uint32_t kWatchdogAddress = 0x700000;
const uint32_t kSwitchAddress = 0x003002;
const size_t kReadMax = 120;  // bytes one read may ask: the reply fits a frame
const uint8_t kRecordRun = 0x73;
const uint8_t kRecordGeneral = 0x6E;
// The VELTO-01 BIOS routines: the compare of the two BIOS copies and the
// write of the serial number from 700000.
const uint32_t kBiosCompare = 0xFF0038;
const char kBiosCompareArgs[] = "00FF0000,008F0000,00010000";
const uint32_t kSerialWrite = 0xFF0014;
const char kSerialWriteArgs[] = "00700000,00000008,00FFFE17";
const uint32_t kSerialBuffer = 0x700000;
const char kBiosCallDone[] = ">00000000\r\n";
const char kBiosCopiesDiffer[] = ">0000A5C3\r\n";
// The analog program's sweep: every round moves all channels on.
const int kSweep[] = {0, 256, 600};
const char* const kFieldKeys[] = {"board", "cpu", "xtal", "rom", "ram", "bios", "rev", "sn"};

std::string Printable(const Bytes& b)
{
    std::string s;
    for (uint8_t c : b)
    {
        if (c == '\n')
            s += "\\n";
        else if (c == '\r')
            s += "\\r";
        else if (c >= 0x20 && c < 0x7F)
            s += static_cast<char>(c);
        else
        {
            char h[8];
            std::snprintf(h, sizeof h, "\\x%02X", c);
            s += h;
        }
    }
    return s;
}

// "\r", "\n", "\t", "\xHH" and "\\" of a control text.
std::string Unescape(const std::string& t)
{
    std::string s;
    for (size_t i = 0; i < t.size(); ++i)
    {
        if (t[i] != '\\' || i + 1 >= t.size())
        {
            s += t[i];
            continue;
        }
        const char c = t[++i];
        if (c == 'r')
            s += '\r';
        else if (c == 'n')
            s += '\n';
        else if (c == 't')
            s += '\t';
        else if (c == 'x' && i + 2 < t.size())
        {
            s += static_cast<char>(std::strtoul(t.substr(i + 1, 2).c_str(), nullptr, 16));
            i += 2;
        }
        else
            s += c;
    }
    return s;
}

std::string Join(const std::vector<std::string>& w, size_t from)
{
    std::string s;
    for (size_t i = from; i < w.size(); ++i) s += (i > from ? " " : "") + w[i];
    return s;
}

bool ParseHex(const std::string& s, size_t from, size_t n, uint32_t* v)
{
    if (from + n > s.size()) return false;
    uint32_t r = 0;
    for (size_t i = from; i < from + n; ++i)
    {
        const char c = s[i];
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else
            return false;
        r = r * 16 + static_cast<uint32_t>(d);
    }
    *v = r;
    return true;
}

bool ParseNumber(const std::string& s, long* v)
{
    char* end = nullptr;
    const long r = std::strtol(s.c_str(), &end, 0);
    if (s.empty() || *end) return false;
    *v = r;
    return true;
}

bool ParseDecimal(const std::string& s, size_t from, size_t n, int* v)
{
    if (from + n > s.size()) return false;
    int r = 0;
    for (size_t i = from; i < from + n; ++i)
    {
        if (s[i] < '0' || s[i] > '9') return false;
        r = r * 10 + (s[i] - '0');
    }
    *v = r;
    return true;
}

// "A0B1..." as bytes; false for an odd count or a character that is no hex digit.
bool HexBytes(const std::string& s, Bytes* out)
{
    if (s.size() % 2) return false;
    out->clear();
    for (size_t i = 0; i < s.size(); i += 2)
    {
        uint32_t b = 0;
        if (!ParseHex(s, i, 2, &b)) return false;
        out->push_back(static_cast<uint8_t>(b));
    }
    return true;
}

std::string HexText(const Bytes& b)
{
    std::string s;
    char h[4];
    for (size_t i = 0; i < b.size(); ++i)
    {
        std::snprintf(h, sizeof h, i ? " %02X" : "%02X", b[i]);
        s += h;
    }
    return s;
}

// The switch as the I/O controller shows it at 003002: its four bits in the
// upper half of the byte, in reverse order.
uint8_t SwitchByte(int s)
{
    uint8_t v = 0;
    for (int bit = 0; bit < 4; ++bit)
        if (s & (1 << bit)) v = static_cast<uint8_t>(v | (0x80 >> bit));
    return v;
}

std::string DefaultBanner(const UnitType& unit)
{
    return std::string("\r\nKovrix Marhold monitor 3.2 (VELTO-01 core)\r\nboard ") + unit.name + "\r\nSystem ready\r\n";
}

std::map<std::string, std::string> DefaultFields(const UnitType& unit)
{
    return {{"board", unit.name}, {"cpu", "Kovrix 386EX (VELTO-01)"},
            {"xtal", unit.xtal},  {"rom", unit.rom},
            {"ram", unit.ram},    {"bios", unit.bios},
            {"rev", unit.rev},    {"sn", unit.sn}};
}

}  // namespace

const UnitType* FindUnit(const std::string& name)
{
    for (const UnitType& u : kUnits)
        if (name == u.name) return &u;
    return nullptr;
}

Monitor::Monitor(const UnitType& unit) : m_unit(&unit), m_memory(kMemorySize, 0)
{
    m_banner = DefaultBanner(unit);
    m_fieldOrder.assign(std::begin(kFieldKeys), std::end(kFieldKeys));
    m_fields = DefaultFields(unit);
    const std::time_t t = std::time(nullptr);
    std::tm tm = *std::gmtime(&t);
    const int now[7] = {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_wday};
    for (int i = 0; i < 7; ++i) m_clock[i] = now[i];
}

std::vector<Output> Monitor::TakeOutputs()
{
    std::vector<Output> out;
    out.swap(m_out);
    return out;
}

std::vector<std::string> Monitor::TakeNotes()
{
    std::vector<std::string> out;
    out.swap(m_notes);
    return out;
}

std::string Monitor::Status() const
{
    static const char* const kStates[] = {"running", "booting", "booted", "hung", "userprog", "mulbrek"};
    char b[160];
    std::snprintf(b, sizeof b, "unit=%s state=%s pages=%d stored=%d badpages=%d loaded=%d started=%d badframes=%lu",
                  m_unit->name, kStates[static_cast<int>(m_state)], m_pages, m_pageRecords, m_badPages,
                  m_loaded ? 1 : 0, m_started ? 1 : 0, m_badFrames);
    return m_devices ? b + (" " + m_devices->Status()) : std::string(b);
}

void Monitor::Reply(const std::string& text, long delayMs)
{
    Output o;
    o.bytes.assign(text.begin(), text.end());
    o.delayMs = delayMs;
    o.answer = true;
    m_out.push_back(o);
}

void Monitor::Raw(const std::string& text, long delayMs)
{
    if (text.empty()) return;
    Output o;
    o.bytes.assign(text.begin(), text.end());
    o.delayMs = delayMs;
    m_out.push_back(o);
}

void Monitor::Boot(long delayMs)
{
    m_state = State::kBooting;
    m_started = false;
    m_loadPages = 0;
    m_program = "none";
    Note("boot, banner in " + std::to_string(delayMs) + " ms");
    Raw(m_bannerNoise, delayMs);
    const size_t pieces = m_bannerPieces < 1 ? 1 : static_cast<size_t>(m_bannerPieces);
    const size_t size = (m_banner.size() + pieces - 1) / pieces;
    long at = delayMs;
    for (size_t from = 0; from < m_banner.size(); from += size)
    {
        if (from > 0) at += m_bannerGapMs;
        Raw(m_banner.substr(from, size), at);
    }
    // The unit answers again once its banner is out (the state is taken on
    // by the next request after that time; see OnCommand).
    m_bootDoneMs = m_nowMs + at;
}

std::string Monitor::Ident() const
{
    if (!m_identText.empty()) return m_identText;
    std::string s;
    for (const std::string& key : m_fieldOrder)
    {
        auto it = m_fields.find(key);
        if (it != m_fields.end()) s += key + "=" + it->second + ";";
    }
    return s;
}

void Monitor::OnBadFrame()
{
    ++m_badFrames;
    Note("request with a wrong checksum: not answered");
}

void Monitor::OnCommand(const Bytes& command, long nowMs)
{
    m_nowMs = nowMs;
    if (m_state == State::kBooting && nowMs >= m_bootDoneMs) m_state = State::kBooted;
    if (!command.empty() && (command[0] == kRecordRun || command[0] == kRecordGeneral) && command.size() >= 8)
    {
        if (m_state == State::kRunning || m_state == State::kBooted)
            OnPage(command);
        else
            Note("page record ignored: the monitor does not run");
        return;
    }
    std::string cmd(command.begin(), command.end());
    if (!cmd.empty() && cmd.back() == '\n') cmd.pop_back();
    if (!cmd.empty() && cmd.back() == '\r') cmd.pop_back();
    Note("command " + Printable(Bytes(cmd.begin(), cmd.end())));
    OnText(cmd, nowMs);
}

void Monitor::OnText(const std::string& cmd, long nowMs)
{
    const bool ident = cmd == kIdentCommand;
    // The operator's reset, played by --autoboot: an identification asked
    // of a unit that has not just booted brings the banner.
    if (ident && m_autobootMs >= 0 && m_state != State::kBooted && m_state != State::kBooting)
    {
        Boot(m_autobootMs);
        return;
    }
    if (m_state != State::kRunning && m_state != State::kBooted)
    {
        Note("not answered: the monitor does not run");
        return;
    }
    m_extraDelayMs = 0;
    // The longest prefix that has an override wins.
    const Override* o = nullptr;
    size_t best = 0;
    for (const auto& kv : m_overrides)
        if (cmd.compare(0, kv.first.size(), kv.first) == 0 && kv.first.size() >= best)
        {
            o = &kv.second;
            best = kv.first.size();
        }
    if (o && o->kind == Override::kSilent)
    {
        Note("silent as armed");
        return;
    }
    if (o && o->kind == Override::kText)
    {
        Reply(o->text, o->delayMs);
        return;
    }
    if (o && o->kind == Override::kLate) m_extraDelayMs = o->delayMs;

    const long d = m_extraDelayMs;
    if (ident)
    {
        m_state = State::kRunning;
        if (m_identDelayMs >= 0) Reply(Ident(), m_identDelayMs + d);
    }
    else if (cmd.empty())
        Reply(kUnknown, d);
    else if (cmd[0] == 'W')
        OnWrite(cmd);
    else if (cmd[0] == 'R')
        OnRead(cmd);
    else if (cmd == "T:RAM")
    {
        if (!m_ramSilent) Reply(m_ramReply, m_ramDelayMs + d);
    }
    else if (cmd == "T:RTC")
        Reply(ClockText(nowMs), d);
    else if (cmd[0] == 'G')
        OnCall(cmd, nowMs);
    else if (cmd == "SUE")
    {
        m_pages = 0;
        m_pageRecords = 0;
        m_badPages = 0;
        m_loaded = false;
        Reply(kDone, d);
    }
    else if (cmd == "SUD")
    {
        // The pages stored since "SUE" make the program; a "SUD" without
        // them (the EEPROM writer's load opens with one) leaves the program
        // in memory as it was.
        m_loaded = m_loaded || m_pageRecords > 0;
        m_loadPages = 0;
        Reply(kDone, d);
    }
    else if (cmd[0] == 'Y' && cmd.find('<') != std::string::npos)
    {
        // A copy of memory: Y target < source , end.
        ++m_copies;
        Note("copy " + cmd.substr(1));
        Reply(kDone, d);
    }
    else if (cmd.compare(0, 2, "S8") == 0)
        Reply(kDone, d);
    else
        Reply(kUnknown, d);
}

void Monitor::OnWrite(const std::string& cmd)
{
    // W aaaaaa < bb bb ...
    uint32_t address = 0;
    if (cmd.size() < 8 || cmd[7] != '<' || !ParseHex(cmd, 1, 6, &address) || (cmd.size() - 8) % 2 != 0)
    {
        Reply(kUnknown, m_extraDelayMs);
        return;
    }
    Bytes data;
    for (size_t i = 8; i < cmd.size(); i += 2)
    {
        uint32_t b = 0;
        if (!ParseHex(cmd, i, 2, &b))
        {
            Reply(kUnknown, m_extraDelayMs);
            return;
        }
        data.push_back(static_cast<uint8_t>(b));
    }
    for (size_t i = 0; i < data.size(); ++i)
    {
        m_memory[(address + i) & (kMemorySize - 1)] = data[i];
        if (m_devices) m_devices->Wrote((address + i) & (kMemorySize - 1), data[i]);
    }
    Reply(kOk, m_extraDelayMs);
}

void Monitor::OnRead(const std::string& cmd)
{
    // R aaaaaa , nn
    uint32_t address = 0;
    uint32_t count = 0;
    if (cmd.size() != 10 || cmd[7] != ',' || !ParseHex(cmd, 1, 6, &address) || !ParseHex(cmd, 8, 2, &count) ||
        count == 0 || count > kReadMax)
    {
        Reply(kUnknown, m_extraDelayMs);
        return;
    }
    std::string text = "=";
    for (uint32_t i = 0; i < count; ++i)
    {
        const uint32_t a = (address + i) & (kMemorySize - 1);
        uint8_t b = a == kSwitchAddress ? SwitchByte(m_dip) : m_memory[a];
        if (m_devices) m_devices->Read(a, &b);
        char h[4];
        std::snprintf(h, sizeof h, "%02X", b);
        text += h;
    }
    Reply(text + "\r\n", m_extraDelayMs);
}

void Monitor::OnCall(const std::string& cmd, long nowMs)
{
    // G [args] : aaaaaa
    const size_t colon = cmd.rfind(':');
    uint32_t address = 0;
    if (colon == std::string::npos || cmd.size() - colon != 7 || !ParseHex(cmd, colon + 1, 6, &address))
    {
        Reply(kUnknown, m_extraDelayMs);
        return;
    }
    const std::string args = cmd.substr(1, colon - 1);
    std::string answer;
    if (m_devices && m_devices->Call(address, args, m_memory, answer))
        Reply(answer, m_extraDelayMs);
    else if (address == 0xFF0040)
    {
        Reply(SetClock(args, nowMs) ? kBiosDone : kUnknown, m_extraDelayMs);
    }
    else if (address == kWatchdogAddress && args.empty() &&
             std::equal(std::begin(kWatchdogRoutine), std::end(kWatchdogRoutine), m_memory.begin() + kWatchdogAddress))
    {
        // The routine stops serving the watchdog: the unit resets itself.
        if (m_watchdogMs < 0)
        {
            m_state = State::kHung;
            Note("watchdog routine runs, the watchdog never fires");
        }
        else
            Boot(m_watchdogMs);
    }
    else if (StartProgram(address, args))
        return;
    else if (address == kBiosCompare && args == kBiosCompareArgs)
        Reply(m_biosDiffer ? kBiosCopiesDiffer : kBiosCallDone, m_extraDelayMs);
    else if (address == kSerialWrite && args == kSerialWriteArgs)
    {
        std::string sn;
        for (uint32_t i = 0; i < 8; ++i) sn += static_cast<char>(m_memory[kSerialBuffer + i]);
        m_fields["sn"] = sn;
        Note("serial number " + sn + " written");
        Reply(kBiosCallDone, m_extraDelayMs);
    }
    else if (address == 0xFF0000 && args.empty() && m_loaded)
    {
        m_started = true;
        m_state = State::kUserProg;
        Note("user program started");
        Raw(kUserProgram, 20);
    }
    else
        Reply(kBiosDone, m_extraDelayMs);
}

void Monitor::OnPage(const Bytes& r)
{
    const int number = m_pages + 1;
    auto arm = m_pageArms.find(number);
    if (arm != m_pageArms.end() && arm->second.silentCount > 0)
    {
        --arm->second.silentCount;
        Note("page " + std::to_string(number) + " not answered as armed");
        return;
    }
    ++m_pages;
    if (arm != m_pageArms.end() && arm->second.refuse)
    {
        m_pageArms.erase(arm);
        Note("page " + std::to_string(number) + " refused as armed");
        Reply(kPageRefused);
        return;
    }
    // Check the layout and the CRC, then store.
    const size_t n = r.size();
    const uint16_t crc = static_cast<uint16_t>(r[n - 2] | (r[n - 1] << 8));
    bool ok = PageCrc(r.data(), n - 2) == crc;
    const uint32_t address = r[1] | (r[2] << 8) | (static_cast<uint32_t>(r[3]) << 16);
    std::vector<std::pair<uint32_t, uint8_t>> bytes;
    if (ok && r[0] == kRecordRun)
    {
        const size_t m = r[4];
        ok = m >= 1 && n == 5 + m + 2 && ((address & 0x7F) + m) <= 128;
        for (size_t i = 0; ok && i < m; ++i) bytes.push_back({address + static_cast<uint32_t>(i), r[5 + i]});
    }
    else if (ok)
    {
        size_t marked = 0;
        for (int k = 0; k < 16 && n >= 22; ++k)
            for (int b = 0; b < 8; ++b)
                if (r[4 + k] & (1 << b)) ++marked;
        ok = n >= 22 && (address & 0x7F) == 0 && marked >= 1 && n == 20 + marked + 2;
        size_t next = 20;
        for (int i = 0; ok && i < 128; ++i)
            if (r[4 + i / 8] & (1 << (i % 8))) bytes.push_back({address + static_cast<uint32_t>(i), r[next++]});
    }
    if (!ok)
    {
        ++m_badPages;
        Note("page " + std::to_string(number) + " with a bad CRC or layout: refused");
        Reply(kPageBadCrc);
        return;
    }
    for (const auto& b : bytes) m_memory[b.first & (kMemorySize - 1)] = b.second;
    ++m_pageRecords;
    ++m_loadPages;
    char note[96];
    std::snprintf(note, sizeof note, "page %d '%c' %06X, %zu bytes stored", number, r[0], address, bytes.size());
    Note(note);
    Reply(kPageAccepted);
}

bool Monitor::SetClock(const std::string& args, long nowMs)
{
    // YYYYMMDD , HHMMSSWW
    int f[7];
    if (args.size() != 17 || args[8] != ',' || !ParseDecimal(args, 0, 4, &f[0]) || !ParseDecimal(args, 4, 2, &f[1]) ||
        !ParseDecimal(args, 6, 2, &f[2]) || !ParseDecimal(args, 9, 2, &f[3]) || !ParseDecimal(args, 11, 2, &f[4]) ||
        !ParseDecimal(args, 13, 2, &f[5]) || !ParseDecimal(args, 15, 2, &f[6]))
        return false;
    for (int i = 0; i < 7; ++i) m_clock[i] = f[i];
    m_clockSetMs = nowMs;
    // A reset clock (all zero) stands still until it is set.
    m_clockRuns = f[1] >= 1 && f[1] <= 12 && f[2] >= 1 && f[0] >= 1970;
    Note("clock set to " + args);
    return true;
}

std::string Monitor::ClockText(long nowMs) const
{
    int c[7];
    for (int i = 0; i < 7; ++i) c[i] = m_clock[i];
    if (m_clockRuns)
    {
        std::tm tm = {};
        tm.tm_year = c[0] - 1900;
        tm.tm_mon = c[1] - 1;
        tm.tm_mday = c[2];
        tm.tm_hour = c[3];
        tm.tm_min = c[4];
        tm.tm_sec = c[5];
        const std::time_t base = timegm(&tm);
        const long elapsed = (nowMs - m_clockSetMs) / 1000;
        const std::time_t t = base + elapsed;
        std::tm now = *std::gmtime(&t);
        const long days = static_cast<long>(t / 86400 - base / 86400);
        c[0] = now.tm_year + 1900;
        c[1] = now.tm_mon + 1;
        c[2] = now.tm_mday;
        c[3] = now.tm_hour;
        c[4] = now.tm_min;
        c[5] = now.tm_sec;
        c[6] = static_cast<int>((m_clock[6] + days) % 7);
    }
    char b[64];
    std::snprintf(b, sizeof b, "RTC d:%04d%02d%02d t:%02d%02d%02d%02d\r\n", c[0], c[1], c[2], c[3], c[4], c[5], c[6]);
    return b;
}

// ---- control ----

bool Monitor::Control(const std::vector<std::string>& w, long nowMs, std::string& reply)
{
    m_nowMs = nowMs;
    if (w.empty()) return false;
    return ControlBoot(w, reply) || ControlIdent(w, reply) || ControlReplies(w, reply) || ControlMemory(w, reply) ||
           ControlTests(w, reply) || ControlPrograms(w, reply) || (m_devices && m_devices->Control(w, reply));
}

bool Monitor::ControlBoot(const std::vector<std::string>& w, std::string& reply)
{
    const std::string& c = w[0];
    long v = 0;
    if (c == "reset")
    {
        Boot(m_bootMs);
        reply = "ok";
    }
    else if (c == "autoboot" && w.size() == 2)
    {
        if (w[1] == "off")
            m_autobootMs = -1;
        else if (ParseNumber(w[1], &v) && v >= 0)
            m_autobootMs = v;
        else
            return reply = "err autoboot MS|off", true;
        reply = "ok";
    }
    else if (c == "banner" && w.size() >= 2)
    {
        if (w[1] == "text")
            m_banner = Unescape(Join(w, 2));
        else if (w[1] == "default")
        {
            m_banner = DefaultBanner(*m_unit);
            m_bannerNoise.clear();
            m_bannerPieces = 1;
            m_bannerGapMs = 0;
        }
        else if (w[1] == "split" && w.size() == 4 && ParseNumber(w[2], &v) && v >= 1)
        {
            m_bannerPieces = static_cast<int>(v);
            if (!ParseNumber(w[3], &m_bannerGapMs)) return reply = "err banner split K MS", true;
        }
        else if (w[1] == "noise")
        {
            Bytes b;
            if (w.size() != 3 || !HexBytes(w[2], &b)) return reply = "err banner noise HEX", true;
            m_bannerNoise.assign(b.begin(), b.end());
        }
        else
            return reply = "err banner text T|default|split K MS|noise HEX", true;
        reply = "ok";
    }
    else if (c == "unit" && w.size() == 2)
    {
        const UnitType* u = FindUnit(w[1]);
        if (!u) return reply = "err unit KAPRO-03|KAPRO-02|VELTO-01", true;
        const long autoboot = m_autobootMs;  // the line's setting, not the unit's
        Devices* devices = m_devices;        // the simulator's, not the unit's
        *this = Monitor(*u);
        m_autobootMs = autoboot;
        m_devices = devices;
        reply = "ok";
    }
    else
        return false;
    return true;
}

bool Monitor::ControlIdent(const std::vector<std::string>& w, std::string& reply)
{
    if (w[0] != "ident" || w.size() < 2) return false;
    long v = 0;
    if (w[1] == "drop" && w.size() == 3)
    {
        m_fields.erase(w[2]);
    }
    else if (w[1] == "text")
        m_identText = Unescape(Join(w, 2));
    else if (w[1] == "default")
    {
        m_fields = DefaultFields(*m_unit);
        m_identText.clear();
        m_identDelayMs = 0;
    }
    else if (w[1] == "late" && w.size() == 3 && ParseNumber(w[2], &v) && v >= 0)
        m_identDelayMs = v;
    else if (w[1] == "silent")
        m_identDelayMs = -1;
    else if (w[1] == "ok")
        m_identDelayMs = 0;
    else if (w.size() >= 3)
    {
        if (!m_fields.count(w[1]) && std::find(m_fieldOrder.begin(), m_fieldOrder.end(), w[1]) == m_fieldOrder.end())
            m_fieldOrder.push_back(w[1]);
        m_fields[w[1]] = Unescape(Join(w, 2));
    }
    else
        return reply = "err ident KEY VALUE|drop KEY|text T|default|late MS|silent|ok", true;
    reply = "ok";
    return true;
}

bool Monitor::ControlReplies(const std::vector<std::string>& w, std::string& reply)
{
    const std::string& c = w[0];
    long v = 0;
    if (c == "answer" && w.size() >= 3)
        m_overrides[w[1]] = {Override::kText, Unescape(Join(w, 2)), 0};
    else if (c == "silent" && w.size() == 2)
        m_overrides[w[1]] = {Override::kSilent, "", 0};
    else if (c == "late" && w.size() == 3 && ParseNumber(w[2], &v) && v >= 0)
        m_overrides[w[1]] = {Override::kLate, "", v};
    else if (c == "default" && w.size() == 2)
    {
        if (w[1] == "all")
            m_overrides.clear();
        else
            m_overrides.erase(w[1]);
    }
    else if (c == "byte5" && w.size() == 2)
    {
        uint32_t b = 0;
        if (w[1].size() != 2 || !ParseHex(w[1], 0, 2, &b)) return reply = "err byte5 HH", true;
        m_byte5 = static_cast<uint8_t>(b);
    }
    else if (c == "answer" || c == "silent" || c == "late" || c == "default" || c == "byte5")
        return reply = "err answer PREFIX TEXT|silent PREFIX|late PREFIX MS|default PREFIX|all|byte5 HH", true;
    else
        return false;
    reply = "ok";
    return true;
}

bool Monitor::ControlMemory(const std::vector<std::string>& w, std::string& reply)
{
    const std::string& c = w[0];
    long v = 0;
    if (c == "dip" && w.size() == 2 && ParseNumber(w[1], &v) && v >= 0 && v <= 15)
    {
        m_dip = static_cast<int>(v);
        reply = "ok";
    }
    else if (c == "program" && w.size() == 2 && (w[1] == "loaded" || w[1] == "none"))
    {
        // As after a load (or none): G:FF0000 starts it, or is only done.
        m_loaded = w[1] == "loaded";
        reply = "ok";
    }
    else if (c == "mem" && w.size() == 3)
    {
        uint32_t a = 0;
        Bytes b;
        if (w[1].size() != 6 || !ParseHex(w[1], 0, 6, &a) || !HexBytes(w[2], &b))
            return reply = "err mem AAAAAA HEX", true;
        for (size_t i = 0; i < b.size(); ++i) m_memory[(a + i) & (kMemorySize - 1)] = b[i];
        reply = "ok";
    }
    else if (c == "mem?" && w.size() == 3)
    {
        uint32_t a = 0;
        if (w[1].size() != 6 || !ParseHex(w[1], 0, 6, &a) || !ParseNumber(w[2], &v) || v < 0 || v > 65536)
            return reply = "err mem? AAAAAA N", true;
        Bytes b;
        for (long i = 0; i < v; ++i) b.push_back(m_memory[(a + static_cast<uint32_t>(i)) & (kMemorySize - 1)]);
        reply = "ok " + HexText(b);
    }
    else if (c == "page" && w.size() >= 2)
    {
        if (w[1] == "clear")
            m_pageArms.clear();
        else if (!ParseNumber(w[1], &v) || v < 1 || w.size() < 3)
            return reply = "err page N refuse|silent K|clear", true;
        else if (w[2] == "refuse")
            m_pageArms[static_cast<int>(v)].refuse = true;
        else if (w[2] == "silent")
        {
            long k = 1;
            if (w.size() == 4 && !ParseNumber(w[3], &k)) return reply = "err page N silent K", true;
            m_pageArms[static_cast<int>(v)].silentCount = static_cast<int>(k);
        }
        else
            return reply = "err page N refuse|silent K|clear", true;
        reply = "ok";
    }
    else if (c == "pages")
    {
        reply = "ok answered=" + std::to_string(m_pages) + " stored=" + std::to_string(m_pageRecords) +
                " bad=" + std::to_string(m_badPages) + " loaded=" + (m_loaded ? "1" : "0") +
                " started=" + (m_started ? "1" : "0");
    }
    else if (c == "dip" || c == "mem" || c == "mem?")
        return reply = "err dip 0..15|mem AAAAAA HEX|mem? AAAAAA N", true;
    else
        return false;
    return true;
}

bool Monitor::ControlTests(const std::vector<std::string>& w, std::string& reply)
{
    const std::string& c = w[0];
    long v = 0;
    if (c == "ram" && w.size() >= 2)
    {
        m_ramSilent = false;
        if (w[1] == "ok")
        {
            m_ramReply = "O.K.\r\n";
            if (w.size() == 3 && ParseNumber(w[2], &v)) m_ramDelayMs = v;
        }
        else if (w[1] == "error")
            m_ramReply = w.size() > 2 ? Unescape(Join(w, 2)) : "RAM error at 00123456\r\n";
        else if (w[1] == "late" && w.size() == 3 && ParseNumber(w[2], &v))
            m_ramDelayMs = v;
        else if (w[1] == "silent")
            m_ramSilent = true;
        else
            return reply = "err ram ok [MS]|error [TEXT]|late MS|silent", true;
        reply = "ok";
    }
    else if (c == "watchdog" && w.size() == 2)
    {
        if (w[1] == "never")
            m_watchdogMs = -1;
        else if (ParseNumber(w[1], &v) && v >= 0)
            m_watchdogMs = v;
        else
            return reply = "err watchdog MS|never", true;
        reply = "ok";
    }
    else if (c == "rtc?")
        reply = "ok " + ClockText(m_nowMs).substr(0, 26);
    else
        return false;
    return true;
}

// ---- programs started from a load ----

bool Monitor::StartProgram(uint32_t address, const std::string& args)
{
    if (!args.empty() || m_loadPages == 0) return false;
    const char* program = nullptr;
    State state = State::kUserProg;
    if (address == 0x720000 && IsUnit("KAPRO-02"))
        program = "analog";
    else if (address == 0x720000 && IsUnit("VELTO-01"))
        program = "drumvel";
    else if (address == 0x700000 && IsUnit("VELTO-01"))
        program = "folvane", state = State::kBooted;  // answers as a monitor
    else if (address == 0x7E8000 && IsUnit("VELTO-01"))
        program = "bios", state = State::kBooted;
    else if (address == kMulbrekAddress && IsUnit("KAPRO-03"))
        program = "mulbrek", state = State::kMulbrek;  // raw EEPROM requests until reset
    if (!program) return false;
    m_program = program;
    m_state = state;
    m_loadPages = 0;
    m_sweepRound = 0;
    Note(std::string("program ") + program + " started");
    return true;
}

std::vector<Output> Monitor::AnalogRound()
{
    if (m_analogSweep)
    {
        const int v = kSweep[m_sweepRound++ % 3];
        for (int& a : m_analog) a = v;
    }
    std::string text;
    for (int c = 0; c < 7; ++c) text += "A" + std::to_string(c) + ":" + std::to_string(m_analog[c]) + "\r\n";
    std::vector<Output> out;
    const size_t pieces = m_analogPieces < 1 ? 1 : static_cast<size_t>(m_analogPieces);
    const size_t size = (text.size() + pieces - 1) / pieces;
    long at = 0;
    for (size_t from = 0; from < text.size(); from += size, at += m_analogGapMs)
    {
        Output o;
        const std::string piece = text.substr(from, size);
        o.bytes.assign(piece.begin(), piece.end());
        o.delayMs = at;
        out.push_back(o);
    }
    return out;
}

bool Monitor::ControlPrograms(const std::vector<std::string>& w, std::string& reply)
{
    const std::string& c = w[0];
    long v = 0;
    char b[96];
    if (c == "da?" && w.size() == 1)
    {
        std::snprintf(b, sizeof b, "ok control=%02X da0=%02X da1=%02X", m_memory[0x9D], m_memory[0x9E], m_memory[0x9F]);
        reply = b;
    }
    else if (c == "program?" && w.size() == 1)
        reply = "ok program=" + m_program + " copies=" + std::to_string(m_copies);
    else if (c == "bios" && w.size() == 2 && (w[1] == "same" || w[1] == "differ"))
    {
        m_biosDiffer = w[1] == "differ";
        reply = "ok";
    }
    else if (c == "analog" && w.size() >= 2)
    {
        if (w[1] == "send" && w.size() >= 3)
            Raw(Unescape(Join(w, 2)), 0);
        else if (w[1] == "pace" && w.size() == 3 && ParseNumber(w[2], &v) && v >= 0)
            m_analogPaceMs = v;
        else if (w[1] == "split" && w.size() == 4 && ParseNumber(w[2], &v) && v >= 1 &&
                 ParseNumber(w[3], &m_analogGapMs))
            m_analogPieces = static_cast<int>(v);
        else if (w[1] == "sweep" && w.size() == 3 && (w[2] == "on" || w[2] == "off"))
            m_analogSweep = w[2] == "on";
        else if (w.size() == 3 && w[1].size() == 1 && w[1][0] >= '0' && w[1][0] <= '6' && ParseNumber(w[2], &v))
            m_analog[w[1][0] - '0'] = static_cast<int>(v);
        else
            return reply = "err analog CH VALUE|pace MS|split K MS|sweep on|off|send TEXT", true;
        reply = "ok";
    }
    else
        return false;
    return true;
}

}  // namespace kapro_sim
