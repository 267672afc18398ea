// The built-in texts of the HELDA and ZABLE tester libraries: the family's
// common table (HeldaRig's texts; ZableRig lists only what differs) and the
// fixed Czech texts that no language file replaces.
#pragma once

#include "testers/frame/frametables.h"

extern const _TESTER_TEXT_TABLE g_HeldaTexts;

#define HELDA_MAKER "Marhold Bretov"
#define HELDA_CLEAR_TITLE "Vymazání EEPROM"
#define HELDA_CLEAR_QUESTION "Smazáním ztratíš všechna data uložená v EEPROM.\n\nOpravdu chceš vymazat data?"
#define HELDA_USER_BREAK "operace přerušena uživatelem"
#define HELDA_CLEAR_DONE "vymazání bylo úspěšně dokončeno"
#define HELDA_CLEAR_FAILED "vymazání EEPROM se nezdařilo, jednotka nepotvrdila zápis"
#define HELDA_LINE_FAILED "port se nepodařilo nastavit na 38400 Bd, sudou paritu"
