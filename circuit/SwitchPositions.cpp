#include "circuit/SwitchPositions.h"

std::int32_t Stellung_l = 0;
std::int32_t Stellung_r = 0;
bool CurrentHidden = false;
