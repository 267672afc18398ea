// The fixture of Vork01Kit's host tests: the simulated module is a VORK-01
// of the later firmware.
#pragma once

#include "testers/vork/vork01kit/vork01kit.h"
#include "tests/vork_host/vork_kit_fixture.h"

inline constexpr char kVork01Library[] = "Vork01Kit.test";
inline constexpr char kVork01Module[] = "VORK-01";

class Vork01Bench : public vorktest::KitBench<kVork01Library, kVork01Module>
{};
