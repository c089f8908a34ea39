/*
 * Takes the name from the target of Linux's /proc/self/exe link, less its last extension.
 */
#include <filesystem>
#include <system_error>

#include "platform/system/ExecutableName.h"

std::string ExecutableName() {
  std::error_code error;
  const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : path.stem().string();
}
