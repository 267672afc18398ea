// Files with a plug-in's name that are no loadable 32-bit library, for the
// tests of the hosts' library walks (Windows only).
#pragma once

#include <string>

namespace bench {

// A text file.
bool WriteTextPlugin(const std::string& path);
// The first nBytes of a real library: a copy cut off on its way.
bool WriteCutCopy(const std::string& library, const std::string& path, unsigned long nBytes = 2048);
// A copy of a real library marked as built for x64: the loader of a 32-bit
// process refuses it as it refuses a 64-bit library.
bool WriteForeignMachineCopy(const std::string& library, const std::string& path);

}  // namespace bench
