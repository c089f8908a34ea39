#include "platform/PaintBox.h"

#include "platform/Form.h"

TPaintBox::TPaintBox(TForm* owner) : TControl(owner), canvas_([this] { return Owner()->TargetFor(*this); }) {}

TColor TPaintBox::Color() const { return Owner()->Color; }

void TPaintBox::Paint(cairo_t*) { canvas_.Brush.Color = Color(); }
