#include "testers/frame/framelanguage.h"

#include <cstring>
#include <new>

#include "testers/frame/frametext.h"
#include "window/base/linkedlist.h"
#include "window/xmlfile/myxmlfile.h"

namespace {

const char kRootName[] = "TesterLanguage";

bool IsEmpty(const _TESTER_DATA_LANGUAGE& r) { return r.sFileName.GetLength() == 0 && r.sText.GetLength() == 0; }

}  // namespace

int LanguageListAdd(_TESTER_DATA_LANGUAGE& head, const char* pFile, const char* pText, unsigned int nID)
{
    if (!pFile || !pText) return 0;
    if (IsEmpty(head))
    {
        if (head.sFileName.InitBuffer(pFile) && head.sText.InitBuffer(pText))
        {
            head.nID = nID;
            return 1;
        }
        head.sFileName.SetString("", 0);
        head.sText.SetString("", 0);
        return 0;
    }
    _TESTER_DATA_LANGUAGE* p = new (std::nothrow) _TESTER_DATA_LANGUAGE;
    if (!p) return 0;
    p->pNext = nullptr;
    if (!p->sFileName.InitBuffer(pFile) || !p->sText.InitBuffer(pText))
    {
        delete p;
        return 0;
    }
    p->nID = nID;
    _TESTER_DATA_LANGUAGE* last = &head;
    while (last->pNext) last = last->pNext;
    last->pNext = p;
    return 1;
}

void LanguageListRelease(_TESTER_DATA_LANGUAGE& head)
{
    DeleteLinkedRecords(head.pNext);
    head.nID = 0;
    head.sFileName.SetString("", 0);
    head.sText.SetString("", 0);
}

const _TESTER_DATA_LANGUAGE* LanguageListFirst(const _TESTER_DATA_LANGUAGE& head)
{
    return head.sFileName.GetLength() ? &head : nullptr;
}

const _TESTER_DATA_LANGUAGE* LanguageListFind(const _TESTER_DATA_LANGUAGE& head, unsigned int nID)
{
    for (const _TESTER_DATA_LANGUAGE* p = LanguageListFirst(head); p; p = p->pNext)
        if (p->nID == nID) return p;
    return nullptr;
}

int LanguageDisplayText(CMyXMLFile& file, const char* pFile, CDynString& sText)
{
    if (!pFile || !file.GetTag(XML_TAG_ROOT)) return 0;
    const char* pRoot = file.GetCurrentTagName();
    const char* pLanguage = file.GetCurrentTagAttribute("language");
    if (!pRoot || std::strcmp(pRoot, kRootName) != 0 || !pLanguage) return 0;
    return sText.InitBuffer(pLanguage) && sText.Append(" (") && sText.Append(pFile) && sText.Append(")");
}

int LanguageFolderPath(CDynString& sPath, const char* pFolder)
{
    if (!sPath.InitBuffer(pFolder ? pFolder : "")) return 0;
    const int n = sPath.GetLength();
    if (n > 0 && sPath.GetString()[n - 1] != '\\' && !sPath.Append('\\')) return 0;
    return sPath.Append("lang\\");
}

int LanguagePath(CDynString& sPath, const char* pFolder, const char* pFile)
{
    return FrameIsPlainFileName(pFile) && LanguageFolderPath(sPath, pFolder) && sPath.Append(pFile);
}

int LanguageParse(CMyXMLFile& file, const char* pFolder, const char* pFile)
{
    CDynString sPath;
    if (LanguagePath(sPath, pFolder, pFile) && file.Open(sPath.GetString(), 0) > 0 && file.Parse() > 0) return 1;
    file.Close();
    return 0;
}
