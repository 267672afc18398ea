// The QUELD /T display model: see queld_display.h.
#include "queld/queld_display.h"

#include <cstdio>
#include <cstdlib>

namespace queld {

namespace {

const uint8_t kFrameEnd = 0xFF;
const uint8_t kLF = '\n';
const uint8_t kCR = '\r';
const size_t kRecordDigits = 10;
const int kDefaultDelay = 10;

}  // namespace

Display::Display()
{
    SetIdentification("V2", "QUELD-25A/T", "1.03");
    SetLine(0, kDefaultDelay, kRaskSpeed, kRaskConfig);
    ShowText("");
}

void Display::RunScript()
{
    if (Rask())
        RunRaskScript();
    else
        RunAsciiScript();
}

void Display::NormalByte(uint8_t b)
{
    if (Rask())
        RaskByte(b);
    else
        Module::NormalByte(b);
}

void Display::RunRaskScript()
{
    // The last complete "%" record of ten hexadecimal digits counts.
    int speed = kRaskSpeed, digits = 4;
    std::string record;
    bool collecting = false;
    for (uint8_t b : Script())
    {
        if (b == '%')
        {
            collecting = true;
            record.clear();
        }
        else if (collecting && b == kCR)
        {
            collecting = false;
            bool hex = record.size() == kRecordDigits;
            for (char c : record) hex = hex && vork::HexValue(c) >= 0;
            if (!hex) continue;
            digits = vork::HexValue(record[2]) * 16 + vork::HexValue(record[3]);
            speed = vork::HexValue(record[6]) * 16 + vork::HexValue(record[7]);
        }
        else if (collecting)
            record.push_back(static_cast<char>(b));
    }
    m_digits = digits;
    SetLine(0, kDefaultDelay, speed, kRaskConfig);
}

void Display::Text(const Bytes& text, const char* pHow)
{
    if (text.empty()) return;
    m_texts.push_back(text);
    Note(std::string("text ") + pHow + ": " + std::string(text.begin(), text.end()));
}

void Display::Frame(const Bytes& frame)
{
    ++m_frames;
    m_lastFrame = frame;
    Note("frame " + vork::ToHex(frame));
    if (m_answerBytes == 3)
        AnswerBytes({kFrameEnd, m_status, m_c1, m_c2});
    else if (m_answerBytes == 1)
        AnswerBytes({kFrameEnd, m_one});
    if (m_counting) ++m_c1, ++m_c2;
}

void Display::RaskByte(uint8_t b)
{
    m_pending.push_back(b);
    if (b == kLF)
    {
        m_pending.pop_back();
        Text(m_pending, "with LF");
        m_pending.clear();
        return;
    }
    if (b != kFrameEnd || (m_frameLength && m_pending.size() < m_frameLength)) return;
    // What came before the frame was a text string without a line end.
    const size_t n = m_frameLength ? m_frameLength : m_pending.size();
    Text(Bytes(m_pending.begin(), m_pending.end() - n), "without end");
    Frame(Bytes(m_pending.end() - n, m_pending.end()));
    m_pending.clear();
}

bool Display::Control(const std::vector<std::string>& w, long nowMs, std::string& reply)
{
    const std::string& c = w[0];
    auto hexByte = [](const std::string& s, uint8_t& out) {
        Bytes b;
        if (!vork::FromHex(s, b) || b.size() != 1) return false;
        out = b[0];
        return true;
    };
    if (c == "frame" && w.size() == 2)
    {
        m_frameLength = static_cast<size_t>(atoi(w[1].c_str()));
        reply = "ok";
    }
    else if (c == "answer" && w.size() >= 2)
    {
        reply = "ok";
        if (w[1] == "3" && w.size() == 2)
            m_answerBytes = 3;
        else if (w[1] == "off" && w.size() == 2)
            m_answerBytes = 0;
        else if (w[1] == "1" && (w.size() == 2 || hexByte(w[2], m_one)))
            m_answerBytes = 1;
        else
            reply = "err usage: answer 3 | answer 1 [HEX] | answer off";
    }
    else if (c == "statusbyte" && w.size() == 2 && hexByte(w[1], m_status))
        reply = "ok";
    else if (c == "counters" && w.size() == 3)
    {
        m_c1 = static_cast<uint8_t>(atoi(w[1].c_str()));
        m_c2 = static_cast<uint8_t>(atoi(w[2].c_str()));
        reply = "ok";
    }
    else if (c == "counting" && w.size() == 2 && (w[1] == "on" || w[1] == "off"))
    {
        m_counting = w[1] == "on";
        reply = "ok";
    }
    else if (c == "frames?")
        reply = "ok " + std::to_string(m_frames);
    else if (c == "lastframe?")
        reply = "ok " + vork::ToHex(m_lastFrame);
    else if (c == "texts?")
    {
        reply = "ok ";
        for (size_t i = 0; i < m_texts.size(); ++i) reply += (i ? "|" : "") + vork::ToHex(m_texts[i]);
    }
    else if (c == "frames" && w.size() == 2 && w[1] == "clear")
    {
        m_frames = 0;
        m_lastFrame.clear();
        m_texts.clear();
        m_pending.clear();
        reply = "ok";
    }
    else if (c == "reset")
    {
        *this = Display();
        reply = "ok";
    }
    else if (!AsciiControl(w, reply))
        return Module::Control(w, nowMs, reply);
    return true;
}

std::string Display::StateLine() const
{
    char b[96];
    snprintf(b, sizeof b, " edition=%s digits=%d frame=%zu answer=%d status=%02X frames=%d", Rask() ? "rask" : "ascii",
             m_digits, m_frameLength, m_answerBytes, m_status, m_frames);
    return Module::StateLine() + b;
}

}  // namespace queld
