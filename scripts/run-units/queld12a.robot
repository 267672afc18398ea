# test: Indicator configuration setting
# port dialog: COM1
# The QUELD-12A bargraph indicator on COM1, waiting for the tester: the port
# chosen in QueldRig's port dialog, then the setup of the indicator without
# a stored configuration writes its records (address 0, 2400 Bd, 24
# segments, bar 1 inverted) and "!".
use window "Tester"
command 1501
wait dialog "Start and initialization test"
wait-gone
wait dialog "Indicator setting"
expect 32774 "QUELD-12A"
expect 32775 "2400"
click 32780
wait-gone
