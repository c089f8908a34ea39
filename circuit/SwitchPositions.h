#pragma once

#include <cstdint>

// Where each lever rests: 1 on the upper contact (the upper traveller wire), 0 on the lower.
// The lamp is lit exactly when both are equal.
extern std::int32_t Stellung_l;
extern std::int32_t Stellung_r;
