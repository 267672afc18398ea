# test: Manual reading
# port dialog: COM14
# The VORK-04 module on COM14: the port chosen in VorkRig's port dialog,
# then the manual reading of its inputs and counters, stopped and closed.
use window "Tester"
command 1504
wait dialog "Test starting and initialization"
wait-gone
wait dialog "VORK-04 test"
expect 32970 *
close
expect-enabled 1
click 1
wait-gone
