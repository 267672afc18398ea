// Texts of the message boxes of a failed port-server start.
#pragma once

#define PORTTHREAD_BAD_PARAMS "Špatné parametry comm-vlákna!"
#define PORTTHREAD_NO_PORT "Nepodařilo se připojit na zvolený port!"
#define PORTTHREAD_NO_LINE "Nepodařilo se nastavit parametry portu!"
