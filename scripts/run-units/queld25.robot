# test: Display configuration setting
# The QUELD-25 digit display of the ASCII family on COM16, waiting for the
# tester: the port chosen in QueldRig's port dialog, then the setup of the
# display without a stored configuration writes its records (address 0,
# 2400 Bd, 4 digits "----", brightness 10) and "!".
use window "Tester"
command 1109
wait dialog "Tester selection (F1 - help)"
expect-enabled 1
select 32791 "QUELD - display tester*"
click 33793
wait dialog "Port settings"
select 32777 "COM16"
expect-enabled 32775
click 32775
wait-gone
use dialog "Tester selection (F1 - help)"
click 1
wait-gone
wait window "Tester"
command 1501
wait dialog "Start and initialization test"
wait-gone
wait dialog "Display settings"
expect 32774 "QUELD-25"
expect 32775 "2400"
expect 32777 "----"
click 32782
wait-gone
