# test: Check EEPROM content
# The unit boots by itself after the tester's reset, so the start dialog
# ends on its own; KAPRO-03 is chosen as the module; the EEPROM writer is
# downloaded and the check finds the described EEPROM valid; OK ends it.
use window "Tester"
command 1518
wait dialog "Test initialization"
wait-gone
wait dialog "Test library selection"
select 33802 "KAPRO-03"
expect-enabled 1
click 1
wait-gone
timeout 30000
wait dialog "Kontrola obsahu EEPROM"
expect 32841 "Kontrola EEPROM prob*"
expect-enabled 32847
click 32847
wait-gone
