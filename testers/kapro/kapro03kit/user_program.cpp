#include "testers/kapro/kapro03kit/user_program.h"

#include <cstring>

#include "testers/kapro/kaprorig/kaprorig.h"

namespace {

const char kRestart[] = "G:FF0000\n";
const char kUserProgram[] = "User prog start";
const DWORD kRestartPauseMs = 300;
const DWORD kRestartLimitMs = 5000;

}  // namespace

int CUserProgramWorker::StartUserProgram()
{
    const DWORD start = GetTickCount();
    unsigned char* buffer = m_Scanner.ReceiveBuffer();
    // The command with its read; a banner that comes with it counts.
    const int first = Query(reinterpret_cast<const unsigned char*>(kRestart), static_cast<int>(sizeof kRestart - 1),
                            buffer, KAPRO_RECEIVE_SIZE, 1);
    m_Banner.Clear();
    if (first > 0) m_Banner.Append(buffer, first);
    Sleep(kRestartPauseMs);
    for (;;)
    {
        // The banner is raw text, and may come in pieces.
        const int n = Query(nullptr, 0, buffer, KAPRO_RECEIVE_SIZE, 1);
        if (n > 0) m_Banner.Append(buffer, n);
        if (std::strstr(m_Banner.Text(), kUserProgram)) return 1;
        if (GetTickCount() - start > kRestartLimitMs) return -1;
        Sleep(kRestartPauseMs);
    }
}
