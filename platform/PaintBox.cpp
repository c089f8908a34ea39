#include "platform/PaintBox.h"

#include "platform/Form.h"

TPaintBox::TPaintBox(TForm* owner) : TControl(owner), canvas_([this] { return Owner()->PainterFor(*this); }) {}

TColor TPaintBox::Color() const { return Owner()->Color; }

void TPaintBox::Paint(Painter&) { canvas_.Brush.Color = Color(); }
