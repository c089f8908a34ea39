#include "platform/paint/DrawnRects.h"

#include <cstddef>
#include <utility>

void DrawnRects::add(const TRect& device) {
  if (device.IsEmpty()) return;
  for (const TRect& d : rects_)
    if (Unite(d, device) == d) return;
  // A full redraw notes a few dozen; past that one rectangle around all is cheaper to send.
  constexpr std::size_t kMostRects = 64;
  if (rects_.size() < kMostRects) {
    rects_.push_back(device);
    return;
  }
  TRect all = device;
  for (const TRect& d : rects_) all = Unite(all, d);
  rects_.assign(1, all);
}

std::vector<TRect> DrawnRects::take() { return std::exchange(rects_, {}); }
