#include "testers/vork/vork01kit/vork01_file.h"

#include "testers/serialascii/ascii_protocol.h"
#include "testers/vork/vorkrig/vork_eeprom.h"

namespace vork01 {

namespace {
// The lines a VORK upload sends: records, and free text.
const char kRecordLeads[] = "%$@#^";
const char kFreeLeads[] = ">";
}  // namespace

FileCheck CheckFileText(const std::string& bytes, std::string* script, int nType)
{
    script->clear();
    if (bytes.size() > static_cast<size_t>(kFileLimit)) return kFileTooLong;
    std::string text;
    for (char c : bytes)
    {
        if (c == '\0') return kFileFaulty;
        if (c != '\n') text += c;
    }
    const size_t end = text.find('!');
    if (end == std::string::npos) return kFileCut;
    if (text.find_first_not_of('\r', end + 1) != std::string::npos) return kFileFaulty;
    // The module skips what stands between records; a file is taken only
    // when every line is one.
    if (AsciiUploadBody(text.c_str(), kRecordLeads, kFreeLeads, nullptr) != ASCII_BODY_OK) return kFileFaulty;
    CVORK_EEPROM model;
    model.Reset();
    model.SaveEEPROM(text.c_str());
    *script = text;
    return model.Parse(nType) ? kFileScript : kFileUnknown;
}

}  // namespace vork01
