#pragma once

#include <optional>
#include <string>
#include <string_view>

// The documents folder that user-dirs.dirs names, as the shell would read the file that
// xdg-user-dirs writes and users edit: XDG_DOCUMENTS_DIR="$HOME/Dokumente" (or "${HOME}/...", or
// an absolute path), the value shell-quoted, the last assignment winning. A path that is neither
// absolute nor in the home folder is to be ignored, as the XDG rules say; so are lines that are
// no such assignment.
std::optional<std::string> DocumentsFolderIn(std::string_view userDirs, const std::string& home);

// The text of user-dirs.dirs, where it is a plain file, and no more of it than such a file
// holds: a named pipe or a device there must neither hold the program up nor fill its memory.
std::string ReadUserDirs(const std::string& path);
