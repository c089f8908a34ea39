#pragma once

#include <string>

// Where both levers rest and whether the lamp is lit, as one German sentence.
std::string PositionCaption(int left, int right);
