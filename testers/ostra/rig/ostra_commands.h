// The command words of the framed requests to the Ostra and TA communicator
// base boards.  Both boards share one command space: the Ostra board takes
// the mouse, buzzer and USB-slave commands, the TA board the multiplexer,
// WiFi, I/O, key and clock commands; ping, the loop-back transfer, the tune,
// the audio-input loop and the kill of a routine are common.  A word goes on
// the wire low byte first (CMyProtocol).  Platform-neutral.
#pragma once

enum OstraCommand : unsigned short
{
    OSTRA_CMD_STOP_MOUSE = 0,     // mouse report mode off
    OSTRA_CMD_PING = 1,           // 4 bytes: a.b.c.d
    OSTRA_CMD_AUTO_TRANSFER = 2,  // 1 byte: mode; loop-back of P2 and P4
    OSTRA_CMD_DATA_TRANSFER = 3,  // 1 byte: mode
    OSTRA_CMD_AUDIO_TEST = 4,     // starts the tune; acknowledged with its handle
    OSTRA_CMD_START_MOUSE = 5,    // mouse report mode on: the board sends reports of its own
    OSTRA_CMD_MULTIPLEXER = 6,    // 2 bytes: mask, setting
    OSTRA_CMD_IN_OUT = 7,         // I/O test
    OSTRA_CMD_WIFI = 8,           // 1 byte: 1 on, 0 off
    OSTRA_CMD_KEY_TEST = 9,       // answered once the operator has pressed the key
    OSTRA_CMD_TEST_RTC = 10,      // the board sleeps until its clock wakes it (a report of its own)
    OSTRA_CMD_AUDIO_INPUT = 11,   // starts the audio-input loop; acknowledged with its handle
    OSTRA_CMD_MICROPHONE = 12,    // 1 byte: 1 active, 0 inactive
    OSTRA_CMD_BUZZER = 13,        // 1 byte: 1 on, 0 off
    OSTRA_CMD_MANUAL_RTC = 14,    // the board sleeps for a day
    OSTRA_CMD_SLAVE = 15,         // 1 byte: 1 USB slave mode on, 0 off
    OSTRA_CMD_KILL = 0xFFFF,      // 4 bytes: the routine handle, low byte first
};

// The multiplexer mask the audio tests send: all four outputs.
#define OSTRA_MUX_ALL_OUTPUTS 0x0F
// The mode byte of the loop-back transfer that the serial-port tests send.
#define OSTRA_TRANSFER_MODE 2
