#pragma once

#include "platform/base/Geometry.h"

// Where a restored window goes when its scale changes. It keeps its place and its logical size
// only as far as the work area allows: a window that would outgrow the work area is made as
// large as it, and moved back inside where it would reach beyond. The logical size it had is
// remembered, so that zooming out again gives it back.
class RestoredPlacement {
 public:
  explicit RestoredPlacement(TPoint logicalClient) : logical_(logicalClient) {}

  // The window's outer rectangle and client size in device pixels now, at the scale it has.
  // A size other than the one last asked for is the user's, and becomes the one to keep.
  void observe(TPoint deviceClient, double scale);
  // The outer rectangle for the scale, from where the window stands and the size of its frame
  // (outer less client), within the work area; all in device pixels.
  TRect place(const TRect& outer, TPoint frame, double scale, const TRect& workArea);
  // The device client size that the last place() asked for.
  TPoint asked() const { return asked_; }

 private:
  TPoint logical_;
  TPoint asked_{-1, -1};
};
