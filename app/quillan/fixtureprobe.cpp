#include "app/quillan/fixtureprobe.h"

#include <stdio.h>

#include "comm/connect/connection.h"

unsigned short ProbeFixturePort(CSafeConnection& connection, int nPort)
{
    if (nPort < 1 || nPort > 255) return 0;
    char name[16];
    snprintf(name, sizeof(name), "COM%d", nPort);
    if (connection.Connect(name) != 1)
    {
        connection.Disconnect();
        return 0;
    }
    connection.SetConnectionParam(38400, 8, 0);
    unsigned short type = static_cast<unsigned short>(connection.TesterTypeInfo());
    // The probe port is closed after each port: a fixture's port must be free
    // for the tester library that will use it.
    connection.Disconnect();
    return type;
}
