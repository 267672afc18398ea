// A ".vork" file is the operator's: any bytes.  The checks an upload makes
// before anything goes to the module, in their order: the file's text (no
// zero byte), CR LF folded, "?" and "*" removed, the records up to the first
// "!", the model's walk.  What would be sent must be the text's records and
// never hold a "?", "*" or "!".
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "testers/serialascii/ascii_protocol.h"
#include "testers/vork/vorkrig/vork_eeprom.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096) size = 4096;  // the upload reads no more
    CDynString text;
    if (!AsciiTakeFileText(text, reinterpret_cast<const char*>(data), static_cast<int>(size)))
    {
        if (!memchr(data, 0, size)) __builtin_trap();  // refused only for a zero byte
        return 0;
    }
    AsciiFoldLineEnds(text);
    if (strstr(text.GetString(), "\r\n")) __builtin_trap();
    AsciiRemoveDisallowed(text);
    const char* p = text.GetString();
    if (AsciiHasDisallowed(p)) __builtin_trap();
    int n = -1;
    const int verdict = AsciiUploadBody(p, "%$@#^", ">", &n);
    if (verdict < ASCII_BODY_EMPTY || verdict > ASCII_BODY_FAULTY) __builtin_trap();
    if (n < 0 || n > text.GetLength() || memchr(p, '!', static_cast<size_t>(n))) __builtin_trap();
    if (verdict == ASCII_BODY_OK && (n == 0 || p[n - 1] != '\r')) __builtin_trap();
    CVORK_EEPROM model;
    model.SaveEEPROM(p);
    const int r = model.Parse(VORK_TYPE_UPLOAD);
    if (r != 0 && r != 1) __builtin_trap();
    CDynString copy(p);
    AsciiRemoveLineFeeds(copy);
    if (strchr(copy.GetString(), '\n') || AsciiScriptComplete(p) != (strstr(p, "!\r") != nullptr)) __builtin_trap();
    return 0;
}
