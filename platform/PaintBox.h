#pragma once

#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/Control.h"

// An area that draws nothing by itself; whoever owns it draws on its canvas.
class TPaintBox : public TControl {
 public:
  explicit TPaintBox(TForm* owner);

  TCanvas* Canvas() { return &canvas_; }
  TColor Color() const;

  // Only hands the box's colour to the brush; the pen stays as the last drawing left it.
  void Paint(Painter& p) override;

 private:
  TCanvas canvas_;
};
