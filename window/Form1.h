#pragma once

#include "platform/controls/Button.h"
#include "platform/controls/Form.h"
#include "platform/controls/Label.h"
#include "platform/controls/PaintBox.h"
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
  TLabel* Anweisung;
  TLabel* Autor;
  // Beside the picture, hidden at start; T shows and hides it.
  TTruthTable* TruthTable;
  // Raised after a switch has flipped and the picture shows it, whoever flipped it.
  TNotifyEvent OnFlip;
  // Raised after the truth table has been shown or hidden.
  TNotifyEvent OnTruthTable;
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
  void FormPaint(TObject* Sender);
  // L or Left flips the left switch, R or Right the right one, wherever the focus is; T shows
  // or hides the truth table; Ctrl+S and Ctrl+P ask for the picture and the worksheet.
  void FormKeyDown(TObject* Sender, TKeyPress& Key);
  void ShowTruthTable(bool shown);

  // The drawing routines, each on its own paint box: Form1Drawing.cpp.
  void zeichneSchalter_l();
  void zeichneSchalter_r();
  void zeichneLeitungen(int X1, int Y1, int X2, int Y2);
  void zeichneStromkreis(int X, int Y, int R);

 private:
  // Both switches, the traveller wires, the supply loop, the source and the lamp, in this order.
  void zeichneAlles();
  void shortcut(TKeyPress& Key);
  // After a flip: the truth table shows the new positions, and OnFlip is raised.
  void positionsFlipped();
};

extern TForm1* Form1;
