#pragma once

#include <optional>
#include <string>

// A file that the program made for the user from a window: the name it suggests (with its
// extension), the words that name its kind in a save dialog, its media type and its bytes.
struct FileForUser {
  std::string name;
  std::string kind;
  std::string mediaType;
  std::string bytes;
};

// Where a file went: a path or, in the browser, the download's name; and whether the user
// chose it, or the program, which must then say where.
struct FileHandedOver {
  std::string where;
  bool chosenByUser = false;
};

// Hands the file to the user as the target's programs do: on Linux, without a toolkit's dialog,
// into the user's documents folder (XDG_DOCUMENTS_DIR, else the home folder) under a name that
// replaces nothing; on Windows where the system's save dialog says, none when the user cancels;
// in the browser as a download. Throws FileNotWritten.
std::optional<FileHandedOver> HandFileToUser(const FileForUser& file);
