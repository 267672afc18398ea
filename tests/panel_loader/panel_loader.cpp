// Stand-in for the external firmware loader.
//
//   panel_loader -c COMn BAUD BITS PARITY -f IMAGE -w q -r
//
// Appends to "<own path without .exe>.log" one block per run:
//   cmdline <the command line as received>
//   arg <each argument after splitting, one a line>
//   port <name> open ok|failed <error>
//   line <baud> <bits> <parity> ok|failed
//   image <path> ok <size>|missing
//   sent <n>          bytes of the image written to the port (at most 256)
//   end
// The port is held for about half a second, as an upload would, and then
// closed.  The exit code is 0 when the port and the image were usable.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

FILE* g_log = nullptr;

void Line(const std::string& s)
{
    if (!g_log) return;
    fputs(s.c_str(), g_log);
    fputc('\n', g_log);
    fflush(g_log);
}

bool ValidPort(const char* p)
{
    if (strncmp(p, "COM", 3) != 0) return false;
    const char* d = p + 3;
    if (*d < '1' || *d > '9' || strlen(d) > 3) return false;
    for (const char* q = d; *q; ++q)
        if (*q < '0' || *q > '9') return false;
    int n = atoi(d);
    return n >= 1 && n <= 255;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    char self[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, self, sizeof self);
    if (n == 0 || n >= sizeof self) return 3;
    std::string logPath(self);
    size_t dot = logPath.rfind('.');
    if (dot != std::string::npos && dot > logPath.rfind('\\')) logPath.erase(dot);
    logPath += ".log";
    g_log = fopen(logPath.c_str(), "ab");
    Line(std::string("cmdline ") + GetCommandLineA());

    const char* port = nullptr;
    const char* image = nullptr;
    long baud = 0;
    int bits = 0, parity = -1;
    for (int i = 1; i < __argc; ++i)
    {
        Line(std::string("arg ") + __argv[i]);
        if (strcmp(__argv[i], "-c") == 0 && i + 4 < __argc)
        {
            port = __argv[i + 1];
            baud = atol(__argv[i + 2]);
            bits = atoi(__argv[i + 3]);
            parity = atoi(__argv[i + 4]);
        }
        else if (strcmp(__argv[i], "-f") == 0 && i + 1 < __argc)
            image = __argv[i + 1];
    }
    int rc = 0;
    HANDLE h = INVALID_HANDLE_VALUE;
    if (!port || !ValidPort(port))
    {
        Line(std::string("port ") + (port ? port : "(none)") + " refused");
        rc = 1;
    }
    else
    {
        std::string dev = std::string("\\\\.\\") + port;
        h = CreateFileA(dev.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        char buf[96];
        if (h == INVALID_HANDLE_VALUE)
        {
            snprintf(buf, sizeof buf, "port %s open failed %lu", port, GetLastError());
            Line(buf);
            rc = 1;
        }
        else
        {
            snprintf(buf, sizeof buf, "port %s open ok", port);
            Line(buf);
            DCB dcb;
            memset(&dcb, 0, sizeof dcb);
            dcb.DCBlength = sizeof dcb;
            bool ok = GetCommState(h, &dcb) != 0;
            if (ok)
            {
                dcb.BaudRate = static_cast<DWORD>(baud);
                dcb.ByteSize = static_cast<BYTE>(bits);
                dcb.Parity = static_cast<BYTE>(parity);
                dcb.StopBits = ONESTOPBIT;
                dcb.fBinary = TRUE;
                dcb.fParity = parity != 0;
                ok = SetCommState(h, &dcb) != 0;
            }
            snprintf(buf, sizeof buf, "line %ld %d %d %s", baud, bits, parity, ok ? "ok" : "failed");
            Line(buf);
            if (!ok) rc = 1;
        }
    }

    unsigned char data[256];
    size_t have = 0;
    if (!image)
    {
        Line("image (none) missing");
        rc = 1;
    }
    else
    {
        FILE* f = fopen(image, "rb");
        if (!f)
        {
            Line(std::string("image ") + image + " missing");
            rc = 1;
        }
        else
        {
            have = fread(data, 1, sizeof data, f);
            fseek(f, 0, SEEK_END);
            long size = ftell(f);
            fclose(f);
            Line(std::string("image ") + image + " ok " + std::to_string(size));
        }
    }
    if (h != INVALID_HANDLE_VALUE)
    {
        DWORD written = 0;
        if (have > 0) WriteFile(h, data, static_cast<DWORD>(have), &written, nullptr);
        Line("sent " + std::to_string(written));
        Sleep(500);
        CloseHandle(h);
    }
    Line("end");
    if (g_log) fclose(g_log);
    return rc;
}
