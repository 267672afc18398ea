// CConfigList: the serial numbers of the units configured in one series
// run, each with the station address it was given, in the order they were
// configured; a serial number occurs once.  Platform-neutral.
#pragma once

#include "window/base/myobject.h"

struct _CONFIG_LIST_NODE
{
    int nSerial;
    unsigned char nAddress;
    _CONFIG_LIST_NODE* pNext;
};

class CConfigList : public CMyObject
{
public:
    CConfigList();
    ~CConfigList() override;

    CConfigList(const CConfigList&) = delete;
    CConfigList& operator=(const CConfigList&) = delete;

    // Updates the node of the serial number or appends one; 0 only when no
    // node could be allocated.
    int SetUnit(int nSerial, unsigned char nAddress);
    // 1 with the cursor on the node of the serial number, else 0 (cursor kept).
    int FindUnit(int nSerial);
    void FreeList();
    int RemoveAll();

    const _CONFIG_LIST_NODE* GetCursor() const { return m_pCursor; }
    const _CONFIG_LIST_NODE* GetFirst() const { return m_Head.pNext; }

private:
    _CONFIG_LIST_NODE m_Head;  // only pNext is used
    _CONFIG_LIST_NODE* m_pCursor;
};
