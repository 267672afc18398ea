// What the KAPRO tests expect on the wire, built by the simulated unit's own
// frame code (not the product's), and the images of the download tests
// (made by srec_cat at build time, tests/kapro_host/make-images.sh).
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "kapro/monitor_wire.h"
#include "tests/support/hexbytes.h"

namespace kapro_test {

// The robot line that chooses KaproRig in Quillan's tester selection.
constexpr char kSelectKaproRig[] =
    "select 32791 \"KAPRO/VELTO - central unit KAPRO and procesor module VELTO tester*\"";

using Bytes = std::vector<unsigned char>;

// One request frame of a monitor command.
inline Bytes Frame(const std::string& command)
{
    return kapro_sim::RequestFrame(Bytes(command.begin(), command.end()));
}

inline Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// 1 when the bytes hold the part anywhere.
inline bool Holds(const Bytes& all, const Bytes& part)
{
    return !part.empty() && std::search(all.begin(), all.end(), part.begin(), part.end()) != all.end();
}

// The folder of the test program (the build's bin folder).
inline std::string BinDir()
{
    char path[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string s(path, n);
    return s.substr(0, s.find_last_of("\\/") + 1);
}

// The images and their binary chunks, beside the bin folder.
inline std::string ImageDir() { return BinDir() + "..\\kapro-images\\"; }

inline Bytes ReadBytes(const std::string& path)
{
    Bytes b;
    HANDLE f = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE) return b;
    unsigned char buf[4096];
    DWORD got = 0;
    while (ReadFile(f, buf, sizeof buf, &got, nullptr) && got) b.insert(b.end(), buf, buf + got);
    CloseHandle(f);
    return b;
}

// A result line of the test host's window as the tests compare it:
// "CC title|text" with the colour in hex.
inline std::string Line(unsigned char nColour, const std::string& sTitle, const std::string& sText)
{
    char b[8];
    snprintf(b, sizeof b, "%02X", nColour);
    return std::string(b) + " " + sTitle + "|" + sText;
}

using Lines = std::vector<std::string>;

const unsigned char KAPRO_LINE_INFO = 0x70;

// The lines of a test dialog that ends with text.
inline Lines DialogLines(const char* pTitle, unsigned char nColour, const char* pText)
{
    return {Line(KAPRO_LINE_INFO, pTitle, ""), Line(nColour, "", pText)};
}

}  // namespace kapro_test
