// The file calls of the XML document, behind a small interface so that the
// reader and writer stay free of <windows.h> and build natively as well.
// A handle is the system's file handle (Win32) or a descriptor in disguise
// (native build); null means none.
//
// Win32 side: xmlfileio_win32.cpp.  Native side: xmlfileio_posix.cpp.
#pragma once

#include "window/paneworks_api.h"

namespace XmlFileIo {

// An existing file for reading, shared for reading and writing.
PANEWORKS_API void* OpenRead(const char* name);
// For reading and writing, shared for reading and writing, created when missing.
PANEWORKS_API void* OpenReadWrite(const char* name, bool create);
// Created anew (emptied when it exists), write only, not shared.
PANEWORKS_API void* CreateNew(const char* name);
// The size in bytes, -1 when it is not available.
PANEWORKS_API long long Size(void* file);
// Reads up to n bytes; the count read, -1 on failure.
PANEWORKS_API int Read(void* file, char* buffer, int n);
// Writes all n bytes; false when fewer were written.
PANEWORKS_API bool Write(void* file, const char* data, int n);
// Moves to the start of the file.
PANEWORKS_API bool Rewind(void* file);
// Ends the file at the current position.
PANEWORKS_API bool Truncate(void* file);
PANEWORKS_API void Close(void* file);

}  // namespace XmlFileIo
