// CMyIniFile: one INI settings file, read and written by section and key
// through the system's private-profile functions.  Quillan keeps its
// settings in such objects and lends one to every tester library.
//
// The object is unusable (every read and write returns 0) until SetFileName
// succeeds, and again after a failed SetFileName.  It does not lock: one
// thread at a time uses it.
#pragma once

#include <windows.h>

#include "window/dynstring/dynstring.h"

class PANEWORKS_API CMyIniFile
{
public:
    CMyIniFile();
    virtual ~CMyIniFile();

    CMyIniFile(const CMyIniFile&) = delete;
    CMyIniFile& operator=(const CMyIniFile&) = delete;

    // Makes path (a full path) the file of this object, creating it when
    // missing and clearing a read-only attribute.  1 / 0.
    int SetFileName(const char* path);
    // Reads one value (cut by the system to the 2048-byte buffer).  1 when a
    // non-empty value was read; 0 for a missing key, an empty value, a null
    // argument or no file.
    int ReadKey(const char* section, const char* key);
    // Writes one value, creating section and key when missing.  1 / 0.
    int WriteKey(const char* section, const char* key, const char* value);
    void CloseFile();

    // The text of the last ReadKey when it delivered a value, else null.
    // Valid until the next ReadKey on this object.
    const char* GetValue() const { return m_bValueRead == 1 ? m_sValue.GetString() : nullptr; }
    const char* GetFileName() const { return m_sFileName.GetLength() ? m_sFileName.GetString() : nullptr; }

protected:
    CDynString m_sFileName;  // full path; empty unless the last SetFileName succeeded
    CDynString m_sValue;     // the last value read; capacity 2048
    HANDLE m_hFile;          // held only while SetFileName probes the file
    int m_bValueRead;        // 1 when the last ReadKey delivered a value
};
