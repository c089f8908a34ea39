// The model of what is shown: each operation that changes something tells its listeners once,
// with what it changed; one that changes nothing tells nobody; and what it refuses it refuses
// whoever asks. The window shows what the model holds, whether its operations came from the
// window's keys or straight from the model.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "circuit/netlist/TerminalNames.h"
#include "model/Model.h"
#include "model/ShownTexts.h"
#include "support/OffscreenProgram.h"
#include "support/OffscreenTest.h"

namespace {

using Changes = Model::Changes;

class ModelTest : public ::testing::Test {
 protected:
  ModelTest() {
    model.SetRandom([](int) { return 0; });
    listening = model.Listen([this](unsigned changed) { heard.push_back(changed); });
  }
  ~ModelTest() override { model.Ignore(listening); }

  // What the operation made the model tell, once per notification.
  std::vector<unsigned> told(const std::function<void()>& operation) {
    heard.clear();
    operation();
    return heard;
  }

  Model model;
  int listening;
  std::vector<unsigned> heard;
};

TEST_F(ModelTest, EachChangeIsToldOnceWithWhatItTouchedAndNoChangeIsToldAtAll) {
  const struct {
    const char* what;
    std::function<void()> operation;
    std::vector<unsigned> told;
  } steps[] = {
      {"flip the left lever", [&] { model.Flip(Lever::Left); }, {Changes::Levers}},
      {"flip a lever the two-way circuit lacks", [&] { model.Flip(Lever::Middle); }, {}},
      {"show the truth table", [&] { model.ShowTruthTable(true); }, {Changes::TruthTable}},
      {"show it again", [&] { model.ShowTruthTable(true); }, {}},
      {"the clear view", [&] { model.ShowClearView(true); }, {Changes::ClearView}},
      {"the same positions", [&] { model.SetPositions(model.ShownPositions()); }, {}},
      {"predict: the table goes",
       [&] { model.StartPrediction(Model::Task::Predict); },
       {Changes::Prediction | Changes::Levers | Changes::TruthTable}},
      {"the table while predicting", [&] { model.ShowTruthTable(true); }, {}},
      {"a flip while a round waits", [&] { model.Flip(Lever::Left); }, {}},
      {"next before an answer", [&] { model.NextRound(); }, {}},
      {"answer", [&] { model.SayLit(true); }, {Changes::Prediction | Changes::Levers}},
      {"answer again", [&] { model.SayLit(false); }, {}},
      {"leave", [&] { model.LeavePrediction(); }, {Changes::Prediction | Changes::Levers}},
      {"another circuit",
       [&] { model.ChooseCircuit(Kreuzschaltung()); },
       {Changes::Circuit | Changes::Levers | Changes::Probes}},
  };
  for (const auto& step : steps) EXPECT_EQ(told(step.operation), step.told) << step.what;
  EXPECT_EQ(model.ShownPositions(), Kreuzschaltung().start) << "a circuit starts where it starts its levers";
  EXPECT_EQ(model.RoundsPlayed(), 1);
  EXPECT_EQ(model.RightAnswers(), model.AnsweredRight() ? 1 : 0);
}

TEST_F(ModelTest, TheLeversFlipWhileThePupilMakesTheLampLightAndTheCheckScoresThem) {
  model.StartPrediction(Model::Task::MakeItLight);
  ASSERT_TRUE(model.Asking());
  EXPECT_FALSE(model.LampLit()) << "the task starts dark";
  EXPECT_TRUE(model.CurrentHidden());
  EXPECT_TRUE(model.Flip(Lever::Left));
  EXPECT_TRUE(model.LampLit()) << "one flip of the two-way circuit lights it";
  EXPECT_EQ(told([&] { model.CheckLevers(); }), std::vector<unsigned>{Changes::Prediction | Changes::Levers});
  EXPECT_TRUE(model.AnsweredRight());
  EXPECT_FALSE(model.CurrentHidden());
  EXPECT_FALSE(model.Flip(Lever::Left)) << "the answer stands until the next round";
}

TEST_F(ModelTest, TheTestersProbesGiveTheVoltageBetweenThemOrNoneWhereOneIsOpen) {
  // The two-way circuit from the start: the left lever on the lower traveller, the right one on
  // the upper; the upper traveller is at the + plate's voltage, the lamp dark.
  const Terminal minus{0, 0}, upperAtLeft{2, 1}, lowerAtRight{3, 2};
  model.PlaceProbe(minus);
  EXPECT_FALSE(model.Probes()[0].has_value()) << "no probe without the tester";
  EXPECT_EQ(told([&] { model.ShowTester(true); }), std::vector<unsigned>{Changes::Probes | Changes::Voltage});
  EXPECT_TRUE(model.VoltageShown()) << "the tester comes with the voltage view";
  model.PlaceProbe(minus);
  EXPECT_FALSE(model.Reading().has_value()) << "one probe reads nothing";
  model.PlaceProbe(upperAtLeft);
  ASSERT_TRUE(model.Reading().has_value());
  EXPECT_NEAR(*model.Reading(), 4.5, 1e-9);
  model.Flip(Lever::Right);
  EXPECT_FALSE(model.Reading().has_value()) << "the upper traveller is open now";
  // A third probe moves the one placed first, and then the other; the same terminal twice lifts
  // the probe off, and the reading says so.
  model.PlaceProbe(lowerAtRight);
  EXPECT_EQ(model.Probes()[0], lowerAtRight);
  EXPECT_EQ(model.Probes()[1], upperAtLeft) << "the second stays";
  model.PlaceProbe(minus);
  EXPECT_EQ(model.Probes()[0], lowerAtRight);
  EXPECT_EQ(model.Probes()[1], minus) << "now the second, placed before the other";
  EXPECT_EQ(told([&] { model.PlaceProbe(lowerAtRight); }), std::vector<unsigned>{Changes::Probes});
  EXPECT_FALSE(model.Probes()[0].has_value());
  EXPECT_EQ(shown::TesterReading(model), "Spannungsprüfer: Prüfspitze 1 abgenommen");
  model.PlaceProbe(upperAtLeft);
  EXPECT_EQ(model.Probes()[0], upperAtLeft) << "into the free hand";
  EXPECT_EQ(shown::TesterReading(model), "Spannungsprüfer: keine Verbindung");
  model.RemoveProbes();
  model.PlaceProbe(minus);
  EXPECT_EQ(told([&] { model.ChooseCircuit(Ausschaltung()); }).size(), 1u);
  EXPECT_FALSE(model.Probes()[0].has_value()) << "another circuit, other terminals";
}

// On the wiring board the pupil's wires make the circuit: the lamp lights as they have it, each
// wire can be undone and redone, the check moves the levers to the setting that failed, and the
// views that draw the family's own wiring stay away.
TEST_F(ModelTest, OnTheWiringBoardThePupilsWiresMakeTheCircuit) {
  const Circuit& task = TwoWayCircuit();
  EXPECT_EQ(told([&] { model.StartWiring(EmptyBoard(task)); }), std::vector<unsigned>{Changes::All});
  ASSERT_TRUE(model.Wiring());
  for (const auto& refused : std::vector<std::function<void()>>{
           [&] { model.ShowTruthTable(true); }, [&] { model.ShowClearView(true); }, [&] { model.ShowVoltage(true); },
           [&] { model.ShowTester(true); }, [&] { model.StartPrediction(Model::Task::Predict); }})
    EXPECT_EQ(told(refused), std::vector<unsigned>{});
  const std::vector<Wire> solution = SolvedBoard(task).wires;
  for (const Wire& w : solution)
    EXPECT_EQ(told([&] { model.AddWire(w.from, w.to); }), std::vector<unsigned>{Changes::Wiring});
  EXPECT_EQ(told([&] { model.AddWire(solution[0].to, solution[0].from); }), std::vector<unsigned>{}) << "there already";
  // In its starting positions the two-way circuit is dark; one flip lights it.
  EXPECT_FALSE(model.LampLit());
  model.Flip(Lever::Left);
  EXPECT_TRUE(model.LampLit());
  model.CheckWiring();
  ASSERT_TRUE(model.ShownBoard().verdict());
  EXPECT_TRUE(model.ShownBoard().verdict()->right);
  // A traveller taken away, and back: the check's verdict goes with any change.
  const size_t traveller = solution.size() - 1;
  model.RemoveWire(traveller);
  EXPECT_FALSE(model.ShownBoard().verdict());
  model.UndoWiring();
  EXPECT_EQ(model.ShownBoard().board().wires.size(), solution.size());
  EXPECT_TRUE(model.LampLit());
  model.RedoWiring();
  EXPECT_EQ(model.ShownBoard().board().wires.size(), solution.size() - 1);
  EXPECT_EQ(told([&] { model.RedoWiring(); }), std::vector<unsigned>{}) << "nothing left to redo";
  // Wrong: the check says why and shows the setting where it fails.
  model.RemoveWire(0);
  EXPECT_EQ(told([&] { model.CheckWiring(); }).size(), 1u);
  EXPECT_FALSE(model.ShownBoard().verdict()->right);
  // Another task on the board starts empty; leaving shows the family's circuit again.
  model.ChooseCircuit(Kreuzschaltung());
  EXPECT_TRUE(model.Wiring());
  EXPECT_EQ(&model.ShownCircuit(), &Kreuzschaltung());
  EXPECT_TRUE(model.ShownBoard().board().wires.empty());
  model.LeaveWiring();
  EXPECT_FALSE(model.Wiring());
  EXPECT_EQ(model.ShownNetlist().wires.size(), Kreuzschaltung().netlist.wires.size());
}

// Fault finding: the lamp and the voltage tester see the fault, the picture no current; every
// setting and every reading is seen once; the continuity tester only switched off; the guess
// and its verdict.
TEST_F(ModelTest, AHiddenFaultIsSeenByTheLampAndTheTestersAndTheGuessIsChecked) {
  const Circuit& circuit = TwoWayCircuit();
  const auto terminal = [&](const char* name) { return *TerminalNamed(circuit, name); };
  EXPECT_EQ(told([&] { model.StartFaultFinding(*FaultNamed(circuit, "unterbrochen-S1.1-S2.1")); }),
            std::vector<unsigned>{Changes::All});
  for (const auto& refused : std::vector<std::function<void()>>{
           [&] { model.ShowTruthTable(true); }, [&] { model.ShowClearView(true); }, [&] { model.ShowVoltage(true); },
           [&] { model.StartPrediction(Model::Task::Predict); }})
    EXPECT_EQ(told(refused), std::vector<unsigned>{});
  // Both levers up would light the intact circuit; the broken traveller keeps it dark.
  model.SetPositions({.left = 0, .right = 1});
  model.Flip(Lever::Left);
  EXPECT_FALSE(model.LampLit());
  model.Flip(Lever::Left);
  model.Flip(Lever::Right);
  EXPECT_TRUE(model.LampLit()) << "the other traveller";
  EXPECT_TRUE(std::none_of(model.ShownCurrent().wireLive.begin(), model.ShownCurrent().wireLive.end(), [](bool live) {
    return live;
  })) << "no current shown";
  EXPECT_TRUE(model.ShownCurrent().lampLit);
  EXPECT_EQ(model.Search().settingsTried(), 3) << "the start, both up, both down";
  // The voltage tester without the view; its readings are measurements.
  model.ShowTester(true);
  EXPECT_FALSE(model.VoltageShown());
  model.PlaceProbe(terminal("G1.-"));
  model.PlaceProbe(terminal("S1.2"));
  EXPECT_EQ(model.Reading(), 4.5);
  EXPECT_EQ(model.Search().measurements(), 1);
  // The continuity tester: refused live, measuring once switched off.
  EXPECT_FALSE(model.ShowContinuityTester(true));
  model.SwitchOff(true);
  EXPECT_FALSE(model.LampLit());
  EXPECT_EQ(model.Reading(), 0) << "dead behind F1";
  // The cell before F1 stays live: across it, and from its plus to what the lamp still joins to
  // its minus.
  const auto measure = [&](const char* a, const char* b) {
    model.RemoveProbes();
    model.PlaceProbe(terminal(a));
    model.PlaceProbe(terminal(b));
  };
  measure("G1.+", "S1.2");
  EXPECT_EQ(model.Reading(), -4.5) << "S1.2 against G1.+";
  measure("G1.-", "G1.+");
  EXPECT_EQ(model.Reading(), 4.5) << "across the cell";
  measure("S1.L", "S1.1");
  EXPECT_EQ(model.Reading(), std::nullopt) << "S1.1 behind the break joins nothing";
  EXPECT_EQ(model.Search().measurements(), 1) << "readings switched off are not counted";
  ASSERT_TRUE(model.ShowContinuityTester(true));
  model.PlaceProbe(terminal("G1.+"));
  model.PlaceProbe(terminal("S2.L"));
  EXPECT_TRUE(model.ContinuityRefused());
  EXPECT_EQ(model.ContinuityReading(), std::nullopt);
  EXPECT_EQ(shown::TesterReading(model), "Durchgangsprüfer: Hier liegt Spannung an.");
  EXPECT_EQ(model.Search().measurements(), 1) << "a refused pair is no measurement";
  model.RemoveProbes();
  model.PlaceProbe(terminal("S1.1"));
  model.PlaceProbe(terminal("S2.1"));
  EXPECT_EQ(model.ContinuityReading(), false) << "the break";
  EXPECT_EQ(model.Search().measurements(), 2);
  // The voltage tester takes the continuity tester's place, and gives it back.
  model.ShowTester(true);
  EXPECT_TRUE(model.VoltageTesterShown());
  EXPECT_FALSE(model.ContinuityTesterShown());
  ASSERT_TRUE(model.ShowContinuityTester(true));
  EXPECT_FALSE(model.VoltageTesterShown());
  model.SwitchOff(false);
  EXPECT_FALSE(model.ContinuityTesterShown()) << "it goes as the voltage comes back";
  // A wrong guess, then the right one.
  model.MarkGuess({.part = terminal("E1.1").part});
  model.CheckGuess();
  EXPECT_FALSE(model.Search().verdict()->found);
  std::size_t traveller = 0;
  while (TerminalName(circuit, circuit.netlist.wires[traveller].from) != "S1.1") ++traveller;
  model.MarkGuess({.wire = traveller});
  EXPECT_FALSE(model.Search().verdict()) << "a new guess waits for its check";
  model.CheckGuess();
  EXPECT_TRUE(model.Search().verdict()->found);
  EXPECT_EQ(model.Search().guesses(), 2);
  // Another: a different fault; leaving: the circuit whole again.
  const std::string before = model.Search().fault().name;
  model.NewFaultFinding();
  EXPECT_NE(model.Search().fault().name, before);
  model.LeaveFaultFinding();
  EXPECT_FALSE(model.FaultFinding());
  model.SetPositions({.left = 1, .right = 1});
  EXPECT_TRUE(model.LampLit());
}

// A screen reader hears the board's terminals with the terminals their wires join them to, in
// either direction a wire was drawn, and each wire laid or taken by its ends' spoken names.
TEST(BoardForAScreenReader, ATerminalSaysWhatItIsJoinedToAndAWireItsSpokenEnds) {
  Board board = EmptyBoard(TwoWayCircuit());
  const auto terminal = [&](const char* name) { return *TerminalNamed(*board.task, name); };
  board.wires = {{terminal("G1.+"), terminal("S1.L")}, {terminal("S2.L"), terminal("S1.L")}};
  const struct {
    const char* terminal;
    bool startsHere;
    std::string says;
  } cases[] = {
      {"S1.L", false, "S1, Anschluss L: verbunden mit G1 Plus, S2 L"},
      {"G1.+", false, "G1, Anschluss Plus: verbunden mit S1 L"},
      {"G1.-", false, "G1, Anschluss Minus: frei"},
      {"E1.2", true, "E1, Anschluss 2: Leitung beginnt hier"},
  };
  for (const auto& c : cases) EXPECT_EQ(shown::BoardTerminalButton(board, terminal(c.terminal), c.startsHere), c.says);
  EXPECT_EQ(shown::WireLaid(*board.task, board.wires[0]), "Leitung von G1 Plus zu S1 L gelegt.");
  EXPECT_EQ(shown::WireRemoved(*board.task, board.wires[1]), "Leitung von S2 L zu S1 L entfernt.");
  EXPECT_EQ(shown::RemoveWireButton(*board.task, board.wires[1]), "Leitung S2 L – S1 L entfernen");
}

// A short on the board trips the fuse as its setting is reached: the short's way is live then,
// nothing after; switching the fuse on again trips it again while the short is there.
TEST_F(ModelTest, AShortOnTheBoardTripsTheFuseUntilItIsMendedAndSwitchedOn) {
  const Circuit& task = TwoWayCircuit();
  model.StartWiring(SolvedBoard(task));
  EXPECT_FALSE(model.FuseTripped());
  // The upper traveller to the minus plate: with the right lever up, as it starts, the plus plate
  // reaches it through the right switch, and the fuse trips as the wire is placed.
  const auto upper = TerminalNamed(task, "S1.1"), minus = TerminalNamed(task, "G1.-");
  model.AddWire(*upper, *minus);
  ASSERT_TRUE(model.FuseTripped());
  EXPECT_TRUE(model.ShownCurrent().shortCircuit) << "the short's way, as the fuse trips";
  EXPECT_EQ(shown::FuseTripped(model),
            "Kurzschluss! Bei S1 unten und S2 oben fließt der Strom an der Lampe vorbei. Die Sicherung F1 hat "
            "ausgelöst. Mit E schaltest du sie wieder ein.");
  model.Flip(Lever::Left);
  EXPECT_FALSE(model.LampLit());
  EXPECT_TRUE(std::none_of(model.ShownCurrent().wireLive.begin(), model.ShownCurrent().wireLive.end(), [](bool live) {
    return live;
  })) << "nothing live after";
  model.SwitchFuseOn();
  EXPECT_TRUE(model.FuseTripped()) << "the short is still there";
  EXPECT_EQ(shown::FuseTripped(model),
            "Die Sicherung F1 hat sofort wieder ausgelöst: Bei S1 oben und S2 oben fließt der Strom noch immer an der "
            "Lampe vorbei. Nimm erst die Leitung weg, die den Kurzschluss macht.");
  model.UndoWiring();
  model.SwitchFuseOn();
  EXPECT_FALSE(model.FuseTripped());
  EXPECT_TRUE(model.LampLit()) << "both levers up, mended";
}

// The window shows the model: the same operations from the window's keys and from the model give
// the same picture.
class ModelInTheWindow : public OffscreenTest {
 protected:
  std::vector<TColor> screen() {
    std::vector<TColor> pixels;
    for (int y = 0; y < window().deviceHeight(); y += 2)
      for (int x = 0; x < window().deviceWidth(); x += 2) pixels.push_back(pixel(x, y));
    return pixels;
  }
  void key(char letter) {
    post({.type = Event::KeyDown, .key = letter >= '1' && letter <= '9' ? Key::Digit : Key::Letter, .letter = letter});
    postAndSettle(
        {.type = Event::KeyUp, .key = letter >= '1' && letter <= '9' ? Key::Digit : Key::Letter, .letter = letter});
  }
};

TEST_F(ModelInTheWindow, ShowsTheSameWhetherTheWindowsKeysOrTheModelDidIt) {
  TForm1* form = StartProgram(app());
  for (const char letter : {'3', 'l', 'm', 't', 'd'}) key(letter);
  const std::vector<TColor> byKeys = screen();
  Model& model = TheModel();
  model.ChooseCircuit(Wechselschaltung());
  model.ShowTruthTable(false);
  model.ShowClearView(false);
  // What a page's button does: the model changes, then what was drawn reaches the screen.
  form->PresentIfDirty();
  ASSERT_NE(screen(), byKeys);
  model.ChooseCircuit(Kreuzschaltung());
  model.Flip(Lever::Left);
  model.Flip(Lever::Middle);
  model.ShowTruthTable(true);
  model.ShowClearView(true);
  form->PresentIfDirty();
  EXPECT_EQ(screen(), byKeys);
}

}  // namespace
