// queld: a simulated QUELD display of the Rask-ID (/T) edition on a pty.
//
//   queld --link PATH [--waiting] [--power]
//
// The switches and commands of the VORK module (sim/vork/main.cpp) and the
// display's own (sim/queld/queld_display.h).
#include "queld/queld_display.h"
#include "vork/module_sim.h"

int main(int argc, char** argv)
{
    vork::ModuleSim<queld::Display> model;
    return sim::Sim::Main(argc, argv, model);
}
