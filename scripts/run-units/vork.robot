# test: Full test
# The module waits for the tester, so the start dialog ends by itself.
use window "Tester"
command 1500
wait dialog "Test starting and initialization"
wait-gone
