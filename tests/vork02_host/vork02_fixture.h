// The fixture of Vork02Kit's host tests: the simulated module is a VORK-02
// with its relays wired back to its inputs.
#pragma once

#include "testers/vork/vork02kit/vork02kit.h"
#include "tests/vork_host/vork_kit_fixture.h"

inline constexpr char kVork02Library[] = "Vork02Kit.test";
inline constexpr char kVork02Module[] = "VORK-02";

class Vork02Bench : public vorktest::KitBench<kVork02Library, kVork02Module>
{};
