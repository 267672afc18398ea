// queld: a simulated QUELD display (ASCII or Rask-ID edition) on a pty.
//
//   queld --link PATH [--waiting] [--power] [--unit NAME]
//
// --unit: the name the display identifies as; a name with "/T" (and the
// default, "QUELD-25A/T") is a Rask-ID display, any other an ASCII display.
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
