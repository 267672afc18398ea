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

int FrameGoToSection(CMyXMLFile* pFile, const char* pSection, int nPath)
{
    if (!pFile) return 0;
    const int bRoot = FrameGetTag(pFile, kRoot, "TesterLanguage");
    if (nPath == FRAME_PATH_STRICT && !bRoot) return 0;
    const int bSection = FrameGetTag(pFile, kFirstChild, pSection);
    return nPath == FRAME_PATH_STRICT ? bSection : 1;
}

int FrameFindChildWithID(CMyXMLFile* pFile, const char* pItem, unsigned int nID)
{
    if (!pFile || !FrameGetTag(pFile, kFirstChild, pItem)) return 0;
    do {
        if (CurrentIDIs(pFile, nID)) return 1;
    } while (FrameGetTag(pFile, kNextSibling, pItem));
    pFile->GetTag(kParent);
    return 0;
}

int FrameFindItem(CMyXMLFile* pFile, const char* pSection, const char* pItem, unsigned int nID, int nPath)
{
    return FrameGoToSection(pFile, pSection, nPath) && FrameFindChildWithID(pFile, pItem, nID);
}

const char* FrameFindMessage(CMyXMLFile* pFile, unsigned int nID)
{
    if (!FrameFindItem(pFile, "Message", "MessageItem", nID, FRAME_PATH_LENIENT)) return nullptr;
    return pFile->GetCurrentTagAttribute("text");
}

const char* FrameFindDialog(CMyXMLFile* pFile, unsigned int nDialog)
{
    if (!FrameFindItem(pFile, "Dialog", "DialogItem", nDialog, FRAME_PATH_LENIENT)) return nullptr;
    return pFile->GetCurrentTagAttribute("text");
}

const char* FrameFindControl(CMyXMLFile* pFile, unsigned int nDialog, unsigned int nControl)
{
    // The first item of the dialog decides; later ones are not searched.
    if (!FrameFindItem(pFile, "Dialog", "DialogItem", nDialog, FRAME_PATH_LENIENT) ||
        !FrameFindChildWithID(pFile, "ControlItem", nControl))
        return nullptr;
    return pFile->GetCurrentTagAttribute("text");
}

const char* FrameFindTooltip(CMyXMLFile* pFile, unsigned int nPopup, unsigned int nItem)
{
    if (!FrameFindItem(pFile, "MainMenu", "PopupMenu", nPopup, FRAME_PATH_LENIENT) ||
        !FrameFindChildWithID(pFile, "MenuItem", nItem))
        return nullptr;
    return pFile->GetCurrentTagAttribute("tooltip");
}
