#include "app/quillan/apprun.h"

void ShowLocateError(int nLocated, const char* pTitle)
{
    const char* text =
        nLocated == -5 ? "Neznámá chyba" : "Nastala neočekávaná chyba při alokaci paměti nebo jiný chyba";
    MessageBoxA(nullptr, text, pTitle, MB_OK | MB_ICONERROR);
}

int RunMessageLoop(HINSTANCE hInstance, unsigned int nAccelerators, HWND hMain)
{
    HACCEL hAccel = LoadAcceleratorsA(hInstance, MAKEINTRESOURCEA(nAccelerators));
    MSG msg;
    msg.wParam = 0;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0)
    {
        if (hAccel && hMain && TranslateAcceleratorA(hMain, hAccel, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
