#pragma once

#include "platform/base/Font.h"
#include "platform/base/Geometry.h"

// Where the controls beside the picture stand: in the column right of it, as the window has
// them, or below the picture and twice as large, where the room is taller than wide (a phone
// held upright) and the picture takes the width; their text then stays readable.
class SidePanel {
 public:
  // The column beside the picture, in the window's layout.
  static constexpr int kLeft = 560;
  static constexpr int kWidth = 200;
  // Below the picture: the column twice as large, centred under it.
  static constexpr int kBelowZoom = 2;
  static constexpr int kPictureWidth = 556;
  static constexpr int kBelowTop = 432;

  bool Below() const { return below_; }
  void SetBelow(bool below) { below_ = below; }
  int Zoom() const { return below_ ? kBelowZoom : 1; }
  // A rectangle of the column, given where the window's layout has it.
  TRect Place(const TRect& beside) const {
    if (!below_) return beside;
    const int left = (kPictureWidth - kBelowZoom * kWidth) / 2;
    return {left + (beside.Left - kLeft) * kBelowZoom, kBelowTop + beside.Top * kBelowZoom,
            left + (beside.Right - kLeft) * kBelowZoom, kBelowTop + beside.Bottom * kBelowZoom};
  }
  TFont Enlarged(TFont font) const {
    font.Height *= Zoom();
    return font;
  }

 private:
  bool below_ = false;
};
