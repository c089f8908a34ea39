/*
 * Builds the sentence from the two arguments, not the program-wide levers: (0, 1) gives "Links
 * unten, rechts oben: Die Lampe ist aus."
 */
#include "circuit/PositionCaption.h"

#include "circuit/SwitchPositions.h"

namespace {

const char* place(int position) { return position == 1 ? "oben" : "unten"; }

}  // namespace

std::string PositionCaption(int left, int right) {
  return std::string("Links ") + place(left) + ", rechts " + place(right) + ": " +
         (LampLitWith(left, right) ? "Die Lampe leuchtet." : "Die Lampe ist aus.");
}
