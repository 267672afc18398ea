# test: EEPROM contents check
# The unit's EEPROM passes the check; the operator closes it with OK.
use window "Tester"
command 1501
wait dialog "EEPROM contents check"
expect 32771 "EEPROM check has been successfully finished*"
click 32780
wait-gone
