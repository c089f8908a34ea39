#pragma once

#include "platform/controls/Button.h"
#include "platform/controls/Form.h"
#include "platform/controls/Label.h"
#include "platform/controls/PaintBox.h"

// A small form for exercising the layer: one large paint box with two small ones over it,
// a label and a button, laid out like the product's window but knowing nothing of it.
class SampleForm : public TForm {
 public:
  explicit SampleForm(TFormOwner* owner) : TForm(owner) {
    SetBounds(192, 107, 544, 375);
    SetCaption("Beispiel");
    Under = CreateControl<TPaintBox>();
    Under->SetBounds(-3, 0, 556, 369);
    Right = CreateControl<TPaintBox>();
    Right->SetBounds(400, 300, 60, 60);
    Left_ = CreateControl<TPaintBox>();
    Left_->SetBounds(100, 300, 60, 60);
    Text = CreateControl<TLabel>();
    Text->SetBounds(64, 408, 0, 0);
    Text->SetCaption("Ein Beispieltext");
    Button = CreateControl<TButton>();
    Button->SetBounds(624, 144, 75, 25);
    Button->Caption = "Knopf";
  }

  TPaintBox* Under;
  TPaintBox* Right;
  TPaintBox* Left_;
  TLabel* Text;
  TButton* Button;
};
