# test: Ethernet test (ping)
# The base board answers the ping; the operator closes the dialog.
use window "Tester"
command 1501
wait dialog "Test library selection"
select 33802 "R4082 (Ostra)"
expect-enabled 1
click 1
wait-gone
wait dialog "Ethernet test (ping)"
expect 32770 "succesfully test"
click 32772
wait-gone
