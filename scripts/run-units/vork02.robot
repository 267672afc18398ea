# test: Module test
# The VORK-02 module on COM13, its relays wired back to its inputs: the
# port chosen in VorkRig's port dialog, then the loop-back module test.
use window "Tester"
command 1109
wait dialog "Tester selection (F1 - help)"
expect-enabled 1
select 32791 "VORK - *"
click 33793
wait dialog "Port settings"
select 32777 "COM13"
expect-enabled 32775
click 32775
wait-gone
use dialog "Tester selection (F1 - help)"
click 1
wait-gone
wait window "Tester"
command 1503
wait dialog "Test starting and initialization"
wait-gone
wait dialog "VORK-02 test"
timeout 30000
expect-enabled 1
click 1
wait-gone
