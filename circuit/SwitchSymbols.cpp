// The two changeover switches, each on its own 60 x 60 box. The right one mirrors the left, yet
// each keeps the order of operations the schematic was first drawn in; strokes that overlap
// share their colour, so the two orders still draw mirrored pixels. The erase strokes and the upper contact of the
// lit-lower case take the pen width that the previous drawing left on the canvas.
#include "circuit/SwitchSymbols.h"

#include "circuit/Drawing.h"

namespace {

constexpr TPoint kLeftCommon{10, 30}, kLeftUpper{50, 10}, kLeftLower{50, 50};
constexpr TPoint kRightCommon{50, 30}, kRightUpper{10, 10}, kRightLower{10, 50};

}  // namespace

void DrawLeftSwitch(TCanvas& c, const TwoWayScene& scene) {
  SetColors(c, clSilver);
  Line(c, kLeftCommon, kLeftUpper);
  Line(c, kLeftCommon, kLeftLower);

  if (!scene.LampShownLit()) {
    c.Pen.Width = 4;
    SetColors(c, clBlack);
    Terminal(c, kLeftUpper);
    Terminal(c, kLeftCommon);
    Terminal(c, kLeftLower);
    Line(c, kLeftCommon, scene.Stellung_l == 1 ? kLeftUpper : kLeftLower);
  } else if (scene.Stellung_l == 1) {
    SetColors(c, clRed);
    c.Pen.Width = 4;
    Terminal(c, kLeftUpper);
    Terminal(c, kLeftCommon);
    Line(c, kLeftCommon, kLeftUpper);
    SetColors(c, clBlack);
    Terminal(c, kLeftLower);
  } else {
    SetColors(c, clBlack);
    Terminal(c, kLeftUpper);
    SetColors(c, clRed);
    c.Pen.Width = 4;
    Line(c, kLeftCommon, kLeftLower);
    Terminal(c, kLeftCommon);
    Terminal(c, kLeftLower);
  }
}

void DrawRightSwitch(TCanvas& c, const TwoWayScene& scene) {
  SetColors(c, clSilver);
  Line(c, kRightUpper, kRightCommon);
  Line(c, kRightLower, kRightCommon);

  if (!scene.LampShownLit()) {
    c.Pen.Width = 4;
    SetColors(c, clBlack);
    Terminal(c, kRightUpper);
    Terminal(c, kRightCommon);
    Terminal(c, kRightLower);
    Line(c, scene.Stellung_r == 1 ? kRightUpper : kRightLower, kRightCommon);
  } else if (scene.Stellung_r == 1) {
    SetColors(c, clRed);
    c.Pen.Width = 4;
    Line(c, kRightUpper, kRightCommon);
    Terminal(c, kRightUpper);
    Terminal(c, kRightCommon);
    SetColors(c, clBlack);
    Terminal(c, kRightLower);
  } else {
    SetColors(c, clBlack);
    Terminal(c, kRightUpper);
    SetColors(c, clRed);
    c.Pen.Width = 4;
    Line(c, kRightCommon, kRightLower);
    Terminal(c, kRightCommon);
    Terminal(c, kRightLower);
  }
}
