// Asks one serial port for the type of the fixture connected to it.
// Shared by Quillan and Version.
#pragma once

class CSafeConnection;

// Opens "COM<n>" (1 to 255), sets 38400 baud, 8 data bits, no parity, asks
// the fixture type and closes the port again.  The type, or 0 when the port
// cannot be opened or nothing answers.
unsigned short ProbeFixturePort(CSafeConnection& connection, int nPort);
