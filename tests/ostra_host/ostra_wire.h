// The request frames the tests expect on the wire, built by the simulator's
// own frame code (not the product's), and the fixture shared by the tests of
// the Ostra family's plug-ins.
#pragma once

#include <string>
#include <vector>

#include "ostra/board_wire.h"

namespace ostra_test {

using Bytes = std::vector<unsigned char>;

// One request frame: command word, data, CRC-16/XMODEM, escapes.
inline Bytes Frame(unsigned short nCommand, const Bytes& data = Bytes())
{
    Bytes body = {static_cast<unsigned char>(nCommand & 0xFF), static_cast<unsigned char>(nCommand >> 8),
                  static_cast<unsigned char>(data.size())};
    body.insert(body.end(), data.begin(), data.end());
    const unsigned short crc = ostra::Crc16Xmodem(body.data(), body.size());
    body.push_back(static_cast<unsigned char>(crc & 0xFF));
    body.push_back(static_cast<unsigned char>(crc >> 8));
    return ostra::WrapFrame(body);
}

inline Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

}  // namespace ostra_test
