#pragma once

#include <cstdlib>

// Tells the second press of a double click from a first one, by the desktop's defaults: the
// same button again within 500 ms and 4 pixels (device pixels, as the window system reports).
// A third quick press starts a new pair, as on the desktop.
class DoubleClick {
 public:
  static constexpr double kMilliseconds = 500;
  static constexpr int kDistance = 4;

  // A press of the button at the point and time (in milliseconds): the second of a pair?
  bool press(double time, long x, long y, int button) {
    const bool close = std::labs(x - last_.x) <= kDistance && std::labs(y - last_.y) <= kDistance;
    const double since = time - last_.time;
    const bool second = !last_.wasSecond && button == last_.button && since >= 0 && since <= kMilliseconds && close;
    last_ = {time, x, y, button, second};
    return second;
  }

 private:
  struct Press {
    double time = -1e9;
    long x = 0, y = 0;
    int button = -1;
    bool wasSecond = false;
  };
  Press last_;
};
