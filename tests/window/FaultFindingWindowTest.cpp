#include <gtest/gtest.h>

#include <string>

#include "circuit/board/FuseSymbol.h"
#include "circuit/netlist/TerminalNames.h"
#include "support/CircuitProbes.h"
#include "support/ProgramTest.h"

namespace {

// The fault finding in the window, as a pupil works it: a broken traveller hidden in the
// two-way circuit; the flips fill the table, the continuity tester comes only switched off, and
// the traveller marked by a click is the fault found.
class FaultFindingWindow : public ProgramTest {
 protected:
  FaultFindingWindow() {
    TheModel().StartFaultFinding(*FaultNamed(TwoWayCircuit(), "unterbrochen-S1.1-S2.1"));
    app().ProcessMessages();
  }

  void letter(char c) {
    post({.type = Event::KeyDown, .key = Key::Letter, .letter = c});
    postAndSettle({.type = Event::KeyUp, .key = Key::Letter, .letter = c});
  }
  void key(Key k) {
    post({.type = Event::KeyDown, .key = k});
    postAndSettle({.type = Event::KeyUp, .key = k});
  }
  void clickAt(TPoint logical) {
    const TPoint at = form->WindowPoint(logical);
    click(at.X, at.Y);
  }
  // A probe on a terminal, by a click on its box.
  void probe(const char* name) {
    const Terminal t = *TerminalNamed(TwoWayCircuit(), name);
    const std::vector<Terminal> all = AllTerminals(TwoWayCircuit().netlist);
    const TRect box =
        form->TerminalBox[static_cast<size_t>(std::find(all.begin(), all.end(), t) - all.begin())]->BoundsRect();
    clickAt({(box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2});
  }
  std::string panel() const {
    std::string text;
    for (const TLabel* line : form->Lesson) text += line->Caption() + " ";
    return text;
  }
};

TEST_F(FaultFindingWindow, ClicksAndKeysFindABrokenTraveller) {
  EXPECT_TRUE(form->TruthTable->Visible) << "the observations' table";
  // Both up would light the intact circuit; both down lights it through the other traveller.
  letter('l');
  EXPECT_EQ(pixel(probe::kLampFill), clSilver);
  letter('l');
  letter('r');
  EXPECT_EQ(pixel(probe::kLampFill), clYellow);
  EXPECT_NE(pixel(probe::kRightSwitch), clRed) << "no current coloured";
  EXPECT_NE(panel().find("Stellungen: 3, Messungen: 0"), std::string::npos) << panel();
  // The continuity tester: refused live, then switched off.
  letter('g');
  EXPECT_NE(panel().find("Erst freischalten!"), std::string::npos) << panel();
  letter('e');
  EXPECT_EQ(pixel(probe::kLampFill), clSilver) << "dead";
  letter('g');
  ASSERT_TRUE(TheModel().ContinuityTesterShown());
  letter('l');
  letter('r');
  probe("S1.1");
  probe("S2.1");
  EXPECT_EQ(form->TesterReading->Caption(), "Durchgangsprüfer: kein Durchgang");
  EXPECT_NE(panel().find("Messungen: 1"), std::string::npos) << panel();
  // A wrong part by the keys: X, Right to the first of everything that can be marked, Enter.
  letter('x');
  ASSERT_EQ(form->ActiveControl(), form->GuessLayer);
  key(Key::Right);
  key(Key::Enter);
  ASSERT_TRUE(TheModel().Search().guess());
  EXPECT_EQ(TheModel().Search().guess()->part, 0);
  letter('k');
  EXPECT_EQ(panel().find("Gefunden!"), std::string::npos) << panel();
  // A terminal where the tester's probe sits takes the mark, not the probe; Escape ends marking.
  letter('x');
  probe("S1.1");
  ASSERT_TRUE(TheModel().Search().guess()->terminal);
  EXPECT_EQ(TerminalName(TwoWayCircuit(), *TheModel().Search().guess()->terminal), "S1.1");
  EXPECT_TRUE(TheModel().Probes()[1]) << "the probe stays";
  letter('x');
  key(Key::Escape);
  EXPECT_FALSE(form->GuessLayer->Marking());
  probe("S2.2");
  EXPECT_EQ(TheModel().Probes()[0], TerminalNamed(TwoWayCircuit(), "S2.2")) << "the boxes take probes again";
  // The traveller by a click: marked in blue, and found.
  letter('x');
  clickAt({280, 310});
  EXPECT_EQ(pixel(form->WindowPoint({280, 310})), clFocusRing);
  letter('k');
  EXPECT_NE(panel().find("Gefunden! Die Leitung von S1.1 zu S2.1 ist innen unterbrochen."), std::string::npos)
      << panel();
  window().saveScreen(artifactPath("fault-found.png"));
  // F again: the circuit whole.
  letter('f');
  EXPECT_FALSE(TheModel().FaultFinding());
}

// The fuse can be marked too, by a click on it in the cell's line, and is blue while marked.
TEST_F(FaultFindingWindow, TheFuseCanBeMarkedByAClick) {
  letter('x');
  const TPoint fuse = FusePlace(TwoWayCircuit().netlist.parts[0].at);
  clickAt(fuse);
  ASSERT_TRUE(TheModel().Search().guess());
  EXPECT_TRUE(TheModel().Search().guess()->fuse);
  EXPECT_NE(panel().find("Markiert: die Sicherung F1."), std::string::npos) << panel();
  EXPECT_EQ(pixel(form->WindowPoint({fuse.X + 10, fuse.Y})), clFocusRing) << "ringed in blue";
}

}  // namespace
