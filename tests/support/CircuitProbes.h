#pragma once

#include "platform/base/Geometry.h"

// Points of the main window's client area, in logical pixels, that tell what the picture shows
// and where a click reaches a switch.
namespace probe {

// Inside the lamp's circle, clear of its cross: yellow when lit, silver when dark.
constexpr TPoint kLampFill{77, 130};
// Inside the lamp, clear of its cross and of the question mark that covers it in a prediction:
// grey while covered, then yellow or silver.
constexpr TPoint kLampCover{55, 150};
// On the lamp's black outline: there from the first picture on.
constexpr TPoint kLampOutline{37, 150};
// Inside each switch box, where a click flips that switch.
constexpr TPoint kLeftSwitch{130, 330};
constexpr TPoint kRightSwitch{430, 330};
// On each lever's upper position: silver (the erase stroke) while the lever rests below.
constexpr TPoint kLeftLeverUp{130, 320};
constexpr TPoint kRightLeverUp{430, 320};

}  // namespace probe
