/*
 * Carries a window's logical size through changes of scale while its device size stays within the
 * work area. The caller runs observe() with the old scale, then place() with the new one. place()
 * leaves in asked_ the size that the next observe() compares with, so a size cut down by the work
 * area is not mistaken for the user's.
 */
#include "platform/backend/RestoredPlacement.h"

#include <algorithm>

#include "platform/base/Scaling.h"

void RestoredPlacement::observe(TPoint deviceClient, double scale) {
  if (deviceClient == asked_) return;
  logical_ = {LogicalExtent(deviceClient.X, scale), LogicalExtent(deviceClient.Y, scale)};
}

TRect RestoredPlacement::place(const TRect& outer, TPoint frame, double scale, const TRect& workArea) {
  const TPoint device{DeviceEdge(logical_.X, scale), DeviceEdge(logical_.Y, scale)};
  if (workArea.IsEmpty()) {
    asked_ = device;
    return {outer.Left, outer.Top, outer.Left + asked_.X + frame.X, outer.Top + asked_.Y + frame.Y};
  }
  const int width = std::min(device.X + frame.X, workArea.Width());
  const int height = std::min(device.Y + frame.Y, workArea.Height());
  // In a work area from 0 to 1000, a window 400 wide at 700 moves to 600. The inner max keeps the
  // upper bound from falling below the lower, which std::clamp forbids.
  const int left = std::clamp(outer.Left, workArea.Left, std::max(workArea.Left, workArea.Right - width));
  const int top = std::clamp(outer.Top, workArea.Top, std::max(workArea.Top, workArea.Bottom - height));
  asked_ = {width - frame.X, height - frame.Y};
  return {left, top, left + width, top + height};
}
