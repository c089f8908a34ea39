#pragma once

#include <cstdint>

// Where the two-way circuit's levers start: the left one down, the right one up, the lamp dark.
constexpr std::int32_t kStartStellung_l = 0;
constexpr std::int32_t kStartStellung_r = 1;

// The lighting rule: the lamp is lit exactly when both levers rest on the same traveller wire,
// and that wire is the live one.
constexpr bool LampLitWith(std::int32_t left, std::int32_t right) { return left == right; }

// The two-way circuit as its own drawing routines read it: where each lever rests (1 on the
// upper contact, the upper traveller wire; 0 on the lower), and whether the current may be shown,
// which it may not while pupils predict: then every wire is drawn as when the lamp is dark, and
// the lamp is covered.
struct TwoWayScene {
  std::int32_t Stellung_l = kStartStellung_l;
  std::int32_t Stellung_r = kStartStellung_r;
  bool currentHidden = false;

  bool LampLit() const { return LampLitWith(Stellung_l, Stellung_r); }
  bool UpperWireLive() const { return Stellung_l == 1 && Stellung_r == 1; }
  bool LowerWireLive() const { return Stellung_l == 0 && Stellung_r == 0; }
  bool LampShownLit() const { return LampLit() && !currentHidden; }
  bool UpperWireShownLive() const { return UpperWireLive() && !currentHidden; }
  bool LowerWireShownLive() const { return LowerWireLive() && !currentHidden; }
};
