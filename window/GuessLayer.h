#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "circuit/faults/Diagnosis.h"
#include "platform/controls/Control.h"
#include "platform/controls/ControlFaces.h"

// In the fault finding, over the picture: the pupil's guess marked in the focus ring's blue (a
// wire along its way, a terminal ringed, a part framed). While marking, and only then, it takes
// the pointer: a click or tap marks what it reaches. By the keyboard, with the layer's focus,
// Left and Right move a ring through everything that can be marked and Enter marks it.
class TGuessLayer : public TControl {
 public:
  explicit TGuessLayer(TControlParent* owner) : TControl(owner) {}

  // What a point of the form reaches; where a guess lies, to draw it; everything that can be
  // marked, in the keyboard's order; the guess marked now.
  std::function<std::optional<Guess>(TPoint)> GuessAt;
  std::function<std::vector<std::vector<TPoint>>(const Guess&)> Outline;
  std::function<std::vector<Guess>()> Places;
  std::function<std::optional<Guess>()> Marked;
  std::function<void(const Guess&)> OnMark;
  // Escape: marking ends without a mark.
  std::function<void()> OnCancel;
  // The layer takes the pointer and the keys: while marking.
  void SetMarking(bool marking);
  bool Marking() const { return Enabled; }
  const std::optional<Guess>& Ringed() const { return ringed_; }
  static bool TakesKey(Key key) {
    return key == Key::Left || key == Key::Right || key == Key::Enter || key == Key::Escape;
  }

  bool CanFocus() const override { return Visible && Enabled; }
  void KeyDown(Key key) override;
  void FocusLeft() override;
  void MouseUp(TMouseButton button, int x, int y) override;
  int PaintReach() const override { return FocusRingLargestReach; }
  void Paint(Painter& p) override;

 private:
  void draw(Painter& p, const Guess& guess, bool ring) const;
  std::optional<Guess> ringed_;
};
