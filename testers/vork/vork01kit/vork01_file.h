// The ".vork" configuration file as the offline editors read it: the stored
// script's records, each ended by CR, and the closing "!".  Free of any
// window, also built natively.
#pragma once

#include <string>

namespace vork01 {

const int kFileLimit = 255;  // a longer file is not a script the module stores

enum FileCheck
{
    kFileScript,   // a whole script that walks
    kFileTooLong,  // more than kFileLimit bytes
    kFileCut,      // no closing "!"
    kFileFaulty,   // a zero byte, a line that is no record, or text after
                   // the "!"
    kFileUnknown,  // a whole script whose records do not all walk (a record
                   // the model does not know, or of another address): a
                   // module may hold it, and its download is such a file
};

// Checks the bytes of a file; *script gets the text without line feeds
// (a downloaded file's "!" and CR kept as they are) for kFileScript and
// kFileUnknown.  The records walk as
// the module type's (VORK_TYPE_01, _02, _04) do.
FileCheck CheckFileText(const std::string& bytes, std::string* script, int nType = 1);

}  // namespace vork01
