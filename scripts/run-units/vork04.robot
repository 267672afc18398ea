# test: Manual reading
# The VORK-04 module on COM14: the port chosen in VorkRig's port dialog,
# then the manual reading of its inputs and counters, stopped and closed.
use window "Tester"
command 1109
wait dialog "Tester selection (F1 - help)"
expect-enabled 1
select 32791 "VORK - *"
click 33793
wait dialog "Port settings"
select 32777 "COM14"
expect-enabled 32775
click 32775
wait-gone
use dialog "Tester selection (F1 - help)"
click 1
wait-gone
wait window "Tester"
command 1504
wait dialog "Test starting and initialization"
wait-gone
wait dialog "VORK-04 test"
expect 32970 *
close
expect-enabled 1
click 1
wait-gone
