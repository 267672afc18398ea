# test: Configuration
# The module waits for the tester, so the start dialog ends by itself; the
# VORK-01 settings are written back as the module holds them.
use window "Tester"
command 1501
wait dialog "Test starting and initialization"
wait-gone
wait dialog "VORK-01 settings"
click 32780
wait-gone
