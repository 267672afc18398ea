// An outside ModBus RTU slave made with libmodbus, to check the QUELD
// ModBus libraries and our own display simulator against a well-kept
// implementation of the other end.
//
//   modbus_peer SERIAL LOG
//
// Plays slave 5 at 19200 baud, 8 bits, no parity on SERIAL (one end of a
// socat pty pair whose other end is a Wine COM port) with 32 holding
// registers, answers every request as libmodbus does (the echo of a write of
// holding registers), and appends to LOG: "ready" once it listens, then for
// every request one line "req HEX" with the request's bytes and, after a
// write of holding registers, "regs HEX" with registers 0 to 8 (high byte
// first).  It ends when the line goes away.
#include <modbus.h>

#include <cerrno>
#include <cstdio>

namespace {

const int kSlave = 5;
const int kRegisters = 32;
const int kImageRegisters = 9;
const int kWriteRegisters = 0x10;

void Line(FILE* log, const char* tag, const unsigned char* p, int n)
{
    std::fprintf(log, "%s", tag);
    for (int i = 0; i < n; ++i) std::fprintf(log, " %02X", p[i]);
    std::fprintf(log, "\n");
    std::fflush(log);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: modbus_peer SERIAL LOG\n");
        return 2;
    }
    FILE* log = std::fopen(argv[2], "a");
    if (!log) return 2;
    modbus_t* ctx = modbus_new_rtu(argv[1], 19200, 'N', 8, 1);
    modbus_mapping_t* map = modbus_mapping_new(0, 0, kRegisters, 0);
    if (!ctx || !map || modbus_set_slave(ctx, kSlave) != 0 || modbus_connect(ctx) != 0)
    {
        std::fprintf(stderr, "modbus_peer: %s\n", modbus_strerror(errno));
        return 1;
    }
    std::fprintf(log, "ready\n");
    std::fflush(log);
    unsigned char query[MODBUS_RTU_MAX_ADU_LENGTH];
    for (;;)
    {
        int n = modbus_receive(ctx, query);
        if (n == 0) continue;  // for another slave
        if (n < 0)
        {
            if (errno == EMBBADCRC || errno == EMBBADDATA || errno == ETIMEDOUT) continue;
            break;  // the line is gone
        }
        Line(log, "req", query, n);
        modbus_reply(ctx, query, n, map);
        if (query[1] == kWriteRegisters)
        {
            unsigned char regs[2 * kImageRegisters];
            for (int r = 0; r < kImageRegisters; ++r)
            {
                regs[2 * r] = static_cast<unsigned char>(map->tab_registers[r] >> 8);
                regs[2 * r + 1] = static_cast<unsigned char>(map->tab_registers[r] & 0xFF);
            }
            Line(log, "regs", regs, 2 * kImageRegisters);
        }
    }
    modbus_close(ctx);
    modbus_free(ctx);
    modbus_mapping_free(map);
    return 0;
}
