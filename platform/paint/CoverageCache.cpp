/*
 * Looks up and keeps rasterised runs by shape and clip, dropping them all once the limit is
 * reached.
 */
#include "platform/paint/CoverageCache.h"

#include <functional>
#include <utility>

// Values are mixed in one after another, so that swapped coordinates seldom hash alike.
std::size_t CoverageCache::Hash::operator()(const Key& key) const {
  std::size_t hash = static_cast<std::size_t>(key.kind);
  const auto mix = [&hash](std::size_t value) { hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2); };
  for (const double v : {key.a, key.b, key.c, key.d, key.e}) mix(std::hash<double>()(v));
  for (const int v : {key.clip.Left, key.clip.Top, key.clip.Right, key.clip.Bottom}) mix(std::hash<int>()(v));
  return hash;
}

const std::vector<CoverageRun>* CoverageCache::find(const Key& key) const {
  const auto it = shapes_.find(key);
  return it == shapes_.end() ? nullptr : &it->second;
}

void CoverageCache::keep(const Key& key, std::vector<CoverageRun> runs) {
  // With 512 shapes held, the next call clears them first, even for a key already there.
  if (shapes_.size() >= kMost) shapes_.clear();
  shapes_.emplace(key, std::move(runs));
}
