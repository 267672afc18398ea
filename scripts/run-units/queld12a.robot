# test: Indicator configuration setting
# The QUELD-12A bargraph indicator on COM1, waiting for the tester: the port
# chosen in QueldRig's port dialog, then the setup of the indicator without
# a stored configuration writes its records (address 0, 2400 Bd, 24
# segments, bar 1 inverted) and "!".
use window "Tester"
command 1109
wait dialog "Tester selection (F1 - help)"
expect-enabled 1
select 32791 "QUELD - display tester*"
click 33793
wait dialog "Port settings"
select 32777 "COM1"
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
wait dialog "Indicator setting"
expect 32774 "QUELD-12A"
expect 32775 "2400"
click 32780
wait-gone
