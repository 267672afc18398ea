// VORK-01's command builder: its templates, its buttons and the refusals
// of its small dialogs (fixed Czech texts, not looked up).
#include "testers/vork/vork01kit/command_dialog.h"
#include "testers/vork/vork01kit/resource.h"

namespace {

#define COUNT(a) static_cast<int>(sizeof a / sizeof a[0])

const unsigned int kBuilderTexts[] = {32833, 32821, 32822, 32823, 32824, 32825, 32826, 32832, 32831, 32830, 2};
const unsigned int kParamTexts[] = {32847, 32848, 32849, 32450, 32844, 32451, 32845, 32846, 2};
const unsigned int kWatchdogTexts[] = {32850, 32852, 2};
const unsigned int kPauseTexts[] = {32857, 32856, 2};
const unsigned int kTextTexts[] = {32867, 32866, 2};
const unsigned int kValueTexts[] = {32945, 32946, 32947, 32948, 1, 2};

const CommandButton kButtons[] = {
    {32821, kAddParameters},      {32822, kAddWatchdog},     {32823, kAddPause},    {32824, kAddRestart},
    {32825, kAddRestartWatchdog}, {32826, kAddValueSending}, {32832, kAddFreeText},
};

}  // namespace

const CommandBuilderTable g_Vork01CommandBuilder = {
    {IDD_VORK01_COMMANDS, kBuilderTexts, COUNT(kBuilderTexts)},
    vork01::Vork01Builder,
    32820,  // list
    32827,  // up
    32828,  // down
    32831,  // delete
    32830,  // OK: never disabled by the selection
    kButtons,
    COUNT(kButtons),
    {IDD_VORK01_PARAMS, kParamTexts, COUNT(kParamTexts)},
    {IDD_VORK01_WATCHDOG, kWatchdogTexts, COUNT(kWatchdogTexts)},
    {IDD_VORK01_PAUSE, kPauseTexts, COUNT(kPauseTexts)},
    {IDD_VORK01_TEXT, kTextTexts, COUNT(kTextTexts)},
    {IDD_VORK01_VALUE, kValueTexts, COUNT(kValueTexts)},
    "VORK-01",
    {0, "Adresa modulu VORK-01:\n\n\točekává se číslo od 0 do 255\t\t\n\nZápis příkazu s parametry nemůže pokračovat!"},
    {0,
     "Prodleva odpovědi modulu VORK-01:\n\n\točekává se číslo od 0 do 254\t\t\n\nZápis příkazu s parametry nemůže "
     "pokračovat!"},
    {0,
     "Čas Watch-Dogu:\n\n\točekává se číslo od 1 do 65535\t\t\n\nZápis příkazu s nastavením Watch-Dogu nemůže "
     "pokračovat!"},
    {0, "Prodleva činnosti - pauza:\n\n\točekává se číslo od 1 do 255\t\t\n\nZápis příkazu nemůže pokračovat!"},
    {0, "Není zadána adresa displeje, ne který se odesílá hodnota!\t\n\nZápis příkazu nemůže pokračovat.\t"},
    {0, "Adresa cílového displeje se očekává v rozmezí 0 až 254!\t\n\nZápis příkazu nemůže pokračovat.\t"},
    nullptr,  // no counter modes
};
