#include "testers/frame/framelookup.h"

#include <cstring>

#include "testers/frame/frametext.h"
#include "window/xmlfile/myxmlfile.h"

namespace {

const unsigned long kRoot = XML_TAG_ROOT;
const unsigned long kFirstChild = XML_TAG_FIRST_CHILD;
const unsigned long kNextSibling = XML_TAG_NEXT;
const unsigned long kPreviousSibling = XML_TAG_PREVIOUS;
const unsigned long kParent = XML_TAG_PARENT;

// 1 when the current tag's attribute "ID" reads as nID.
bool CurrentIDIs(CMyXMLFile* pFile, unsigned int nID)
{
    const char* p = pFile->GetCurrentTagAttribute("ID");
    return p && FrameReadDecimal(p) == static_cast<long long>(nID);
}

// From the root down to the first child of the named section, then along
// the items of that name; the first item whose ID matches is left current.
bool FindItem(CMyXMLFile* pFile, const char* pSection, const char* pItem, unsigned int nID)
{
    FrameGetTag(pFile, kRoot, "TesterLanguage");
    FrameGetTag(pFile, kFirstChild, pSection);
    if (!FrameGetTag(pFile, kFirstChild, pItem)) return false;
    do {
        if (CurrentIDIs(pFile, nID)) return true;
    } while (FrameGetTag(pFile, kNextSibling, pItem));
    return false;
}

// Among the children of the current tag, the first item with that ID.
bool FindChild(CMyXMLFile* pFile, const char* pItem, unsigned int nID)
{
    if (!FrameGetTag(pFile, kFirstChild, pItem)) return false;
    do {
        if (CurrentIDIs(pFile, nID)) return true;
    } while (FrameGetTag(pFile, kNextSibling, pItem));
    return false;
}

}  // namespace

int FrameGetTag(CMyXMLFile* pFile, unsigned long nKind, const char* pName)
{
    if (!pFile) return 0;
    if (!pName) return pFile->GetTag(nKind);
    bool bDescended = false;
    for (;;)
    {
        if (!pFile->GetTag(nKind))
        {
            if (bDescended) pFile->GetTag(kParent);
            return 0;
        }
        if (nKind == kFirstChild) bDescended = true;
        const char* pTag = pFile->GetCurrentTagName();
        if (!pTag) return 0;
        if (strcmp(pTag, pName) == 0) return 1;
        if (nKind == kFirstChild)
            nKind = kNextSibling;
        else if (nKind != kNextSibling && nKind != kPreviousSibling)
            return 0;
    }
}

const char* FrameFindMessage(CMyXMLFile* pFile, unsigned int nID)
{
    if (!pFile || !FindItem(pFile, "Message", "MessageItem", nID)) return nullptr;
    return pFile->GetCurrentTagAttribute("text");
}

const char* FrameFindDialog(CMyXMLFile* pFile, unsigned int nDialog)
{
    if (!pFile || !FindItem(pFile, "Dialog", "DialogItem", nDialog)) return nullptr;
    return pFile->GetCurrentTagAttribute("text");
}

const char* FrameFindControl(CMyXMLFile* pFile, unsigned int nDialog, unsigned int nControl)
{
    if (!pFile || !FindItem(pFile, "Dialog", "DialogItem", nDialog)) return nullptr;
    // The first item of the dialog decides; later ones are not searched.
    if (!FindChild(pFile, "ControlItem", nControl)) return nullptr;
    return pFile->GetCurrentTagAttribute("text");
}

const char* FrameFindTooltip(CMyXMLFile* pFile, unsigned int nPopup, unsigned int nItem)
{
    if (!pFile || !FindItem(pFile, "MainMenu", "PopupMenu", nPopup)) return nullptr;
    if (!FindChild(pFile, "MenuItem", nItem)) return nullptr;
    return pFile->GetCurrentTagAttribute("tooltip");
}
