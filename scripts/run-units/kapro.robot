# test: RAM test
# The unit boots by itself after the tester's reset, so the start dialog
# ends on its own; the RAM test passes and the operator presses OK.
use window "Tester"
command 1503
wait dialog "Test initialization"
wait-gone
wait dialog "RAM test"
expect 32911 "OK"
expect-enabled 32913
click 32913
wait-gone
