/*
 * Half-open rectangles and points in whole numbers, with the helpers that hit tests, clipping and
 * placement need.
 */
#pragma once

struct TPoint {
  int X = 0;
  int Y = 0;
  bool operator==(const TPoint&) const = default;
};

// Right and Bottom are exclusive.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool Contains(int x, int y) const { return Left <= x && x < Right && Top <= y && y < Bottom; }
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  bool operator==(const TRect&) const = default;
};

inline TRect Intersect(const TRect& a, const TRect& b) {
  TRect r{a.Left > b.Left ? a.Left : b.Left, a.Top > b.Top ? a.Top : b.Top, a.Right < b.Right ? a.Right : b.Right,
          a.Bottom < b.Bottom ? a.Bottom : b.Bottom};
  // Rectangles that do not meet give all zeros rather than an inside-out result: {0, 0, 10, 10}
  // and {20, 0, 30, 10} would otherwise give Left 20 and Right 10.
  if (r.IsEmpty()) return {};
  return r;
}

// The same size with its top-left corner at the point.
inline TRect MovedTo(const TRect& r, TPoint topLeft) {
  return {topLeft.X, topLeft.Y, topLeft.X + r.Width(), topLeft.Y + r.Height()};
}

// The smallest rectangle that holds both.
inline TRect Unite(const TRect& a, const TRect& b) {
  // Empty rectangles still count by their coordinates: {0, 0, 0, 0} with {5, 5, 9, 9} gives {0, 0,
  // 9, 9}.
  return {a.Left < b.Left ? a.Left : b.Left, a.Top < b.Top ? a.Top : b.Top, a.Right > b.Right ? a.Right : b.Right,
          a.Bottom > b.Bottom ? a.Bottom : b.Bottom};
}
