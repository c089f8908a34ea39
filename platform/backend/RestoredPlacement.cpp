#include "platform/backend/RestoredPlacement.h"

#include <algorithm>

#include "platform/base/IntegerDivision.h"

void RestoredPlacement::observe(TPoint deviceClient, int scale) {
  if (deviceClient == asked_) return;
  logical_ = {CeilDiv(deviceClient.X, scale), CeilDiv(deviceClient.Y, scale)};
}

TRect RestoredPlacement::place(const TRect& outer, TPoint frame, int scale, const TRect& workArea) {
  if (workArea.IsEmpty()) {
    asked_ = {logical_.X * scale, logical_.Y * scale};
    return {outer.Left, outer.Top, outer.Left + asked_.X + frame.X, outer.Top + asked_.Y + frame.Y};
  }
  const int width = std::min(logical_.X * scale + frame.X, workArea.Width());
  const int height = std::min(logical_.Y * scale + frame.Y, workArea.Height());
  const int left = std::clamp(outer.Left, workArea.Left, std::max(workArea.Left, workArea.Right - width));
  const int top = std::clamp(outer.Top, workArea.Top, std::max(workArea.Top, workArea.Bottom - height));
  asked_ = {width - frame.X, height - frame.Y};
  return {left, top, left + width, top + height};
}
