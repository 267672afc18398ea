#include "comm/connect/fixtureanswer.h"

int FixtureScanAck(const unsigned char* chunk, int n, int* after)
{
    if (!chunk) return 0;
    for (int i = 0; i < n; ++i)
    {
        if (chunk[i] == FIXTURE_ACK)
        {
            if (after) *after = i + 1;
            return 1;
        }
        if (chunk[i] == FIXTURE_REFUSAL) return -1;
    }
    return 0;
}

int FixtureTypeFromAnswer(const unsigned char* answer, int n)
{
    if (!answer || n < 3 || answer[2] != FIXTURE_ACK) return 0;
    return answer[1] << 8 | answer[0];
}

int FixtureFindSecondAck(const unsigned char* answer, int n)
{
    if (!answer) return -1;
    for (int i = 0; i < 6 && i < n; ++i)
        if (answer[i] == FIXTURE_ACK) return i;
    return -1;
}

void CFixtureAnswer::Add(const char* p, int n)
{
    if (!p) return;
    for (int i = 0; i < n; ++i, ++have)
        if (have >= 0 && have < cap) buf[have] = static_cast<unsigned char>(p[i]);
}

unsigned char CFixtureAnswer::At(int i) const { return i >= 0 && i < cap && i < have ? buf[i] : 0; }

unsigned long CFixtureAnswer::Value(int i, int count) const
{
    unsigned long v = 0;
    for (int k = count - 1; k >= 0; --k) v = v << 8 | At(i + k);
    return v;
}
