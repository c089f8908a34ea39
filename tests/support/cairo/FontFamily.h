#pragma once

#include <string>

// The family a font's name is drawn with: Liberation Sans has nearly the widths of the classic
// bitmap sans and of Arial, and is there on every target that draws its own text; a target
// without it falls back to its sans-serif.
inline std::string DrawnFamily(const std::string& name) {
  if (name == "MS Sans Serif" || name == "Microsoft Sans Serif" || name == "Arial") return "Liberation Sans";
  return name;
}
