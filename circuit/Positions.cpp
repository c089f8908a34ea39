/*
 * Maps a lever to its field in Positions, by reference for writing or by value for reading.
 */
#include "circuit/Positions.h"

std::int32_t& At(Positions& positions, Lever lever) {
  switch (lever) {
    case Lever::Left: return positions.left;
    case Lever::Middle: return positions.middle;
    case Lever::Right: break;
  }
  return positions.right;
}

std::int32_t At(const Positions& positions, Lever lever) {
  // The copy lets the writable overload do the mapping.
  Positions copy = positions;
  return At(copy, lever);
}
