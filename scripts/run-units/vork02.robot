# test: Module test
# port dialog: COM13
# The VORK-02 module on COM13, its relays wired back to its inputs: the
# port chosen in VorkRig's port dialog, then the loop-back module test.
use window "Tester"
command 1503
wait dialog "Test starting and initialization"
wait-gone
wait dialog "VORK-02 test"
timeout 30000
expect-enabled 1
click 1
wait-gone
