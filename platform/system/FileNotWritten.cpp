/*
 * Words the exception as path and reason; kNotAPlainFile is no errno value, so strerror never sees
 * it.
 */
#include <cstring>

#include "platform/system/ReplaceFile.h"

FileNotWritten::FileNotWritten(const std::string& path, int errorNumber)
    : std::runtime_error(path + ": " +
                         (errorNumber == kNotAPlainFile ? "not a plain file" : std::strerror(errorNumber))),
      path_(path),
      errorNumber_(errorNumber) {}
