# test: Display configuration setting
# port dialog: COM16
# The QUELD-25 digit display of the ASCII family on COM16, waiting for the
# tester: the port chosen in QueldRig's port dialog, then the setup of the
# display without a stored configuration writes its records (address 0,
# 2400 Bd, 4 digits "----", brightness 10) and "!".
use window "Tester"
command 1501
wait dialog "Start and initialization test"
wait-gone
wait dialog "Display settings"
expect 32774 "QUELD-25"
expect 32775 "2400"
expect 32777 "----"
click 32782
wait-gone
