#include <cstring>

#include "platform/system/ReplaceFile.h"

FileNotWritten::FileNotWritten(const std::string& path, int errorNumber)
    : std::runtime_error(path + ": " + std::strerror(errorNumber)), path_(path), errorNumber_(errorNumber) {}
