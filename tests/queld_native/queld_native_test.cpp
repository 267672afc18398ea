#include <gtest/gtest.h>

#include <fcntl.h>
#include <modbus.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "comm/modbuslinkhost/modbus.h"
#include "testers/queld/common/queld_steps.h"
#include "testers/queld/display/display_geometry.h"
#include "testers/queld/modbusrig/crc_text.h"
#include "testers/queld/queld1539mkit/display_image.h"
#include "tests/support/hexbytes.h"

using Bytes = std::vector<unsigned char>;

namespace {

std::string Rect(const _QUELD_RECT& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

// libmodbus on one end of a pty: what it writes arrives at the master.
class LibmodbusLine
{
public:
    LibmodbusLine()
    {
        char name[64];
        if (openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) return;
        struct termios t;
        tcgetattr(m_master, &t);
        cfmakeraw(&t);
        tcsetattr(m_master, TCSANOW, &t);
        m_ctx = modbus_new_rtu(name, 19200, 'N', 8, 1);
        if (m_ctx && modbus_connect(m_ctx) != 0)
        {
            modbus_free(m_ctx);
            m_ctx = nullptr;
        }
        if (m_ctx)
        {
            modbus_set_slave(m_ctx, QUELD_MODBUS_SLAVE);
            modbus_set_response_timeout(m_ctx, 0, 20000);  // nobody answers
        }
    }
    ~LibmodbusLine()
    {
        if (m_ctx)
        {
            modbus_close(m_ctx);
            modbus_free(m_ctx);
        }
        if (m_slave >= 0) close(m_slave);
        if (m_master >= 0) close(m_master);
    }
    modbus_t* Ctx() { return m_ctx; }
    // The bytes libmodbus put on the line, once n of them are in.
    Bytes Read(size_t n)
    {
        Bytes out;
        while (out.size() < n)
        {
            struct pollfd p = {m_master, POLLIN, 0};
            if (poll(&p, 1, 1000) <= 0) break;
            unsigned char buf[512];
            ssize_t got = read(m_master, buf, sizeof buf);
            if (got <= 0) break;
            out.insert(out.end(), buf, buf + got);
        }
        return out;
    }
    // The CRC bytes libmodbus appends to a raw message (2 to 254 bytes).
    Bytes Crc(const Bytes& message)
    {
        if (modbus_send_raw_request(m_ctx, message.data(), static_cast<int>(message.size())) < 0) return Bytes();
        Bytes line = Read(message.size() + 2);
        if (line.size() != message.size() + 2) return Bytes();
        return Bytes(line.end() - 2, line.end());
    }

private:
    int m_master = -1, m_slave = -1;
    modbus_t* m_ctx = nullptr;
};

std::string Hex(const Bytes& b) { return bench::Hex(b.data(), b.size()); }

}  // namespace

TEST(QueldDisplayGeometry, DigitSegmentsAndGreyParts)
{
    int v = 0, u = 0;
    QueldDigitUnits(180, 180, &v, &u);
    EXPECT_EQ(5, v);
    EXPECT_EQ(8, u);
    // The digits of the ModBus manual dialog: 85 x 180 gives v 5, u 3.
    QueldDigitUnits(85, 180, &v, &u);
    EXPECT_EQ(3, u);
    const char* expected[QUELD_DIGIT_SEGMENTS] = {"34,5,130,15",    "138,20,148,80",  "138,100,148,160",
                                                  "34,165,130,175", "16,100,26,160",  "16,20,26,80",
                                                  "34,85,130,95",   "156,165,166,175"};
    for (int i = 0; i < QUELD_DIGIT_SEGMENTS; ++i) EXPECT_EQ(expected[i], Rect(QueldSegmentRect(i, 180, 180))) << i;
    _QUELD_RECT grey[QUELD_DIGIT_GREY_RECTS];
    QueldDigitGreyRects(180, 180, grey);
    EXPECT_EQ("0,0,34,20", Rect(grey[0]));
    EXPECT_EQ("26,95,138,165", Rect(grey[12]));
    // No grey part covers a segment.
    for (int i = 0; i < QUELD_DIGIT_SEGMENTS; ++i)
    {
        _QUELD_RECT s = QueldSegmentRect(i, 180, 180);
        for (const _QUELD_RECT& g : grey)
            EXPECT_FALSE(g.left < s.right && s.left < g.right && g.top < s.bottom && s.top < g.bottom)
                << "segment " << i << " under " << Rect(g);
    }
}

TEST(QueldDisplayGeometry, PatternsAndBits)
{
    const unsigned char digits[10] = {0xFC, 0x60, 0xDA, 0xF2, 0x66, 0xB6, 0xBE, 0xE0, 0xFE, 0xF6};
    for (int d = 0; d < 10; ++d) EXPECT_EQ(digits[d], QueldPopupPattern(QUELD_POPUP_DIGIT_0 + d)) << d;
    EXPECT_EQ(0xFF, QueldPopupPattern(QUELD_POPUP_ALL_ON));
    EXPECT_EQ(0x00, QueldPopupPattern(QUELD_POPUP_ALL_OFF));
    EXPECT_EQ(-1, QueldPopupPattern(3012));
    EXPECT_EQ(-1, QueldPopupPattern(7));  // a segment's click
    EXPECT_EQ(0x80, QueldSegmentBit(0));
    EXPECT_EQ(0x01, QueldSegmentBit(7));
    EXPECT_EQ(7u, QueldSegmentChildId(0));
    EXPECT_EQ(0u, QueldSegmentChildId(7));
}

TEST(QueldDisplayGeometry, BarColumn)
{
    struct
    {
        int asked, current, got;
    } heights[] = {{3, 32, 24}, {24, 32, 24}, {4, 24, 32}, {32, 24, 32}, {10, 24, 24}, {0, 32, 32}};
    for (const auto& h : heights) EXPECT_EQ(h.got, QueldBarSegmentsFor(h.asked, h.current)) << h.asked;
    // 45 x 296 with 24 segments: 10 pixels each, 2 apart, from 3 above the bottom.
    EXPECT_EQ(10, QueldBarSegmentHeight(296, 24));
    EXPECT_EQ("3,283,42,293", Rect(QueldBarSegmentRect(0, 45, 296, 24)));
    EXPECT_EQ("3,271,42,281", Rect(QueldBarSegmentRect(1, 45, 296, 24)));
    EXPECT_EQ("3,7,42,17", Rect(QueldBarSegmentRect(23, 45, 296, 24)));
    EXPECT_EQ(0, QueldBarSegmentHeight(296, 0));
}

TEST(QueldSteps, NextPreviousAndTheQuestion)
{
    CQueldSteps steps(5);
    std::string shown;
    auto go = [&](char c) {
        int n = c == 'n' ? steps.Next() : steps.Previous();
        shown += std::to_string(n);
    };
    for (char c : std::string("nnpnnnpnnnnn")) go(c);
    // Back from 1 runs 0, from 3 runs 2 ... after a question every Next asks again.
    EXPECT_EQ("010123234567", shown);
    EXPECT_EQ(QUELD_STEP_PLAIN, steps.Kind(3));
    EXPECT_EQ(QUELD_STEP_STOP, steps.Kind(4));
    EXPECT_EQ(QUELD_STEP_START, steps.Kind(5));
    EXPECT_EQ(QUELD_STEP_QUESTION, steps.Kind(6));
    EXPECT_EQ(QUELD_STEP_QUESTION, steps.Kind(9));
    // "Previous test" after the ramp step stops it: step 4.
    CQueldSteps again(5);
    for (int i = 0; i < 6; ++i) again.Next();
    EXPECT_EQ(4, again.Previous());
    steps.Reset();
    EXPECT_EQ(0, steps.Previous());
    EXPECT_EQ(0, CQueldSteps::PreviousEnabledBy(0));
    EXPECT_EQ(1, CQueldSteps::PreviousEnabledBy(1));
    EXPECT_EQ(-1, CQueldSteps::PreviousEnabledBy(2));
}

TEST(QueldImage, StepRequestsAndTheRamp)
{
    CModBus modbus;
    unsigned char image[QUELD_IMAGE_BYTES];
    QueldBuildTextImage(15, QueldTestStep(0)->pDigits, image);
    int n = QueldBuildRequest(modbus, image);
    ASSERT_EQ(27, n);
    Bytes req(modbus.GetQuery(), modbus.GetQuery() + n);
    EXPECT_EQ("05 10 00 00 00 09 12 00 0F 60 DA F2 66 60 DA F2 66 60 DA F2 66 60 DA F2 66",
              Hex(Bytes(req.begin(), req.end() - 2)));
    QueldBuildTextImage(15, QueldTestStep(3)->pDigits, image);
    for (int i = 2; i < QUELD_IMAGE_BYTES; ++i) EXPECT_EQ(0x01, image[i]);
    EXPECT_EQ(32u, std::strlen(QueldTestStep(3)->pShown));
    EXPECT_EQ(16u, std::strlen(QueldTestStep(4)->pShown));
    EXPECT_EQ(nullptr, QueldTestStep(5));

    std::string ramp;
    for (unsigned int i = 0; i < 34; ++i) ramp += std::to_string(QueldRampLevel(i)) + " ";
    EXPECT_EQ("0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 15 14 13 12 11 10 9 8 7 6 5 4 3 2 1 0 0 1 ", ramp);

    // The manual dialog's first request: brightness 10, every digit blank.
    unsigned char blank[QUELD_IMAGE_DIGITS] = {0};
    QueldBuildImage(10, blank, image);
    n = QueldBuildRequest(modbus, image);
    char text[QUELD_IMAGE_REQUEST * 3 + 1];
    QueldRequestText(modbus.GetQuery(), n, text, sizeof text);
    std::string t(text);
    EXPECT_EQ(81u, t.size());
    EXPECT_EQ(" 05 10 00 00 00 09 12 00 0A 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00", t.substr(0, 75));
    // A short buffer is cut, never overrun.
    char small[8];
    QueldRequestText(modbus.GetQuery(), n, small, sizeof small);
    EXPECT_EQ(" 05 10", std::string(small));
}

TEST(QueldImage, RegistersAsALibmodbusMasterWritesThem)
{
    LibmodbusLine line;
    ASSERT_NE(nullptr, line.Ctx());
    CModBus modbus;
    unsigned char image[QUELD_IMAGE_BYTES];
    for (int step = 0; step < QUELD_IMAGE_STEPS; ++step)
    {
        QueldBuildTextImage(15, QueldTestStep(step)->pDigits, image);
        int n = QueldBuildRequest(modbus, image);
        uint16_t regs[QUELD_IMAGE_REGISTERS];
        for (int r = 0; r < QUELD_IMAGE_REGISTERS; ++r)
            regs[r] = static_cast<uint16_t>(image[2 * r] << 8 | image[2 * r + 1]);
        modbus_write_registers(line.Ctx(), 0, QUELD_IMAGE_REGISTERS, regs);  // no slave: it times out
        EXPECT_EQ(Hex(line.Read(27)), Hex(Bytes(modbus.GetQuery(), modbus.GetQuery() + n))) << "step " << step;
        modbus_flush(line.Ctx());
    }
}

TEST(ModbusRigCrc, TextAndTheBoundOfTheField)
{
    struct
    {
        Bytes message;
        const char* crc;
    } cases[] = {
        {{0x01, 0x03, 0x00, 0x00, 0x00, 0x01}, "84 0A"},
        {{}, "FF FF"},
        {{0x01, 0x02}, "81 E1"},
        {{'1', '2', '3', '4', '5', '6', '7', '8', '9'}, "37 4B"},
    };
    for (const auto& c : cases)
    {
        Bytes m = c.message;
        char text[MODBUSRIG_CRC_TEXT];
        ModbusRigCrcText(m.data(), static_cast<int>(m.size()), text);
        EXPECT_EQ(c.crc, std::string(text)) << Hex(c.message);
    }
    // A field holding more than 250 values gives 250 of them.
    std::vector<int> values(300);
    for (int i = 0; i < 300; ++i) values[i] = 0x100 + i;  // the low byte counts
    unsigned char out[256];
    auto get = [](void* p, unsigned int i) { return (*static_cast<std::vector<int>*>(p))[i]; };
    EXPECT_EQ(250, ModbusRigMessage(300, get, &values, out));
    EXPECT_EQ(0x00, out[0]);
    EXPECT_EQ(249, out[249]);
    EXPECT_EQ(0, ModbusRigMessage(-1, get, &values, out));
}

TEST(ModbusRigCrc, EqualsLibmodbusForATableOfMessages)
{
    LibmodbusLine line;
    ASSERT_NE(nullptr, line.Ctx());
    std::vector<Bytes> messages = {
        {0x01, 0x03, 0x00, 0x00, 0x00, 0x01},
        {0x01, 0x02},
        {0x05, 0x10, 0x00, 0x00, 0x00, 0x09, 0x12},
        {0xFF, 0xFF, 0xFF, 0xFF},
        {0x00, 0x00},
        {0x11, 0x06, 0x00, 0x01, 0x00, 0x03},
    };
    Bytes longest;
    for (int i = 0; i < MODBUSRIG_MAX_VALUES; ++i) longest.push_back(static_cast<unsigned char>(i * 7 + 3));
    messages.push_back(longest);
    for (Bytes& m : messages)
    {
        char text[MODBUSRIG_CRC_TEXT];
        ModbusRigCrcText(m.data(), static_cast<int>(m.size()), text);
        EXPECT_EQ(Hex(line.Crc(m)), std::string(text)) << Hex(m);
    }
}
