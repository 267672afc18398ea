// A stand-in for a program that another program starts (Quillan for
// Version, Version for Quillan): it appends its command line and current
// folder to "standin-calls.txt" in its current folder and ends with exit
// code 7, as Quillan does for "_Tester_Version_".
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    char dir[MAX_PATH + 1];
    DWORD n = GetCurrentDirectoryA(MAX_PATH, dir);
    if (n == 0 || n >= MAX_PATH) return 1;
    char path[MAX_PATH + 32];
    wsprintfA(path, "%s\\standin-calls.txt", dir);
    // Several starts may overlap: retry while another holds the file.
    for (int i = 0; i < 200; ++i)
    {
        HANDLE h = CreateFileA(path, FILE_APPEND_DATA, 0, NULL, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
        if (h == INVALID_HANDLE_VALUE)
        {
            Sleep(10);
            continue;
        }
        const char* cmd = GetCommandLineA();
        DWORD w = 0;
        WriteFile(h, cmd, lstrlenA(cmd), &w, NULL);
        WriteFile(h, " | ", 3, &w, NULL);
        WriteFile(h, dir, n, &w, NULL);
        WriteFile(h, "\r\n", 2, &w, NULL);
        CloseHandle(h);
        break;
    }
    return 7;
}
