#include "platform/controls/Label.h"

#include <algorithm>

TLabel::TLabel(TControlParent* owner) : TControl(owner) {}

// A label shows a change at once, whoever makes it: the box never shrinks, so repainting it
// after growing covers the old text too.
void TLabel::SetCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  AdjustSize();
  Repaint();
}

void TLabel::SetFont(const TFont& font) {
  font_ = font;
  parentFont_ = false;
  AdjustSize();
  Repaint();
}

const TFont& TLabel::Font() const { return parentFont_ ? Owner()->ParentFont() : font_; }

void TLabel::AdjustSize() {
  // The layout's boxes were measured with the fonts it names; a stand-in font that runs smaller
  // keeps the box, so that the window's scroll range stays what the layout says.
  const TextExtent extent = MeasureText(Font(), caption_);
  Width = std::max(Width, extent.Width);
  Height = std::max(Height, extent.Height);
}

void TLabel::Paint(Painter& p) {
  p.fillRect({0, 0, Width, Height}, Owner()->ParentColor());
  p.text({0, 0}, Font(), caption_);
}
