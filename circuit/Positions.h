#pragma once

#include <cstdint>

// The places a switch can take in a circuit: the outer two, and one between them.
enum class Lever { Left, Middle, Right };

// Where every lever of a circuit rests. Two-way circuits name only the outer two; a circuit
// without a middle switch leaves its place at 0.
struct Positions {
  std::int32_t left = 0;
  std::int32_t right = 0;
  std::int32_t middle = 0;
  bool operator==(const Positions&) const = default;
};

std::int32_t& At(Positions& positions, Lever lever);
std::int32_t At(const Positions& positions, Lever lever);
