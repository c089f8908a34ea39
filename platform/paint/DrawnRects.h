#pragma once

#include <vector>

#include "platform/base/Geometry.h"

// The rectangles of device pixels a painter drew on since they were last taken, so that only
// those need to reach the screen: at most a few dozen, else one around all.
class DrawnRects {
 public:
  void add(const TRect& device);
  std::vector<TRect> take();

 private:
  std::vector<TRect> rects_;
};
