// Pieces that several unit models share on top of the framework (sim.h):
// the count and copy of the requests a unit took, timers that a new burst of
// bytes cancels, and a whole unit that answers the frames addressed to it on
// a line where a frame ends by its length.
#pragma once

#include "common/sim.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sim {

// The requests a unit took, for the "requests" and "lastreq" commands.
class RequestLog
{
public:
    void Take(const Bytes& request)
    {
        ++m_count;
        m_last = request;
    }
    unsigned long Count() const { return m_count; }
    // "requests" (ok N) and "lastreq" (ok HEX); false for any other command.
    bool Command(const std::vector<std::string>& words, std::string& reply) const;

private:
    unsigned long m_count = 0;
    Bytes m_last;
};

// Timers that the next burst of bytes cancels: Restart() at every burst,
// then After() runs fn only if no burst came in between.
class QuietTimer
{
public:
    void Restart() { ++m_generation; }
    void After(Sim& s, long ms, std::function<void()> fn);

private:
    unsigned long m_generation = 0;
};

// A unit that answers the frames addressed to it on a line where only a
// frame's length tells its end (the Kestrion bus, ModBus RTU).  The bytes
// received gather in a buffer that the model parses; what has not made a
// frame after quietMs without a byte is dropped.  The address is set by
// "--WORD N" on the command line and the "WORD N" command (WORD: "station",
// "slave"); "requests" and "lastreq" tell the requests the unit took.
class AddressedUnit : public SimModel
{
public:
    AddressedUnit(std::string word, uint8_t address, long quietMs);

    std::vector<Option> Options() override;
    std::string BadArgument(const std::string& arg) const override;
    void OnBytes(Sim& s, const uint8_t* data, size_t n) override;
    bool Idle() const override { return m_buffer.empty(); }
    void OnHangup() override { m_buffer.clear(); }
    bool Command(Sim& s, const std::vector<std::string>& words, std::string& reply) override;

protected:
    // Takes the frames the buffer holds, erasing what it used or dropped;
    // the rest waits for more bytes.
    virtual void Parse(Sim& s, Bytes& buffer) = 0;
    // The model's own control commands, as SimModel::Command.
    virtual bool UnitCommand(Sim& s, const std::vector<std::string>& words, std::string& reply);
    uint8_t Address() const { return m_address; }
    void SetAddress(uint8_t address) { m_address = address; }
    // A request for this unit: counted and kept for "lastreq".
    void Took(const Bytes& request) { m_requests.Take(request); }

private:
    std::string m_word;
    uint8_t m_address;
    long m_quietMs;
    Bytes m_buffer;
    QuietTimer m_quiet;
    RequestLog m_requests;
};

}  // namespace sim
