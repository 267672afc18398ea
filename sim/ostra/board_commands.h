// Command words of the Ostra and TA base boards (both boards answer the same
// set; the TA communicator board uses the multiplexer, WiFi, I/O, key and
// clock commands, the Ostra board the mouse, buzzer and USB-slave ones).
// Shared by the simulator and the bench tests; the product does not include it.
#pragma once

#include <cstdint>

namespace ostra {

enum Command : uint16_t
{
    kCmdStopMouse = 0,     // mouse report mode off
    kCmdPing = 1,          // 4 bytes: a.b.c.d
    kCmdAutoTransfer = 2,  // 1 byte: mode; loop-back of P2 and P4
    kCmdDataTransfer = 3,  // 1 byte: mode
    kCmdAudioTest = 4,     // starts the tune; answers a 4-byte handle
    kCmdStartMouse = 5,    // mouse report mode on
    kCmdMultiplexer = 6,   // 2 bytes: mask, setting
    kCmdInOut = 7,         // I/O test
    kCmdWiFi = 8,          // 1 byte: on
    kCmdKeyTest = 9,       // answered when the key has been pressed
    kCmdTestRtc = 10,      // sleep until the clock wakes the board
    kCmdAudioInput = 11,   // starts the microphone loop; answers a handle
    kCmdMicrophone = 12,   // 1 byte: active
    kCmdBuzzer = 13,       // 1 byte: on
    kCmdManualRtc = 14,    // sleep for a day
    kCmdSlave = 15,        // 1 byte: USB slave mode on
    kCmdKill = 0xFFFF,     // 4 bytes: routine handle, low byte first
};

}  // namespace ostra
