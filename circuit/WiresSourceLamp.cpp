// Everything on the picture beneath the switches: the traveller wires, the supply loop with the
// source, and the lamp. The loop's first strokes keep the pen width left by the wires.
#include "circuit/WiresSourceLamp.h"

#include "circuit/Drawing.h"

void DrawTravellerWires(TCanvas& c, int X1, int Y1, int X2, int Y2, const TwoWayScene& scene) {
  c.Pen.Width = 4;
  const TColor upper = scene.UpperWireShownLive() ? clRed : clBlack;
  const TColor lower = scene.LowerWireShownLive() ? clRed : clBlack;
  // From the left switch's contacts to the right switch's.
  c.Pen.Color = upper;
  Line(c, {X1 + 50, Y1 + 10}, {X2 + 10, Y2 + 10});
  c.Pen.Color = lower;
  Line(c, {X1 + 50, Y1 + 50}, {X2 + 10, Y2 + 50});
}

void DrawSupplyLoopAndLamp(TCanvas& c, int X, int Y, int R, const TwoWayScene& scene) {
  if (scene.LampShownLit()) {
    c.Pen.Color = clRed;
    c.Brush.Color = clYellow;
  } else {
    c.Brush.Color = clSilver;
    c.Pen.Color = clBlack;
  }

  // From the left switch out to the lamp, through it, along the top to the source. The loop
  // starts at the left switch box's edge, window x 100: on this canvas, which lies 3 px left of
  // the window point its numbers name, that is 103; from 100 it would end 3 px short, a gap
  // before the common terminal that a projector shows as a break in the circuit.
  c.MoveTo(103, 330);
  c.LineTo(80, 330);
  c.LineTo(80, 190);
  c.MoveTo(80, 110);
  c.LineTo(80, 50);
  c.LineTo(500, 50);
  c.LineTo(500, 150);
  // The source: a short thick bar over a long thin one.
  c.Pen.Width = 10;
  Line(c, {480, 150}, {520, 150});
  c.Pen.Width = 4;
  Line(c, {460, 160}, {540, 160});
  // Down from the source and into the right switch.
  c.MoveTo(500, 160);
  c.LineTo(500, 330);
  c.LineTo(450, 330);

  // The lamp: a circle with a cross, always outlined in black, drawn over the loop's ends.
  c.Pen.Width = 4;
  c.Pen.Color = clBlack;
  c.Ellipse(X - R, Y - R, X + R, Y + R);
  Line(c, {X - R + 13, Y - R + 13}, {X + R - 13, Y + R - 13});
  Line(c, {X + R - 13, Y - R + 13}, {X - R + 13, Y + R - 13});
  if (scene.currentHidden) CoverLamp(c, X, Y, R);
}

void CoverLamp(TCanvas& c, int X, int Y, int R) {
  c.Pen.Width = 4;
  c.Pen.Color = clBlack;
  c.Brush.Color = clGray;
  c.Ellipse(X - R, Y - R, X + R, Y + R);
  c.Font = {.Name = "Arial", .Height = -40, .Color = clWhite, .Style = {fsBold}};
  const TextExtent mark = c.TextExtentOf("?");
  c.TextOut(X - mark.Width / 2, Y - mark.Height / 2, "?");
}
