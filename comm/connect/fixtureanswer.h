// The readers of the fixture controller's answers: the acknowledgement scan,
// the bounded answer collector and the type-query answer.  Platform-neutral:
// also built natively for the sanitizer tests and the fuzzer.
#pragma once

#include "comm/connect/connect_api.h"

enum : unsigned char
{
    FIXTURE_ACK = 'o',
    FIXTURE_REFUSAL = 'x'
};

// Scans one chunk in order: 1 at the first "o" (*after = index of the byte
// after it), -1 at a first "x", 0 when the chunk has neither.
CONNECT_API int FixtureScanAck(const unsigned char* chunk, int n, int* after);

// The answer of a type query: the tester ID (second byte << 8 | first byte)
// when at least 3 bytes came and the third is "o", else 0.
CONNECT_API int FixtureTypeFromAnswer(const unsigned char* answer, int n);

// The position of the second "o" among the first 6 answer bytes (the first
// was the acknowledgement), or -1.
CONNECT_API int FixtureFindSecondAck(const unsigned char* answer, int n);

// Answer bytes collected from the reads, at most cap of them kept; have
// counts every byte received, also those not kept.
struct CONNECT_API CFixtureAnswer
{
    unsigned char* buf;
    int cap;
    int have;
    void Add(const char* p, int n);
    // The byte at i, 0 when it did not come or was not kept.
    unsigned char At(int i) const;
    // Little-endian value of count bytes from i (only bytes that came).
    unsigned long Value(int i, int count) const;
};
