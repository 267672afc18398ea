// QueldModbusRig's statics: the static tester object and its binding to the
// frame's exports.  The port server is made on the object's first use, so it
// goes after the object when the library is unloaded.
#include <windows.h>

#include "testers/frame/frameexports.h"
#include "testers/queld/queldmodbusrig/queldmodbusrig.h"

// The module this code is linked into (the linker's symbol for its base).
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

CQueldModbusRig g_Tester(nullptr);

// The display controls take their popup menu and cursor from this library;
// set while the library is loaded, before any dialog can make a control.
const int g_bDisplayModule = (CQueldModbusRig::SaveDisplayDLLInstance(&__ImageBase), 1);

}  // namespace

extern const _TESTER_LIBRARY g_TesterLibrary = {&g_Tester, CQueldModbusRig::StopWorkers};
