// A line that chatters instead of answering: a request to a server whose
// answers have a frame ends with no answer, within the server's bounds, and
// the next request is served.  Fast chatter meets the byte bound, a byte
// every 100 ms (which keeps every read from being empty) the time bound.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/simclient.h"

namespace chatter {

// readMs x emptyReads of silence before the answer and after it, plus
// maxBytes at the line's rate (11 bits).
inline double LimitMs(double readMs, int emptyReads, int maxBytes, double baud)
{
    return 2 * readMs * emptyReads + maxBytes * 11 * 1000.0 / baud;
}

// ask() makes the request and returns Query's result; answered(r) says a
// result is the unit's answer.
inline void ExpectCutOff(bench::SimControl& sim, const std::function<int()>& ask,
                         const std::function<bool(int)>& answered, double limitMs)
{
    struct
    {
        const char* fault;
        double atLeastMs;
    } cases[] = {{"fault chatter", 0}, {"fault chatter 1 100", limitMs}};
    for (const auto& c : cases)
    {
        ASSERT_TRUE(sim.Ok(c.fault)) << c.fault;
        const double t0 = bench::NowMs();
        EXPECT_EQ(0, ask()) << c.fault;
        const double took = bench::NowMs() - t0;
        EXPECT_GE(took, c.atLeastMs) << c.fault;
        EXPECT_LT(took, limitMs + 2000) << c.fault;
        // The request stopped the chatter; the next one gets its answer.
        EXPECT_TRUE(answered(ask())) << c.fault;
    }
}

}  // namespace chatter
