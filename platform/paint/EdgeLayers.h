#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The pixels that smoothed shapes cover only in part, each with the colours that share it and
// the share each covers, so that drawing over a pixel can replace what lies there instead of
// blending with it. The picture's shapes are drawn again over themselves in other colours (a
// lever erased, a wire turned from red to black): blended, each would leave a fringe of its
// earlier colour. The same shape covers a pixel to the very same share each time, so a share
// seen again in a pixel is taken for that shape and replaced; any other is laid over what is
// there. A pixel that a shape covers wholly is plain again. Shares count in 65535ths.
class EdgeLayers {
 public:
  static constexpr std::uint16_t kWhole = 65535;

  explicit EdgeLayers(int pixels) : pixels_(pixels) {}

  // The colour the pixel shows after drawing the colour over it with the share (1 to kWhole).
  // shown is what it shows now; index tells it from every other pixel.
  std::uint32_t draw(std::uint32_t shown, int index, std::uint32_t colour, std::uint16_t share);
  // The pixel shows one colour wholly now, whatever drew it.
  void plain(int index) {
    if (layered(index)) release(index);
  }
  // So do count pixels from the index on, in a row. Most of a large shape's pixels have never
  // been shared: a bit each tells, 64 at one look.
  void plain(int index, int count);

 private:
  // A plain colour at the bottom, then the shares laid over it in the order they were drawn, and
  // what all but the topmost show together: a shape drawn again as the last one on a pixel, the
  // most common case by far, costs one blend.
  static constexpr int kDepth = 4;
  struct Stack {
    std::uint32_t colour[kDepth];
    std::uint16_t share[kDepth];
    int count;
    std::uint32_t under;
  };

  Stack& stackFor(int index, std::uint32_t shown);
  void release(int index);
  bool layered(int index) const {
    return !layered_.empty() && (layered_[static_cast<std::size_t>(index) >> 6] >> (index & 63) & 1) != 0;
  }
  // Removes the layer, or joins the lowest share to the plain colour; then updates under.
  static void remove(Stack& stack, int layer);
  static void settle(Stack& stack);

  // The stacks' places, by the index of their pixel, in blocks of a row's 64 pixels made
  // as a stack first needs one: a window's smoothed edges reach into few of its blocks, so most
  // of its pixels need no place kept.
  class Slots {
   public:
    std::uint32_t& at(int index);

   private:
    static constexpr int kBlock = 64;
    // For every block, where it begins in places_ plus one; 0 where none is made.
    std::vector<std::uint32_t> blockOf_;
    std::vector<std::uint32_t> places_;
  };

  int pixels_;
  // A bit for every pixel that says it has a stack, made at the first share, and where it is.
  std::vector<std::uint64_t> layered_;
  Slots slotOf_;
  std::vector<Stack> stacks_;
  std::vector<std::uint32_t> free_;
};

// The colour over the other with the share, channel by channel, alpha kept opaque.
std::uint32_t Blend(std::uint32_t under, std::uint32_t over, std::uint16_t share);
