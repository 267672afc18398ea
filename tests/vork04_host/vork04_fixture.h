// The fixture of Vork04Kit's host tests: the simulated module is a VORK-04
// with no input held.
#pragma once

#include "testers/vork/vork04kit/vork04kit.h"
#include "tests/vork_host/vork_kit_fixture.h"

inline constexpr char kVork04Library[] = "Vork04Kit.test";
inline constexpr char kVork04Module[] = "VORK-04";

class Vork04Bench : public vorktest::KitBench<kVork04Library, kVork04Module>
{};
