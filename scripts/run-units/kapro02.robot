# test: DA test (KAPRO-02)
# port dialog: COM9
# The KAPRO-02 unit sits on COM9: the KAPRO family's tester is given that
# port in its settings (the selection's Setting button), then the DA test
# runs with "KAPRO-02" chosen as the module; the robot confirms the six
# levels and presses OK.
use window "Tester"
command 1515
wait dialog "Test library selection"
select 33802 "KAPRO-02"
expect-enabled 1
click 1
wait-gone
wait dialog "DA test"
answer ok "Check if output DA0 is set to maximum of range."
answer ok "Check if output DA0 is set to middle of range."
answer ok "Check if output DA0 is set to minimum of range."
answer ok "Check if output DA1 is set to maximum of range."
answer ok "Check if output DA1 is set to middle of range."
answer ok "Check if output DA1 is set to minimum of range."
use dialog "DA test"
expect-enabled 32875
click 32875
wait-gone
