// vork: a simulated VORK module on a pty.
//
//   vork --link PATH [--waiting] [--power] [--unit NAME]
//
// --waiting: the module always waits for ESC (no power-on needed);
// --power: a waiting window is open at start; --unit: the module it
// identifies as (VORK-01 without it; VORK-02 and VORK-04 have their I/O).
//
// Control commands (beside the common ones of sim/README.md):
//   power [MS]             power-on: ESC is answered for MS ms (3000)
//   waiting on|off         ESC is always answered (a module that always waits)
//   loopback on|off|N      a loop-back plug: every byte comes back (N: the
//                          next N reads, then the plug is removed)
//   ident LEAD NAME DATE   the identification lead "/" name "*" date CR
//   ident HEX              the identification as these bytes
//   qmark on|off           "??" answers with its leading "?" (default on)
//   noend on|off           "??" answers without its closing "!" CR
//   crlf on|off            "??" answers with LF after every CR (off)
//   storeanswer on|off     "!" is answered (off: done, but not answered)
//   script [HEX]           the stored script (none: empty); max 255 bytes
//   script?                ok HEX of the stored script
//   reply PREFIX ANSWER    a record starting with PREFIX (hex) is answered
//                          with ANSWER (hex); "reply clear" forgets them
//   mute PREFIX            records starting with PREFIX (hex) go unanswered;
//                          "mute clear" answers them again
//   hold PREFIX            the next answer to a record starting with PREFIX
//                          (hex) is kept back until "release" sends it
//   chatter MS | off       a filler byte every MS ms, never a CR
//   chatter?               ok REQUEST=N ...: since the last "chatter MS", each
//                          request of the PC (hex) and the bytes sent after
//                          it (answer and filler) before the PC's next bytes
//   state                  ok mode=... address=... speed=... script=N
//   unwire N | wire N      a VORK-02's input N off its relay, or back on it
//   counter N VALUE        a VORK-02's counter N
//   input N [N...] 0|1     the level unwired inputs hold (a VORK-04: any), all at once
//   pulse N [COUNT]        COUNT (1) pulses counted on a VORK-04's input N
//   io?                    ok outputs=.. inputs=.. counters A B C D
//   reset                  the module of the start
// Faults apply to every answer; "oversize" sends the answer without its
// closing CR (and the "!" before it) and then the filler bytes.
#include "vork/module_sim.h"

int main(int argc, char** argv)
{
    vork::ModuleSim<vork::Module> model;
    return sim::Sim::Main(argc, argv, model);
}
