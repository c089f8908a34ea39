#pragma once

#include <span>

// Liberation Sans cut down to the program's characters, compiled into the program by the build
// (cmake/FontSubset.cmake): TrueType files, the same on every target.
std::span<const unsigned char> LiberationSansRegular();
std::span<const unsigned char> LiberationSansBold();
