# test: LED test
# The LED test on the simulated PRYME-11: the module is named once, the
# operator confirms the LEDs.
use window "Tester"
command 1504
wait dialog "Test library selection"
select 33802 "PRYME-11"
expect-enabled 1
click 1
wait-gone
wait dialog "LED test"
expect-enabled 1
click 1
wait-gone
