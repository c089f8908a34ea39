/*
 * Keeps, for pixels that shapes cover in part, a small stack of colours with their shares, and
 * works out the colour such a pixel shows. draw finds or makes the pixel's stack, replaces or adds
 * a layer, and blends it over the stored colour of the layers beneath. A bit for every pixel tells
 * whether its stack counts; plain clears it and frees the slot for another pixel.
 */
#include "platform/paint/EdgeLayers.h"

#include <algorithm>

// Half of kWhole is added before dividing, so a channel rounds to the nearest value: 0 over 255
// with share 32768 gives (255 * 32767 + 32767) / 65535 = 127.
std::uint32_t Blend(std::uint32_t under, std::uint32_t over, std::uint16_t share) {
  const std::uint32_t keep = EdgeLayers::kWhole - share;
  std::uint32_t result = 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint32_t a = (under >> shift) & 0xFF, b = (over >> shift) & 0xFF;
    result |= ((a * keep + b * share + EdgeLayers::kWhole / 2) / EdgeLayers::kWhole) << shift;
  }
  return result;
}

void EdgeLayers::settle(Stack& stack) {
  stack.under = stack.colour[0];
  for (int i = 1; i + 1 < stack.count; ++i) stack.under = Blend(stack.under, stack.colour[i], stack.share[i]);
}

// Leaves under as it was, so settle has to run before under is read again.
void EdgeLayers::remove(Stack& stack, int layer) {
  for (int j = layer; j + 1 < stack.count; ++j) {
    stack.colour[j] = stack.colour[j + 1];
    stack.share[j] = stack.share[j + 1];
  }
  --stack.count;
}

void EdgeLayers::plain(int index, int count) {
  if (layered_.empty() || count <= 0) return;
  const int end = index + count;
  while (index < end) {
    // The shift brings index to bit 0 of a copy, so release may clear bits while the loop reads.
    // From index 70, 100 pixels take 58 bits of word 1, then 42 of word 2.
    const std::uint64_t word = layered_[static_cast<std::size_t>(index) >> 6] >> (index & 63);
    const int inWord = std::min(64 - (index & 63), end - index);
    if (word == 0) {
      index += inWord;
      continue;
    }
    for (int i = 0; i < inWord; ++i)
      if ((word >> i & 1) != 0) release(index + i);
    index += inWord;
  }
}

std::uint32_t& EdgeLayers::Slots::at(int index) {
  const auto block = static_cast<std::size_t>(index / kBlock);
  if (block >= blockOf_.size()) blockOf_.resize(block + 1, 0);
  if (blockOf_[block] == 0) {
    blockOf_[block] = static_cast<std::uint32_t>(places_.size()) + 1;
    places_.resize(places_.size() + kBlock, 0);
  }
  return places_[blockOf_[block] - 1 + static_cast<std::size_t>(index % kBlock)];
}

EdgeLayers::Stack& EdgeLayers::stackFor(int index, std::uint32_t shown) {
  if (layered_.empty()) layered_.assign(static_cast<std::size_t>(pixels_) / 64 + 1, 0);
  if (!layered(index)) {
    std::uint32_t slot;
    if (!free_.empty()) {
      slot = free_.back();
      free_.pop_back();
    } else {
      slot = static_cast<std::uint32_t>(stacks_.size());
      stacks_.emplace_back();
    }
    stacks_[slot] = Stack{{shown}, {kWhole}, 1, shown};
    slotOf_.at(index) = slot;
    layered_[static_cast<std::size_t>(index) >> 6] |= std::uint64_t{1} << (index & 63);
    return stacks_[slot];
  }
  return stacks_[slotOf_.at(index)];
}

// The pixel's bit must be set: a second release would list its slot twice and give one stack to
// two pixels.
void EdgeLayers::release(int index) {
  free_.push_back(slotOf_.at(index));
  layered_[static_cast<std::size_t>(index) >> 6] &= ~(std::uint64_t{1} << (index & 63));
}

std::uint32_t EdgeLayers::draw(std::uint32_t shown, int index, std::uint32_t colour, std::uint16_t share) {
  if (share == kWhole) {
    plain(index);
    return colour;
  }
  Stack& stack = stackFor(index, shown);
  const int top = stack.count - 1;
  if (top >= 1 && stack.share[top] == share) {
    // The same shape again, on top as it was.
    stack.colour[top] = colour;
    return Blend(stack.under, colour, share);
  }
  // The same share lower down is the same shape again: it leaves its old place for the top.
  for (int i = top - 1; i >= 1; --i)
    if (stack.share[i] == share) {
      remove(stack, i);
      break;
    }
  if (stack.count == kDepth) {
    // Full: the lowest share joins the plain colour beneath it for good.
    stack.colour[0] = Blend(stack.colour[0], stack.colour[1], stack.share[1]);
    remove(stack, 1);
  }
  stack.colour[stack.count] = colour;
  stack.share[stack.count] = share;
  ++stack.count;
  // Runs after count has grown, so that under takes in the layers below the new one but not the
  // new one itself.
  settle(stack);
  return Blend(stack.under, colour, share);
}
