#pragma once

#include <cstdint>

// Where each lever rests: 1 on the upper contact (the upper traveller wire), 0 on the lower.
extern std::int32_t Stellung_l;
extern std::int32_t Stellung_r;
// The middle switch of a circuit that has one; 0 straight through, 1 crossed.
extern std::int32_t Stellung_m;

// Where the levers start: the left one down, the right one up, the lamp dark.
constexpr std::int32_t kStartStellung_l = 0;
constexpr std::int32_t kStartStellung_r = 1;

// The lighting rule: the lamp is lit exactly when both levers rest on the same traveller wire,
// and that wire is the live one.
constexpr bool LampLitWith(std::int32_t left, std::int32_t right) { return left == right; }
inline bool LampLit() { return LampLitWith(Stellung_l, Stellung_r); }
inline bool UpperWireLive() { return Stellung_l == 1 && Stellung_r == 1; }
inline bool LowerWireLive() { return Stellung_l == 0 && Stellung_r == 0; }

// While pupils predict, the picture must not tell: every wire is drawn as when the lamp is
// dark, and the lamp is covered.
extern bool CurrentHidden;
inline bool LampShownLit() { return LampLit() && !CurrentHidden; }
inline bool UpperWireShownLive() { return UpperWireLive() && !CurrentHidden; }
inline bool LowerWireShownLive() { return LowerWireLive() && !CurrentHidden; }
