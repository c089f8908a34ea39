#pragma once

#include <stdexcept>
#include <string>

// A file that could not be written; the message says which and why, in German.
class FileNotWritten : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes the bytes to a new file beside the path and renames it over the path, so that the path
// holds either its old content or all of the new, never a part. Throws FileNotWritten.
void ReplaceFile(const std::string& path, const std::string& bytes);
