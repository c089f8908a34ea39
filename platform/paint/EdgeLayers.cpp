#include "platform/paint/EdgeLayers.h"

std::uint32_t Blend(std::uint32_t under, std::uint32_t over, std::uint16_t share) {
  const std::uint32_t keep = EdgeLayers::kWhole - share;
  std::uint32_t result = 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint32_t a = (under >> shift) & 0xFF, b = (over >> shift) & 0xFF;
    result |= ((a * keep + b * share + EdgeLayers::kWhole / 2) / EdgeLayers::kWhole) << shift;
  }
  return result;
}

std::uint32_t EdgeLayers::shownBy(const Stack& stack) {
  std::uint32_t shown = stack.colour[0];
  for (int i = 1; i < stack.count; ++i) shown = Blend(shown, stack.colour[i], stack.share[i]);
  return shown;
}

EdgeLayers::Stack& EdgeLayers::stackFor(int index, std::uint32_t shown) {
  if (slotOf_.empty()) slotOf_.assign(static_cast<std::size_t>(pixels_), 0);
  if (slotOf_[index] == 0) {
    std::uint32_t slot;
    if (!free_.empty()) {
      slot = free_.back();
      free_.pop_back();
    } else {
      slot = static_cast<std::uint32_t>(stacks_.size());
      stacks_.emplace_back();
    }
    stacks_[slot] = Stack{{shown}, {kWhole}, 1};
    slotOf_[index] = slot + 1;
  }
  return stacks_[slotOf_[index] - 1];
}

void EdgeLayers::release(int index) {
  free_.push_back(slotOf_[index] - 1);
  slotOf_[index] = 0;
}

std::uint32_t EdgeLayers::draw(std::uint32_t shown, int index, std::uint32_t colour, std::uint16_t share) {
  if (share == kWhole) {
    plain(index);
    return colour;
  }
  Stack& stack = stackFor(index, shown);
  // The same share again is the same shape again: it leaves its old place for the top.
  for (int i = stack.count - 1; i >= 1; --i) {
    if (stack.share[i] != share) continue;
    for (int j = i; j + 1 < stack.count; ++j) {
      stack.colour[j] = stack.colour[j + 1];
      stack.share[j] = stack.share[j + 1];
    }
    --stack.count;
    break;
  }
  if (stack.count == kDepth) {
    // Full: the lowest share joins the plain colour beneath it for good.
    stack.colour[0] = Blend(stack.colour[0], stack.colour[1], stack.share[1]);
    for (int j = 1; j + 1 < stack.count; ++j) {
      stack.colour[j] = stack.colour[j + 1];
      stack.share[j] = stack.share[j + 1];
    }
    --stack.count;
  }
  stack.colour[stack.count] = colour;
  stack.share[stack.count] = share;
  ++stack.count;
  return shownBy(stack);
}
