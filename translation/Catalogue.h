#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// A translation of one German text, found by the text's key.
struct CatalogueEntry {
  std::uint32_t key;
  std::string_view translation;
};

// The key of a text: FNV-1a of its bytes, 32 bits. The tables made by cmake/PoToCpp.cmake let
// the compiler compute it from the same literal as the sources, so that the German texts need
// not be stored twice.
constexpr std::uint32_t TextKey(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

// Whether no two entries share a key: the keys heap-sorted, then each against the next, in few
// enough steps for any compiler's constant evaluation of a catalogue of hundreds of texts.
template <std::size_t N>
constexpr bool KeysAreDistinct(const CatalogueEntry (&entries)[N]) {
  std::array<std::uint32_t, N> keys{};
  for (std::size_t i = 0; i < N; ++i) keys[i] = entries[i].key;
  const auto siftDown = [&keys](std::size_t root, std::size_t end) {
    for (std::size_t child = 2 * root + 1; child < end; root = child, child = 2 * root + 1) {
      if (child + 1 < end && keys[child] < keys[child + 1]) ++child;
      if (!(keys[root] < keys[child])) return;
      const std::uint32_t swapped = keys[root];
      keys[root] = keys[child];
      keys[child] = swapped;
    }
  };
  for (std::size_t root = N / 2; root-- > 0;) siftDown(root, N);
  for (std::size_t end = N; end-- > 1;) {
    const std::uint32_t largest = keys[0];
    keys[0] = keys[end];
    keys[end] = largest;
    siftDown(0, end);
  }
  for (std::size_t i = 1; i < N; ++i)
    if (keys[i - 1] == keys[i]) return false;
  return true;
}

// The catalogue's translation of the German text, if it has one.
std::optional<std::string_view> Translated(std::span<const CatalogueEntry> catalogue, std::string_view german);

// A translation that po/LINGUAS names: its code and its table, made at build time from its .po
// file by cmake/PoToCpp.cmake.
struct TranslatedLanguage {
  std::string_view code;
  std::span<const CatalogueEntry> (*catalogue)();
};
// In po/LINGUAS's order; the table is made at build time by cmake/Languages.cmake.
std::span<const TranslatedLanguage> TranslatedLanguages();
