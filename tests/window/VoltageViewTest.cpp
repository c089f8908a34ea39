// The voltage view and the tester in the window, off-screen, as a pupil uses them: U and S, and
// clicks or Tab and Enter on the terminals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "circuit/VoltageView.h"
#include "circuit/netlist/TerminalNames.h"
#include "model/Model.h"
#include "model/ShownTexts.h"
#include "platform/base/Scaling.h"
#include "support/CircuitProbes.h"
#include "support/Contrast.h"
#include "support/OffscreenProgram.h"
#include "support/OffscreenTest.h"
#include "translation/Translation.h"

namespace {

// The travellers, 4 px wide about these rows, and the stretch of them that the tests read: clear
// of the marks above them.
constexpr int kUpperTraveller = 309, kLowerTraveller = 349;
constexpr int kStretchFrom = 200, kStretchTo = 270;

enum class Seen { Plus, Minus, Between, Open, Other };

class VoltageView : public OffscreenTest, public ::testing::WithParamInterface<double> {
 protected:
  VoltageView() {
    backend().screenWidth = 2000;
    backend().screenHeight = 1200;
    app().Scale = {GetParam(), true};
    form = StartProgram(app());
  }

  void key(char letter) {
    post({.type = Event::KeyDown, .key = Key::Letter, .letter = letter});
    postAndSettle({.type = Event::KeyUp, .key = Key::Letter, .letter = letter});
  }
  void key(Key pressed) {
    post({.type = Event::KeyDown, .key = pressed});
    postAndSettle({.type = Event::KeyUp, .key = pressed});
  }
  TPoint device(TPoint logical) const {
    const double s = form->Scale();
    return {static_cast<int>((logical.X + 0.5) * s), static_cast<int>((logical.Y + 0.5) * s)};
  }
  // Beside a probe's number, on its white disc.
  static TPoint onProbe(TPoint p) { return {p.X + 7, p.Y}; }
  TColor at(TPoint logical) {
    const TPoint d = device(logical);
    return pixel(d.X, d.Y);
  }
  // Events arrive in logical pixels.
  void clickAt(TPoint logical) { click(logical.X, logical.Y); }
  void switchTo(int left, int right) {
    if (TheModel().Stellung_l() != left) clickAt(probe::kLeftSwitch);
    if (TheModel().Stellung_r() != right) clickAt(probe::kRightSwitch);
    ASSERT_EQ(TheModel().Stellung_l(), left);
    ASSERT_EQ(TheModel().Stellung_r(), right);
  }

  // What a stretch of a wire's middle row shows: one class's colour throughout, or the open
  // wire's dashes over the silver.
  Seen seenOn(int row) {
    int plus = 0, minus = 0, between = 0, open = 0, silver = 0, pixels = 0;
    for (int x = kStretchFrom; x < kStretchTo; ++x, ++pixels) {
      const TColor c = at({x, row});
      plus += c == VoltageColour(VoltageClass::Plus);
      minus += c == VoltageColour(VoltageClass::Minus);
      between += c == VoltageColour(VoltageClass::Between);
      open += c == VoltageColour(VoltageClass::Open);
      silver += c == clSilver;
    }
    if (plus == pixels) return Seen::Plus;
    if (minus == pixels) return Seen::Minus;
    if (between == pixels) return Seen::Between;
    if (open > pixels / 3 && silver > pixels / 5 && open + silver > pixels * 8 / 10) return Seen::Open;
    return Seen::Other;
  }

  TForm1* form = nullptr;
};

// With the lamp dark the traveller that the right switch joins to the cell's plus plate is at
// plus, and the other at minus through the lamp; with the lamp lit the other is open.
TEST_P(VoltageView, EachTravellerShowsItsVoltageInAllFourSettings) {
  struct Setting {
    int left, right;
    Seen upper, lower;
  };
  const Setting settings[] = {{0, 1, Seen::Plus, Seen::Minus},
                              {1, 1, Seen::Plus, Seen::Open},
                              {1, 0, Seen::Minus, Seen::Plus},
                              {0, 0, Seen::Open, Seen::Plus}};
  key('u');
  ASSERT_TRUE(TheModel().VoltageShown());
  for (const Setting& s : settings) {
    switchTo(s.left, s.right);
    EXPECT_EQ(seenOn(kUpperTraveller), s.upper) << s.left << s.right;
    EXPECT_EQ(seenOn(kLowerTraveller), s.lower) << s.left << s.right;
    EXPECT_EQ(at(probe::kLampFill), s.left == s.right ? clYellow : clSilver) << s.left << s.right;
  }
  key('u');
  EXPECT_FALSE(TheModel().VoltageShown());
  EXPECT_EQ(at({230, kUpperTraveller}), clBlack) << "the picture's own dark wire again";
}

// The tester: S brings it with the voltage view; a click on a terminal puts a probe there, the
// reading follows a flip at once, and from the keyboard Tab and Enter do the same.
TEST_P(VoltageView, TheTesterReadsBetweenTheTerminalsChosenByClicksAndByKeys) {
  const Netlist& netlist = TheModel().ShownCircuit().netlist;
  const auto pointOf = [&](const char* name) {
    const Terminal t = TerminalNamed(TheModel().ShownCircuit(), name).value();
    return ProbePoint(netlist.parts[t.part], t.index);
  };
  key('s');
  ASSERT_TRUE(TheModel().TesterShown());
  EXPECT_TRUE(TheModel().VoltageShown());
  EXPECT_EQ(form->TesterReading->Caption(), trf("Spannungsprüfer: %1", {tr("Anschlüsse wählen")}));
  clickAt(pointOf("S1.L"));
  clickAt(pointOf("S2.L"));
  ASSERT_TRUE(TheModel().Probes()[1].has_value()) << "both probes placed";
  EXPECT_EQ(TheModel().Stellung_l(), 0) << "a click on a switch's terminal probes, it does not flip";
  EXPECT_EQ(form->TesterReading->Caption(), "Spannungsprüfer: 4,5 V");
  EXPECT_EQ(at(onProbe(pointOf("S1.L"))), clWhite) << "the probe drawn where it touches";
  switchTo(0, 0);
  EXPECT_EQ(form->TesterReading->Caption(), "Spannungsprüfer: 0 V");
  switchTo(1, 1);
  // The lower traveller is open with both levers up.
  clickAt(pointOf("S1.L"));
  clickAt(pointOf("S1.2"));
  EXPECT_EQ(form->TesterReading->Caption(), "Spannungsprüfer: keine Verbindung");

  // The keyboard: from the right switch on, the terminals in their order, G1.- first.
  clickAt(pointOf("S1.2"));
  clickAt(pointOf("S2.L"));
  ASSERT_FALSE(TheModel().Probes()[0] || TheModel().Probes()[1]) << "a second click takes a probe away";
  form->SetActiveControl(form->SwitchBox(Lever::Right));
  key(Key::Tab);
  key(Key::Enter);
  key(Key::Tab);
  key(Key::Enter);
  EXPECT_EQ(form->TesterReading->Caption(), "Spannungsprüfer: 4,5 V");
  EXPECT_EQ(at(onProbe(pointOf("G1.-"))), clWhite);
  EXPECT_EQ(at(onProbe(pointOf("G1.+"))), clWhite);
  EXPECT_EQ(form->FocusedControl(),
            static_cast<TForm1::Focusable>(static_cast<int>(TForm1::Focusable::FirstTerminal) + 1));
  // A click on a plate itself takes its probe, though the probe's mark stands clear of it: the
  // minus plate's middle, the plus plate's left part.
  const auto plate = [&](const char* name, int right) {
    const Terminal t = TerminalNamed(TheModel().ShownCircuit(), name).value();
    const TPoint p = TerminalPoint(netlist.parts[t.part], t.index);
    return TPoint{p.X + right, p.Y};
  };
  clickAt(plate("G1.-", 0));
  clickAt(plate("G1.+", -25));
  ASSERT_FALSE(TheModel().Probes()[0] || TheModel().Probes()[1]) << "both taken away on their plates";
  clickAt(plate("G1.-", 0));
  clickAt(plate("G1.+", -25));
  EXPECT_EQ(form->TesterReading->Caption(), "Spannungsprüfer: 4,5 V");
  key('s');
  EXPECT_FALSE(TheModel().TesterShown());
  EXPECT_TRUE(TheModel().VoltageShown()) << "the voltage view stays";
  EXPECT_NE(at(onProbe(pointOf("G1.+"))), clWhite) << "the probes gone";
  EXPECT_FALSE(form->TesterReading->Visible);
}

INSTANTIATE_TEST_SUITE_P(Scales, VoltageView, ::testing::Values(1.0, 2.5));

class VoltageViewSeenRedBlind : public VoltageView {
 protected:
  bool dark(TPoint p) {
    const TColor c = Protanopia(at(p));
    return (c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF) < 3 * 110;
  }
  // The rows of the box above a wire that hold the mark's dark pixels: a + stands taller than a –.
  int markRows(int wireRow) {
    int rows = 0;
    for (int y = wireRow - 22; y < wireRow - 3; ++y) {
      bool inked = false;
      for (int x = 225; x < 250; ++x) inked = inked || dark({x, y});
      rows += inked;
    }
    return rows;
  }
  // Changes between dark and light along a stretch of a wire: none on a solid one.
  int dashes(int row) {
    int changes = 0;
    for (int x = kStretchFrom + 1; x < kStretchTo; ++x) changes += dark({x, row}) != dark({x - 1, row});
    return changes;
  }
};

// Red-blind, the plus and the minus wires look alike; their marks and the open wire's dashes
// still tell the three apart.
TEST_P(VoltageViewSeenRedBlind, TheMarksTellTheClassesApart) {
  key('u');
  switchTo(0, 1);
  EXPECT_TRUE(dark({230, kUpperTraveller}) && dark({230, kLowerTraveller})) << "the colours alone look alike";
  const int plusRows = markRows(kUpperTraveller), minusRows = markRows(kLowerTraveller);
  EXPECT_GT(minusRows, 0);
  EXPECT_GE(plusRows, 3 * minusRows) << "+ " << plusRows << " rows, – " << minusRows;
  EXPECT_EQ(dashes(kUpperTraveller), 0);
  switchTo(1, 1);
  EXPECT_GE(dashes(kLowerTraveller), 8) << "the open traveller dashed";
  EXPECT_EQ(markRows(kLowerTraveller), 0) << "no mark on an open wire";
}

INSTANTIATE_TEST_SUITE_P(Scale1, VoltageViewSeenRedBlind, ::testing::Values(1.0));

}  // namespace
