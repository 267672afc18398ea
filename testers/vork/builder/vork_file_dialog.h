// The ".vork" files of the kits' offline editors: the file dialog with the
// family's filter, and the head of a file read as bytes.
#pragma once

#include <string>

class CMyFileDialog;

// The dialog on "VORK files" (*.vork) and "All files": a file with a name
// chosen, the dialog cancelled, or no name (the dialog gave none, or could
// not be shown), which the editors report as they report a file that does
// not open.
enum VorkFileChoice
{
    kVorkFileChosen,
    kVorkFileCancelled,
    kVorkFileNoName,
};
VorkFileChoice ChooseVorkFile(CMyFileDialog& files);
// The first nLimit bytes of a file; false when it does not open, *readOk
// false when a read failed.
bool ReadFileHead(const char* pPath, size_t nLimit, std::string* bytes, bool* readOk);
// The text written into a new (or replaced) file; false when it cannot be
// created or written whole.
bool WriteWholeFile(const char* pPath, const std::string& text);
