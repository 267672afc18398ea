// The monitor commands that the family's tests send, as they travel (line
// feed included), and the texts their replies are judged by.  The test
// libraries add theirs beside these; the simulator keeps its own list.
#pragma once

// Identification and boot.
inline constexpr char KAPRO_CMD_IDENTIFY[] = "I000000\n";

// Memory: W aaaaaa < bytes, R aaaaaa , nn; the reply to a read is "=" and
// the bytes in hex.  The address switch is wired to 003002, the LED port to
// 003000, the I/O controller's set-up to 003001..003003.
inline constexpr char KAPRO_CMD_READ_SWITCH[] = "R003002,01\n";
inline constexpr char KAPRO_CMD_LED_PATTERN[] = "W003000<%s\n";  // a fixed format: only pattern bytes go in
inline constexpr char KAPRO_REPLY_LED_IDLE[] = "=00";

// The watchdog routine: written to 700000, then started; it stops serving
// the watchdog.
inline constexpr char KAPRO_CMD_WATCHDOG_ROUTINE[] = "W700000<06070568FE\n";
inline constexpr char KAPRO_CMD_WATCHDOG_START[] = "G:700000\n";

// The unit's own tests.
inline constexpr char KAPRO_CMD_TEST_RAM[] = "T:RAM\n";
inline constexpr char KAPRO_REPLY_RAM_PASSED[] = "O.K.";
inline constexpr char KAPRO_CMD_READ_CLOCK[] = "T:RTC\n";
// The BIOS routine FF0040 sets the clock (KaproClockCommand); all zero
// resets it.
inline constexpr char KAPRO_CMD_CLOCK_RESET[] = "G00000000,00000000:FF0040\n";

// Image download: start, end, and the jump into the loaded program.
inline constexpr char KAPRO_CMD_LOAD_START[] = "SUE\n";
inline constexpr char KAPRO_CMD_LOAD_END[] = "SUD\n";
inline constexpr char KAPRO_CMD_LOAD_RUN[] = "G:FF0000\n";
