// A language file held in memory, for the native tests and the fuzzer.
#pragma once

#include <cstring>
#include <string>

#include "window/xmlfile/myxmlfile.h"

class CMemoryLanguageFile : public CMyXMLFile
{
public:
    // Parses the text as if it had been read from a file; Parse's result.
    int Load(const std::string& text)
    {
        size_t n = strnlen(text.c_str(), text.size());
        if (!m_sText.SetString(text.c_str(), static_cast<int>(n))) return -1;
        m_nSize = static_cast<int>(n);
        return Parse();
    }
};
