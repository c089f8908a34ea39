#include "platform/paint/EdgeLayers.h"

#include <algorithm>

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

std::size_t EdgeLayers::Slots::home(int index) const {
  // Fibonacci hashing, from the product's high bits: pixels a row apart land apart too, whatever
  // the row's width.
  return static_cast<std::size_t>((static_cast<std::uint32_t>(index) * 2654435769u) >> shift_);
}

void EdgeLayers::Slots::grow() {
  std::vector<std::pair<int, std::uint32_t>> old(std::max<std::size_t>(1024, cells_.size() * 2), {-1, 0});
  old.swap(cells_);
  shift_ = 32;
  for (std::size_t size = cells_.size(); size > 1; size >>= 1) --shift_;
  count_ = 0;
  for (const auto& [index, slot] : old)
    if (index >= 0) insert(index, slot);
}

std::uint32_t& EdgeLayers::Slots::at(int index) {
  std::size_t i = home(index);
  while (cells_[i].first != index) i = (i + 1) & (cells_.size() - 1);
  return cells_[i].second;
}

void EdgeLayers::Slots::insert(int index, std::uint32_t slot) {
  if (2 * (count_ + 1) > cells_.size()) grow();
  std::size_t i = home(index);
  while (cells_[i].first >= 0) i = (i + 1) & (cells_.size() - 1);
  cells_[i] = {index, slot};
  ++count_;
}

void EdgeLayers::Slots::erase(int index) {
  const std::size_t mask = cells_.size() - 1;
  std::size_t hole = home(index);
  while (cells_[hole].first != index) hole = (hole + 1) & mask;
  // Later cells of the run move back into the hole where their home lies at or before it, so
  // that every lookup still finds its cell without tombstones.
  for (std::size_t next = (hole + 1) & mask; cells_[next].first >= 0; next = (next + 1) & mask) {
    const std::size_t want = home(cells_[next].first);
    if (((next - want) & mask) >= ((next - hole) & mask)) {
      cells_[hole] = cells_[next];
      hole = next;
    }
  }
  cells_[hole] = {-1, 0};
  --count_;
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
    slotOf_.insert(index, slot);
    layered_[static_cast<std::size_t>(index) >> 6] |= std::uint64_t{1} << (index & 63);
    return stacks_[slot];
  }
  return stacks_[slotOf_.at(index)];
}

void EdgeLayers::release(int index) {
  free_.push_back(slotOf_.at(index));
  slotOf_.erase(index);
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
  settle(stack);
  return Blend(stack.under, colour, share);
}
