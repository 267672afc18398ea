// The two operations of the language module that need the system: the
// folder search and the menu texts.
#include <windows.h>

#include <cstring>

#include "testers/frame/framelanguage.h"
#include "testers/frame/frametext.h"
#include "window/xmlfile/myxmlfile.h"

namespace {

// Replaces the text of the item at nPosition, keeping its command, its
// submenu and its state.
void SetItemText(HMENU hMenu, long long nPosition, const char* pText)
{
    if (!hMenu || !pText) return;
    MENUITEMINFOA info;
    std::memset(&info, 0, sizeof(info));
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STRING;
    info.dwTypeData = const_cast<char*>(pText);
    SetMenuItemInfoA(hMenu, static_cast<UINT>(nPosition), TRUE, &info);
}

int ApplyMenu(CMyXMLFile* pFile, HMENU hMenu, int nDepth)
{
    if (!pFile->GetTag(XML_TAG_FIRST_CHILD)) return 0;
    do {
        const char* pName = pFile->GetCurrentTagName();
        if (!pName) continue;
        const bool bPopup = std::strcmp(pName, "PopupMenu") == 0;
        if (!bPopup && std::strcmp(pName, "MenuItem") != 0) continue;
        const char* pID = pFile->GetCurrentTagAttribute("ID");
        if (!pID) continue;
        const long long nPosition = FrameReadDecimal(pID);
        if (nPosition < 0) continue;
        SetItemText(hMenu, nPosition, pFile->GetCurrentTagAttribute("text"));
        if (bPopup && nDepth < kLanguageMaxMenuDepth)
        {
            // Returns with the cursor on this tag.
            HMENU hSub = hMenu ? GetSubMenu(hMenu, static_cast<int>(nPosition)) : nullptr;
            ApplyMenu(pFile, hSub, nDepth + 1);
        }
    } while (pFile->GetTag(XML_TAG_NEXT));
    pFile->GetTag(XML_TAG_PARENT);
    return 1;
}

}  // namespace

int LanguageScanFolder(const char* pFolder, CLanguageScanSink& sink)
{
    CDynString sPattern;
    if (!LanguageFolderPath(sPattern, pFolder) || !sPattern.Append("*.lang")) return 0;

    WIN32_FIND_DATAA fd;
    HANDLE hFind = FindFirstFileA(sPattern.GetString(), &fd);
    if (hFind == INVALID_HANDLE_VALUE) return 0;
    CDynString sText;
    do {
        if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        CMyXMLFile file;
        if (LanguageParse(file, pFolder, fd.cFileName) && LanguageDisplayText(file, fd.cFileName, sText))
            sink.Found(fd.cFileName, sText.GetString());
        file.Close();
    } while (FindNextFileA(hFind, &fd));
    FindClose(hFind);
    return 1;
}

int LanguageApplyMenu(CMyXMLFile* pFile, void* hMenu)
{
    return pFile ? ApplyMenu(pFile, static_cast<HMENU>(hMenu), 0) : 0;
}
