#include "circuit/LessonTexts.h"

#include "circuit/SwitchPositions.h"

namespace lesson {

std::string LeverWord(int position) { return position == 1 ? "oben" : "unten"; }

std::string LampWord(bool lit) { return lit ? "an" : "aus"; }

std::string Positions(int left, int right) { return "Links " + LeverWord(left) + ", rechts " + LeverWord(right); }

std::string LampSentence(bool lit) { return lit ? "Die Lampe leuchtet." : "Die Lampe ist aus."; }

std::string PositionCaption(int left, int right) {
  return Positions(left, right) + ": " + LampSentence(LampLitWith(left, right));
}

}  // namespace lesson
