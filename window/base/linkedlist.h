// Freeing a singly linked chain of records, as every list of the system
// keeps them: each record reaches the next through its pNext, and a list's
// first record is often held by its owner while the ones after it are on
// the heap.  Header-only and platform-neutral.
#pragma once

// Deletes the records from pFirst on, calling release(record) on each just
// before it is deleted (for what a record owns beyond its members); pFirst
// is null afterwards.  For a list whose first record is held inline, pass
// the first record's pNext.
template <class T, class F>
void DeleteLinkedRecords(T*& pFirst, F release)
{
    while (pFirst)
    {
        T* pNext = pFirst->pNext;
        release(pFirst);
        delete pFirst;
        pFirst = pNext;
    }
}

template <class T>
void DeleteLinkedRecords(T*& pFirst)
{
    DeleteLinkedRecords(pFirst, [](T*) {});
}
