// CConfigTarget: what the configuration forms and the new-setting test of
// the family need of their tester.  The direct testers (CKestrionRig) and
// the RS-485 testers (CKestrionRig485) both implement it, so one form class
// per unit kind serves both kits.
#pragma once

class CTesterFrame;

class CConfigTarget
{
public:
    // The unit's configuration block; null when it cannot be read.
    virtual unsigned char* ReadUserConfig() = 0;
    // 1 the EEPROM description, 2 the factory line settings; null where the
    // tester has no EEPROM description (RS-485: every byte not edited goes
    // back as the unit reported it).
    virtual unsigned char* ReadDefaultConfig(unsigned char nWhich) = 0;
    virtual int WriteConfig(unsigned short nAddress, unsigned char* pData, unsigned char nCount) = 0;
    virtual void GetWriteTag(unsigned char* pTag4) = 0;
    virtual int Reconnect(int nBaud, unsigned char nParity) = 0;
    virtual int IdentTest(unsigned char nStation) = 0;
    // The unit answered at its new address (the next start dialog proposes it).
    virtual void SaveAddress(unsigned char) {}
    virtual void ResultLine(void* hWnd, const char* pTitle, const char* pText, unsigned char nColour) = 0;
    // Whose texts and help the dialogs use.
    virtual CTesterFrame* TextFrame() = 0;

protected:
    ~CConfigTarget() = default;
};

// The write tag of the configuration block: the key WRITE_TAG (four
// characters) of the tester's section in the settings, else "CNFG".
void ConfigWriteTag(const CTesterFrame& frame, unsigned char* pTag4);
