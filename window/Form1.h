#pragma once

#include <optional>
#include <random>

#include "circuit/family/Circuit.h"
#include "platform/controls/Button.h"
#include "platform/controls/Form.h"
#include "platform/controls/Label.h"
#include "platform/controls/PaintBox.h"
#include "window/PredictionRounds.h"
#include "window/TruthTable.h"

// The program's one window: the schematic on three paint boxes, an instruction line, a credit
// line and the button that ends the program.
class TForm1 : public TForm {
 public:
  // The layout and its event wiring: Form1.cpp.
  explicit TForm1(TFormOwner* owner);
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
  TLabel* Anweisung;
  TLabel* Autor;
  // Beside the picture, hidden at start; T shows and hides it.
  TTruthTable* TruthTable;
  // Raised after a switch has flipped and the picture shows it, whoever flipped it.
  TNotifyEvent OnFlip;
  // What the circuit shown teaches, in lines beside the picture above "Ende".
  static constexpr int kLessonLines = 9;
  TLabel* Lesson[kLessonLines];
  // The clear view over the picture (D): thicker path with arrows, names, marks and a legend.
  void ShowClearView(bool shown);
  bool ClearViewShown() const { return clearView_; }
  // For a question on paper: the clear view's names and legend without the current's path.
  bool ClearViewWithoutCurrent = false;
  // Raised after the clear view has been shown or hidden.
  TNotifyEvent OnClearView;
  // Raised after another circuit has been chosen and drawn.
  TNotifyEvent OnCircuit;
  // Raised after the truth table has been shown or hidden.
  TNotifyEvent OnTruthTable;
  // The prediction mode's panel, in the truth table's place and hidden outside the mode: the
  // question or task, the two answers or the check, the verdict and its reason, the next round,
  // the other task and the score. Form1Prediction.cpp.
  TLabel* Question;
  TButton* SaysLit;
  TButton* SaysDark;
  TButton* Check;
  static constexpr int kResultLines = 3;
  TLabel* Result[kResultLines];
  TButton* Next;
  TButton* OtherTask;
  TLabel* ScoreLine;
  // Raised whenever the panel changes: the mode entered or left, a round asked or answered.
  TNotifyEvent OnPrediction;
  // Ctrl+S and Ctrl+P: the picture as it is now, and the worksheet, for whoever makes files.
  TNotifyEvent OnSavePicture;
  TNotifyEvent OnMakeWorksheet;

  // The part of the client area that the paint boxes cover: the picture, without the labels and
  // the button.
  TRect PictureArea() const;

  // The handlers, each setting or flipping the positions and drawing everything: Form1Events.cpp.
  void zeichneClick(TObject* Sender);
  void EndeClick(TObject* Sender);
  void Schalter_lClick(TObject* Sender);
  void Schalter_rClick(TObject* Sender);
  void Schalter_mClick(TObject* Sender);
  void FormPaint(TObject* Sender);
  // L or Left flips the left switch, R or Right the right one, M the middle one, wherever the
  // focus is; 1 to 5 choose the circuit; T shows or hides the truth table; Ctrl+S and Ctrl+P ask
  // for the picture and the worksheet.
  void FormKeyDown(TObject* Sender, TKeyPress& Key);
  void ShowTruthTable(bool shown);

  // The circuit shown, with its levers where it starts them: Form1Circuit.cpp.
  void ShowCircuit(const Circuit& circuit);
  const Circuit& ShownCircuit() const { return *circuit_; }
  // Whether the lamp of the circuit shown lights in the positions it has now.
  bool CircuitLampLit() const;
  // The paint box of a lever's switch.
  TPaintBox* SwitchBox(Lever lever) const;

  // P enters the mode with the prediction task and leaves it, as Escape does.
  void TogglePrediction();
  void StartPrediction(PredictionRounds::Task task);
  void LeavePrediction();
  bool Predicting() const { return task_.has_value(); }
  // A round waits for its answer or check; the lamp is covered.
  bool Asking() const { return Predicting() && !answered_; }
  PredictionRounds::Task Task() const { return *task_; }
  void SaysLitClick(TObject* Sender);
  void SaysDarkClick(TObject* Sender);
  void CheckClick(TObject* Sender);
  void NextClick(TObject* Sender);
  void OtherTaskClick(TObject* Sender);

  // The drawing routines, each on its own paint box: Form1Drawing.cpp.
  void zeichneSchalter_l();
  void zeichneSchalter_r();
  void zeichneLeitungen(int X1, int Y1, int X2, int Y2);
  void zeichneStromkreis(int X, int Y, int R);

 private:
  // Both switches, the traveller wires, the supply loop, the source and the lamp, in this order;
  // another circuit than the two-way one from its netlist.
  void zeichneAlles();
  void drawFromNetlist();
  // After a change: the picture drawn at once over the old one; in the clear view the picture
  // area is filled first, as its wide path would stay beneath a thinner one.
  void redraw();
  void drawClearView();
  void placeLesson();
  void showLesson();
  void flip(Lever lever);
  bool circuitKey(TKeyPress& Key);
  void shortcut(TKeyPress& Key);
  // The prediction mode's keys; false for a key it does not take.
  bool predictionKey(TKeyPress& Key);
  // Whether a click or key on a switch flips it: always outside the mode, in the mode only while
  // the pupil sets the levers to make the lamp light.
  bool switchesFlip() const;
  void placePredictionPanel();
  void showPanel(bool shown);
  void showRound();
  void showVerdict(bool right, bool lit);
  void showResult(const std::string& text);
  void panelChanged();

  const Circuit* circuit_ = &TwoWayCircuit();
  bool clearView_ = false;
  std::mt19937 random_{std::random_device{}()};
  PredictionRounds rounds_{[this](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }};
  std::optional<PredictionRounds::Task> task_;
  bool answered_ = false;
  // The instruction line outside the mode, while the mode shows its own.
  std::string clickInstruction_;
  // After a flip: the truth table shows the new positions, and OnFlip is raised.
  void positionsFlipped();
};

extern TForm1* Form1;
