# test: Display test
# Every step of the display test seen as right, then the brightness ramp
# stopped by the operator.
use window "Tester"
command 1502
wait dialog "Test library selection"
select 33802 "QUELD-15..39/ModBus"
expect-enabled 1
click 1
wait dialog "Display test"
expect 32797 OK
click 32792
expect 32797 OK
click 32792
expect 32797 OK
click 32792
expect 32797 OK
click 32792
expect 32797 OK
expect 32792 "Brightness test"
click 32792
expect 32792 End
click 32792
answer ok "Do you really want to stop the test?"
wait-gone
