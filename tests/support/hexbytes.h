// Bytes as the tests and the simulators' control channel write them: hex
// pairs, upper case, one blank between bytes ("AA BB").  Platform-neutral:
// the Windows tests and the native ones share it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace bench {

using Bytes = std::vector<unsigned char>;

// "AA BB" or "AABB" -> bytes; false on bad text.
bool ParseHex(const std::string& text, std::vector<unsigned char>& out);
// Bytes -> "AA BB".
std::string Hex(const unsigned char* p, size_t n);
// A text's bytes as one word of a control line: "AABB".
std::string HexWord(const std::string& bytes);

}  // namespace bench
