// The family's values of the Kestrion bus that the direct and the RS-485
// testers share: the PC's station addresses, the unit's memories and the
// attempts of the identification and of the configuration requests.
#pragma once

namespace kestrion_bus {

const unsigned char kPC = 2;         // the PC's own station address
const unsigned char kPCForTwo = 1;   // its address while it asks station 2
const unsigned char kMemEEPROM = 0;  // the unit's memories
const unsigned char kMemConfig = 1;
const unsigned char kMemMeasure = 2;
const int kIdentAttempts = 10;
const int kConfigAttempts = 11;

}  // namespace kestrion_bus
