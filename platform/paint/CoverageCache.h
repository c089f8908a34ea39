#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/base/Geometry.h"

// A row's run of device pixels that a shape covers alike, by the share in 65535ths.
struct CoverageRun {
  int y;
  int first;
  int last;
  std::uint16_t share;
};

// What the smoothing rasteriser found for the shapes drawn lately, by their place in device
// pixels and the clip: the picture draws the same wires, circles and levers again at every click,
// only in other colours, and a shape found here is drawn from its runs at once.
class CoverageCache {
 public:
  // A round shape in device pixels: a line's ends and half its width, or a circle's centre and
  // its outline's radii, for the outline or for the filling within.
  struct Key {
    enum Kind { Line, Ring, Disc } kind;
    double a, b, c, d, e;
    TRect clip;
    bool operator==(const Key&) const = default;
  };

  const std::vector<CoverageRun>* find(const Key& key) const;
  // Keeps the runs; when the cache is full it starts afresh, so that a pointer that find gave is
  // good only until the next keep.
  void keep(const Key& key, std::vector<CoverageRun> runs);

 private:
  struct Hash {
    std::size_t operator()(const Key& key) const;
  };
  // Enough for every shape of a picture and its controls; when full, it starts afresh.
  static constexpr std::size_t kMost = 512;
  std::unordered_map<Key, std::vector<CoverageRun>, Hash> shapes_;
};
