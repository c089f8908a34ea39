// Writing files in a build that writes none.
#include <cerrno>

#include "platform/system/ReplaceFile.h"

void ReplaceFile(const std::string& path, const std::string&) { throw FileNotWritten(path, ENOSYS); }
