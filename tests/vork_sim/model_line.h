// The line of a simulated unit model in its self-tests (the VORK module,
// the QUELD display derived from it): bytes from the PC with the line's
// baud rate and time, what the model answered, and control commands.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

template <class M>
struct ModelLine
{
    M m;
    long now = 0;
    long baud = 2400;

    std::string Send(const std::string& s)
    {
        m.OnBytes(reinterpret_cast<const uint8_t*>(s.data()), s.size(), baud, now);
        std::string got;
        for (const auto& o : m.TakeOutput()) got += std::string(o.bytes.begin(), o.bytes.end());
        return got;
    }
    std::string Do(const std::string& line)
    {
        std::vector<std::string> w;
        size_t at = 0;
        while (at < line.size())
        {
            size_t end = line.find(' ', at);
            if (end == std::string::npos) end = line.size();
            w.push_back(line.substr(at, end - at));
            at = end + 1;
        }
        std::string reply;
        EXPECT_TRUE(m.Control(w, now, reply)) << line;
        return reply;
    }
};
