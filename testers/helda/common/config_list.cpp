#include "testers/helda/common/config_list.h"

#include <new>

#include "window/base/linkedlist.h"

CConfigList::CConfigList() : m_Head{0, 0, nullptr}, m_pCursor(nullptr) {}

CConfigList::~CConfigList() { FreeList(); }

int CConfigList::SetUnit(int nSerial, unsigned char nAddress)
{
    _CONFIG_LIST_NODE* p = &m_Head;
    for (; p->pNext != nullptr; p = p->pNext)
        if (p->pNext->nSerial == nSerial)
        {
            p->pNext->nAddress = nAddress;
            return 1;
        }
    _CONFIG_LIST_NODE* pNode = new (std::nothrow) _CONFIG_LIST_NODE{nSerial, nAddress, nullptr};
    if (pNode == nullptr) return 0;
    p->pNext = pNode;
    return 1;
}

int CConfigList::FindUnit(int nSerial)
{
    for (_CONFIG_LIST_NODE* p = m_Head.pNext; p != nullptr; p = p->pNext)
        if (p->nSerial == nSerial)
        {
            m_pCursor = p;
            return 1;
        }
    return 0;
}

void CConfigList::FreeList()
{
    DeleteLinkedRecords(m_Head.pNext);
    m_pCursor = nullptr;
}

int CConfigList::RemoveAll()
{
    FreeList();
    return 1;
}
