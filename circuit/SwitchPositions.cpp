/*
 * Holds the one program-wide set of lever positions and the hiding flag, and copies the positions
 * in and out as a single value.
 */
#include "circuit/SwitchPositions.h"

#include "circuit/Positions.h"

std::int32_t Stellung_l = 0;
std::int32_t Stellung_r = 0;
std::int32_t Stellung_m = 0;
bool CurrentHidden = false;

// The members go left, right, middle, unlike Lever's order of Left, Middle, Right.
Positions ShownPositions() { return {Stellung_l, Stellung_r, Stellung_m}; }

void SetShownPositions(const Positions& positions) {
  Stellung_l = positions.left;
  Stellung_r = positions.right;
  Stellung_m = positions.middle;
}

std::int32_t& At(Positions& positions, Lever lever) {
  switch (lever) {
    case Lever::Left: return positions.left;
    case Lever::Middle: return positions.middle;
    case Lever::Right: break;
  }
  return positions.right;
}

std::int32_t At(const Positions& positions, Lever lever) {
  Positions copy = positions;
  return At(copy, lever);
}
