#pragma once

#include <string>

#include "platform/base/Font.h"
#include "platform/controls/Control.h"

// Static text without a window of its own, grown to fit its text; a new caption or font is
// painted at once.
class TLabel : public TControl {
 public:
  explicit TLabel(TControlParent* owner);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  // A font of its own; without one the label follows the form's font.
  void SetFont(const TFont& font);
  const TFont& Font() const;
  bool ParentFont() const { return parentFont_; }

  void AdjustSize();
  void Paint(Painter& p) override;

 private:
  std::string caption_;
  TFont font_;
  bool parentFont_ = true;
};
