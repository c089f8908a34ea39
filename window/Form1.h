#pragma once

#include <optional>
#include <vector>

#include "circuit/TwoWayRules.h"
#include "circuit/family/Circuit.h"
#include "model/Model.h"
#include "platform/controls/Button.h"
#include "platform/controls/Form.h"
#include "platform/controls/Label.h"
#include "platform/controls/PaintBox.h"
#include "window/GuessLayer.h"
#include "window/KeyTable.h"
#include "window/SidePanel.h"
#include "window/TruthTable.h"
#include "window/WiringLayer.h"

// The program's one window: the schematic on three paint boxes, an instruction line, a credit
// line and the button that ends the program. It shows what the program's model holds
// (model/Model.h), follows its every change, and hands what the user does on to it.
class TForm1 : public TForm {
 public:
  // The layout and its event wiring: Form1.cpp.
  explicit TForm1(TFormOwner* owner);
  // The window's font, which every control without a font of its own takes.
  static inline const TFont kWindowFont{.Name = "MS Sans Serif", .Height = -11, .Color = clWindowText, .Style = {}};
  // The prediction's question: the window's font, bold.
  static inline const TFont kQuestionFont{
      .Name = "MS Sans Serif", .Height = -11, .Color = clWindowText, .Style = {fsBold}};
  // The global Form1 never names a form that has gone.
  ~TForm1() override;

  // Where the switch boxes lie in the window; the traveller wires start from these corners.
  static constexpr TPoint kSchalter_lAt{100, 300};
  static constexpr TPoint kSchalter_rAt{400, 300};
  static constexpr int kSchalterSize = 60;

  TPaintBox* PB1;
  TButton* Ende;
  TPaintBox* Schalter_r;
  TPaintBox* Schalter_l;
  // The middle switch of a circuit that has one; hidden in the others.
  TPaintBox* Schalter_m;
  // With the controls below the picture (a phone held upright, the picture smaller): a finger's
  // reach round each switch box, beneath it, that flips the switch too. Hidden otherwise.
  static constexpr int kReachMargin = 10;
  TPaintBox* SwitchReach[3];
  TLabel* Anweisung;
  TLabel* Autor;
  // Beside the picture, hidden at start; T shows and hides it.
  TTruthTable* TruthTable;
  // What the circuit shown teaches, in lines beside the picture above "Ende".
  static constexpr int kLessonLines = 9;
  TLabel* Lesson[kLessonLines];
  // The clear view over the picture (D): thicker path with arrows, names, marks and a legend.
  void ShowClearView(bool shown);
  bool ClearViewShown() const { return TheModel().ClearViewShown(); }
  // The voltage tester's terminals, while it is shown: a box on each terminal of the circuit, in
  // AllTerminals' order, that takes a probe when clicked, tapped or chosen with Tab and Enter;
  // and the reading beside the picture. Form1Tester.cpp.
  std::vector<TPaintBox*> TerminalBox;
  TLabel* TesterReading;
  // The prediction mode's panel, in the truth table's place and hidden outside the mode: the
  // question or task, the two answers or the check, the verdict and its reason, the next round,
  // the other task and the score. Form1Prediction.cpp.
  TLabel* Question;
  TButton* SaysLit;
  TButton* SaysDark;
  TButton* Check;
  static constexpr int kResultLines = 6;
  TLabel* Result[kResultLines];
  TButton* Next;
  TButton* OtherTask;
  TLabel* ScoreLine;
  // The wiring board (V): over the picture, where wires are drawn from terminal to terminal;
  // the check's verdict in the panel's lines. Form1Wiring.cpp.
  TWiringLayer* WiringLayer;
  void ToggleWiring();
  // Delete: the wire selected on the board goes; false, and the panel says why, where none is.
  bool RemoveSelectedWire();
  // Fault finding (F): a fault hidden in the circuit; the observations in the truth table's
  // place, the counts and the verdict in the lesson's lines. X marks what is faulty by a click
  // or the keys (the layer over the picture), G takes the continuity tester, which the model
  // refuses while the circuit is live. Form1Faults.cpp.
  TGuessLayer* GuessLayer;
  void ToggleFaultFinding();
  void ToggleMarking();
  void ToggleContinuityTester();
  // Whether the controls beside the picture go below it, twice as large, where the room is
  // taller than wide: the page on a phone held upright. The desktop's window keeps its layout.
  bool StacksWhenUpright = false;
  bool PanelBelow() const { return panel_.Below(); }
  // How far the content reaches with the controls below the picture: a page gives the window a
  // room of that shape where the screen is upright, and the picture then takes its width.
  TPoint StackedExtent() const;
  // The words of the language the program speaks now, everywhere in the window, with everything
  // else as it stands.
  void ShowInLanguage();
  // Puts a control beside the picture, given its place in the window's layout.
  void PlaceBesidePicture(TControl* control, const TRect& beside);
  // Ctrl+S and Ctrl+P: the picture as it is now, and the worksheet, for whoever makes files.
  TNotifyEvent OnSavePicture;
  TNotifyEvent OnMakeWorksheet;

  // The controls that can have the picture's focus, for a page that names them for a screen
  // reader (web/page.js lists them in this order); None for any other.
  // The tester's terminal boxes follow from FirstTerminal on, in AllTerminals' order.
  enum class Focusable {
    None,
    Ende,
    LeftSwitch,
    MiddleSwitch,
    RightSwitch,
    SaysLit,
    SaysDark,
    Check,
    Next,
    OtherTask,
    FirstTerminal
  };
  Focusable FocusedControl() const;

  // The part of the client area that the paint boxes cover: the picture, without the labels and
  // the button.
  TRect PictureArea() const;
  // The picture for a file, in other positions than the model's and, for a question on paper,
  // without the current: what the next drawings show until it is given back (nullopt).
  struct ForFile {
    Positions positions;
    bool withCurrent = true;
  };
  void DrawForFile(std::optional<ForFile> file) { forFile_ = file; }

  // The handlers, each setting or flipping the positions and drawing everything: Form1Events.cpp.
  void zeichneClick(TObject* Sender);
  void EndeClick(TObject* Sender);
  void Schalter_lClick(TObject* Sender);
  void Schalter_rClick(TObject* Sender);
  void Schalter_mClick(TObject* Sender);
  void FormPaint(TObject* Sender);
  void FormResize(TObject* Sender);
  // L or Left flips the left switch, R or Right the right one, M the middle one, wherever the
  // focus is; 1 to 5 choose the circuit; T shows or hides the truth table; Ctrl+S and Ctrl+P ask
  // for the picture and the worksheet.
  void FormKeyDown(TObject* Sender, TKeyPress& Key);
  void ShowTruthTable(bool shown);

  // The circuit shown, with its levers where it starts them: Form1Circuit.cpp.
  void ShowCircuit(const Circuit& circuit);
  const Circuit& ShownCircuit() const { return TheModel().ShownCircuit(); }
  // Whether the lamp of the circuit shown lights in the positions it has now.
  bool CircuitLampLit() const { return TheModel().LampLit(); }
  // The paint box of a lever's switch.
  TPaintBox* SwitchBox(Lever lever) const;

  // P enters the mode with the prediction task and leaves it, as Escape does.
  void TogglePrediction();
  void StartPrediction(PredictionRounds::Task task);
  void LeavePrediction();
  bool Predicting() const { return TheModel().Predicting(); }
  // A round waits for its answer or check; the lamp is covered.
  bool Asking() const { return TheModel().Asking(); }
  PredictionRounds::Task Task() const { return TheModel().PredictionTask(); }
  void SaysLitClick(TObject* Sender);
  void SaysDarkClick(TObject* Sender);
  void CheckClick(TObject* Sender);
  void NextClick(TObject* Sender);
  // A press on "Weiter" before the round is answered: says why nothing happens.
  void NextPressedTooSoon(TObject* Sender);
  void OtherTaskClick(TObject* Sender);

  // The drawing routines, each on its own paint box: Form1Drawing.cpp.
  void zeichneSchalter_l();
  void zeichneSchalter_r();
  void zeichneLeitungen(int X1, int Y1, int X2, int Y2);
  void zeichneStromkreis(int X, int Y, int R);

 private:
  // What the model changed, followed: Form1Events.cpp.
  void modelChanged(unsigned changed);
  // The positions and whether the current is hidden, as the drawings show them now.
  Positions drawnPositions() const;
  bool drawnCurrentHidden() const;
  TwoWayScene twoWayScene() const;
  // Both switches, the traveller wires, the supply loop, the source and the lamp, in this order;
  // another circuit than the two-way one from its netlist.
  void zeichneAlles();
  void drawFromNetlist();
  // The wiring board's fuse beside the cell.
  void drawFuse(const Current& current, bool hidden);
  // After a change: the picture drawn at once over the old one; in the clear view the picture
  // area is filled first, as its wide path would stay beneath a thinner one.
  void redraw();
  void drawClearView();
  void placeLesson();
  void showLesson();
  void placeTester();
  // The terminal boxes on the circuit's terminals and the reading, as the model's tester stands.
  void followTester();
  void terminalClick(TObject* Sender);
  // What a key of the key table does. Form1Keys.cpp.
  void perform(KeyCommand command, char letter);
  void drawVoltageView();
  // The switch boxes where the circuit's switches stand, its title, lesson and table.
  void followCircuit();
  // The instruction line: the circuit's, or the prediction's task.
  std::string instruction() const;
  void placePredictionPanel();
  // The panel as the model's prediction stands, the focus on what the pupil does next.
  void followPrediction();
  void showResult(const std::string& text);

  // The controls beside the picture, each with its place in the window's layout, and where they
  // stand now; the window's font is theirs, enlarged with them.
  SidePanel panel_;
  std::vector<std::pair<TControl*, TRect>> besidePicture_;
  void placePanel();
  void showCaptions();
  void placeTruthTable();
  void placeSwitchReach();
  void placeWiringLayer();
  void placeGuessLayer();
  void showMarking(bool marking);
  // The layer and the panel as the model's fault finding stands.
  void followFaultFinding();
  // What refused a command of the fault finding, said in the panel until the next change.
  std::string faultNotice_;
  // How far a finger reaches round a terminal or a wire, in logical pixels. Form1Wiring.cpp.
  int fingerReach() const;
  // The layer, the panel's lines and the picture as the model's board stands.
  void followWiring();
  // The verdict's words, wrapped anew when the panel changes its size.
  std::string result_;
  int listening_ = -1;
  std::optional<ForFile> forFile_;
};

extern TForm1* Form1;
