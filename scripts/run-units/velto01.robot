# test: Data transfer test (RS-422, VELTO-01)
# port dialog: COM11
# The VELTO-01 board sits on COM11: the KAPRO family's tester is given that
# port in its settings (the selection's Setting button), then the RS-422
# transfer runs with "VELTO-01" chosen as the module and passes; the
# operator presses OK.
use window "Tester"
command 1505
wait dialog "Test library selection"
select 33802 "VELTO-01"
expect-enabled 1
click 1
wait-gone
wait dialog "Data transfer COM1 <-> COM2 (RS-422)"
timeout 60000
expect-enabled 32822
click 32822
wait-gone
