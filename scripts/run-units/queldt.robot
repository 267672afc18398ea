# test: Configuration setting
# The display waits for the tester, so the start dialog ends by itself; the
# QUELD-25A/T without a stored configuration offers 16 digits at 2400 Bd,
# and "Set" writes them ("%0000000400" CR, then "!").
use window "Tester"
command 1501
wait dialog "Start and initialization test"
wait-gone
wait dialog "Display settings (RASK-ID)"
expect 32776 "16"
expect 32775 "2400"
click 32777
wait-gone
