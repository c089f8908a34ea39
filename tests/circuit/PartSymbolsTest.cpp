#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "circuit/netlist/CurrentFlow.h"
#include "circuit/netlist/NetlistDrawing.h"
#include "circuit/netlist/PartSymbols.h"
#include "platform/paint/PixelBufferPainter.h"

namespace {

// One switch box or one mark drawn at a scale, read back pixel by pixel in logical coordinates.
class Drawn {
 public:
  Drawn(double scale, int size, const std::function<void(TCanvas&)>& draw)
      : scale_(scale), size_(static_cast<int>(std::lround(size * scale))), painter_(size_, size_, scale) {
    painter_.setViewport({0, 0}, {0, 0, size_, size_});
    TCanvas canvas([&] { return static_cast<Painter*>(&painter_); });
    canvas.Brush.Color = clSilver;
    canvas.FillRect({0, 0, size, size});
    draw(canvas);
  }
  // Each device pixel that is not the box's silver, by its centre in logical pixels.
  template <typename F>
  int countInked(F where) const {
    int count = 0;
    for (int y = 0; y < size_; ++y)
      for (int x = 0; x < size_; ++x)
        if ((painter_.pixels().row(y)[x] & 0xFFFFFF) != 0xC0C0C0 && where((x + 0.5) / scale_, (y + 0.5) / scale_))
          ++count;
    return count;
  }
  bool inkedAt(double x, double y) const {
    const int dx = static_cast<int>(x * scale_), dy = static_cast<int>(y * scale_);
    return (painter_.pixels().row(dy)[dx] & 0xFFFFFF) != 0xC0C0C0;
  }

 private:
  double scale_;
  int size_;
  PixelBufferPainter painter_;
};

double distanceToSegment(double x, double y, TPoint a, TPoint b) {
  const double dx = b.X - a.X, dy = b.Y - a.Y, length2 = dx * dx + dy * dy;
  const double t = length2 == 0 ? 0 : std::clamp(((x - a.X) * dx + (y - a.Y) * dy) / length2, 0.0, 1.0);
  return std::hypot(x - (a.X + t * dx), y - (a.Y + t * dy));
}

struct SymbolCase {
  const char* name;
  PartKind kind;
  int position;
  // Whether a plain wire between the terminals it closes would look the same.
  bool closesAlongTheWire;
};

// Both positions of the two switches whose closed levers once lay along the wire, at 1 and 2.5:
// the lever (and the intermediate switch's coupling) puts ink off the wire's line and the
// terminal marks, where a plain wire between the same terminals puts none.
TEST(PartSymbols, ClosedLeversAndTheStraightIntermediateSwitchStandOffTheWire) {
  const SymbolCase cases[] = {{"on/off closed", PartKind::OnOffSwitch, 1, true},
                              {"on/off open", PartKind::OnOffSwitch, 0, false},
                              {"intermediate straight", PartKind::IntermediateSwitch, 0, true},
                              {"intermediate crossed", PartKind::IntermediateSwitch, 1, false}};
  for (const double scale : {1.0, 2.5})
    for (const SymbolCase& c : cases) {
      const Part parts[] = {{c.kind, {0, 0}, Lever::Left}};
      const Netlist netlist{parts, {}};
      const Positions positions{.left = c.position};
      const Part& part = netlist.parts[0];
      std::vector<std::pair<TPoint, TPoint>> wireLines;
      for (const InnerLink& link : InnerLinks(part, positions))
        if (c.closesAlongTheWire) wireLines.push_back({TerminalPoint(part, link.from), TerminalPoint(part, link.to)});
      // Off the 4 px line of any wire between the closed terminals and off every terminal's mark, a
      // 16 px circle drawn with a 4 px pen.
      const auto offTheWire = [&](double x, double y) {
        for (int t = 0; t < TerminalCount(part.kind); ++t) {
          const TPoint at = TerminalPoint(part, t);
          if (std::hypot(x - at.X, y - at.Y) <= 10.5) return false;
        }
        for (const auto& [a, b] : wireLines)
          if (distanceToSegment(x, y, a, b) <= 2.5) return false;
        return true;
      };
      const Drawn symbol(scale, kSwitchBoxSize,
                         [&](TCanvas& canvas) { DrawSwitchPart(canvas, netlist, 0, positions, NoCurrent(netlist)); });
      const Drawn plainWires(scale, kSwitchBoxSize, [&](TCanvas& canvas) {
        canvas.Pen.Width = 4;
        canvas.Pen.Color = clBlack;
        for (const auto& [a, b] : wireLines) {
          canvas.MoveTo(a.X, a.Y);
          canvas.LineTo(b.X, b.Y);
        }
      });
      const std::string where = std::string(c.name) + " at " + std::to_string(scale);
      EXPECT_EQ(plainWires.countInked(offTheWire), 0) << where << ": the measure sees a plain wire as on its line";
      // At least a lever of 4 x 22 logical pixels clear of the wire (the coupling alone is less).
      EXPECT_GE(symbol.countInked(offTheWire), 90 * scale * scale) << where;
    }
}

// A terminal is a ring with the background inside; where wires branch, a smaller filled dot.
TEST(PartSymbols, AJunctionsDotIsNotATerminalsRing) {
  for (const double scale : {1.0, 2.5}) {
    const Drawn ring(scale, 30, [](TCanvas& c) { DrawTerminalMark(c, {15, 15}, clBlack, TerminalMark::Ring); });
    const Drawn dot(scale, 30, [](TCanvas& c) { DrawJunctionMark(c, {15, 15}, clBlack); });
    const auto anywhere = [](double, double) { return true; };
    EXPECT_FALSE(ring.inkedAt(15, 15)) << scale << ": the ring's middle shows the background";
    EXPECT_TRUE(dot.inkedAt(15, 15)) << scale;
    EXPECT_GE(ring.countInked(anywhere), 1.4 * dot.countInked(anywhere)) << scale << ": the ring is the larger";
    const auto beyondTheDot = [](double x, double y) { return std::hypot(x - 15, y - 15) > 6.5; };
    EXPECT_EQ(dot.countInked(beyondTheDot), 0) << scale;
    EXPECT_GT(ring.countInked(beyondTheDot), 0) << scale;
  }
}

}  // namespace
