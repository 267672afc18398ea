// A KAPRO-03 unit's EEPROM as the tests give it to the simulated unit:
// described, with the USB chip's checksum and the description CRCs worked
// out here from the layout, not taken from the library.
#pragma once

#include <algorithm>
#include <string>

#include "tests/kapro_host/kapro_wire.h"

namespace kapro03_test {

using kapro_test::Bytes;

// The EEPROM's CRC-16 (0x0049, from 0, MSB first) and the USB chip's
// checksum.
inline unsigned short Crc49(const unsigned char* p, size_t n)
{
    unsigned short crc = 0;
    for (size_t i = 0; i < n; ++i)
    {
        crc = static_cast<unsigned short>(crc ^ p[i] << 8);
        for (int b = 0; b < 8; ++b) crc = static_cast<unsigned short>(crc & 0x8000 ? crc << 1 ^ 0x49 : crc << 1);
    }
    return crc;
}

inline unsigned short FtdiSum(const Bytes& e)
{
    unsigned short s = 0xAAAA;
    for (int w = 0; w < 63; ++w)
    {
        s = static_cast<unsigned short>(s ^ (e[2 * w] | e[2 * w + 1] << 8));
        s = static_cast<unsigned short>(s << 1 | s >> 15);
    }
    return s;
}

inline void Put(Bytes& e, size_t at, const std::string& text) { std::copy(text.begin(), text.end(), e.begin() + at); }

// A described unit of the type, its checksum and CRCs right unless broken.
inline Bytes ValidEeprom(const std::string& type)
{
    Bytes e(512, ' ');
    for (int i = 0; i < 126; ++i) e[i] = static_cast<unsigned char>(i * 7);
    e[256] = 126;
    e[257] = 0;
    e[258] = 128;
    e[259] = 4;
    Put(e, 260, "Marhold Bretov    \r\n");
    Put(e, 296, type);
    Put(e, 332, "S/N:73910042\r\n");
    e[378] = 1;
    e[379] = 0;
    e[384] = 126;
    e[385] = 0;
    e[386] = 129;
    e[387] = 0;
    for (int i = 388; i < 416; ++i) e[i] = 0;
    e[388] = 0x00;
    e[389] = 0x1A;
    e[390] = 0x2B;
    for (int block : {256, 384})
    {
        const unsigned short crc = Crc49(e.data() + block + 2, 124);
        e[block + 126] = static_cast<unsigned char>(crc >> 8);
        e[block + 127] = static_cast<unsigned char>(crc);
    }
    const unsigned short sum = FtdiSum(e);
    e[126] = static_cast<unsigned char>(sum);
    e[127] = static_cast<unsigned char>(sum >> 8);
    return e;
}

inline std::string HexOf(const Bytes& b, size_t from, size_t n)
{
    static const char d[] = "0123456789ABCDEF";
    std::string s;
    for (size_t i = from; i < from + n; ++i)
    {
        if (i > from) s += ' ';
        s += d[b[i] >> 4];
        s += d[b[i] & 15];
    }
    return s;
}

}  // namespace kapro03_test
