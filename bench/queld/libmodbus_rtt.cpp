// A libmodbus master writing the display test's first image (9 holding
// registers from 0 to slave 5) over and over on a serial line, timing each
// write from the request to the slave's echo.
//
//   libmodbus_rtt SERIAL N
//
// Prints "libmodbus median MS p95 MS failed F/N".
#include <modbus.h>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double NowMs()
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) return 2;
    int n = std::atoi(argv[2]);
    modbus_t* ctx = modbus_new_rtu(argv[1], 19200, 'N', 8, 1);
    if (!ctx || modbus_set_slave(ctx, 5) != 0 || modbus_connect(ctx) != 0)
    {
        std::printf("libmodbus: cannot open %s\n", argv[1]);
        return 1;
    }
    const uint16_t regs[9] = {0x000F, 0x60DA, 0xF266, 0x60DA, 0xF266, 0x60DA, 0xF266, 0x60DA, 0xF266};
    std::vector<double> t;
    int failed = 0;
    for (int i = 0; i < n + 5; ++i)
    {
        double t0 = NowMs();
        if (modbus_write_registers(ctx, 0, 9, regs) != 9) ++failed;
        if (i >= 5) t.push_back(NowMs() - t0);  // the first five warm up
    }
    std::sort(t.begin(), t.end());
    std::printf("libmodbus median %.3f p95 %.3f failed %d/%d\n", t[t.size() / 2],
                t[std::min(t.size() - 1, t.size() * 95 / 100)], failed, n + 5);
    modbus_close(ctx);
    modbus_free(ctx);
    return failed ? 1 : 0;
}
