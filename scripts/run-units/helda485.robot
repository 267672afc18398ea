# test: Temperature measurement (RS-485)
# The start dialog is given the unit's line (COM5, 38400 Bd, even parity)
# and its station 5; the measuring dialog shows the unit's temperature and
# the operator closes it, which the log writes as "user break" in red.
use window "Tester"
command 1502
wait dialog "Port settings"
select 32957 "COM5"
select 32958 5
select 32950 2
settext 32962 "5"
click 32955
wait-gone
wait dialog "Temperature measurement"
expect 32970 "21.50 *"
close
wait-gone
