#pragma once

#include <vector>

#include "platform/Geometry.h"

// The rectangles of device pixels a painter drew on since they were last taken, so that only
// those need to reach the screen: at most a few dozen, else one around all.
class DrawnRects {
 public:
  void add(const TRect& device);
  std::vector<TRect> take();

 private:
  std::vector<TRect> rects_;
};

inline TRect Unite(const TRect& a, const TRect& b) {
  return {a.Left < b.Left ? a.Left : b.Left, a.Top < b.Top ? a.Top : b.Top, a.Right > b.Right ? a.Right : b.Right,
          a.Bottom > b.Bottom ? a.Bottom : b.Bottom};
}
