#pragma once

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

constexpr bool KeysAreDistinct(std::span<const CatalogueEntry> entries) {
  for (std::size_t i = 0; i < entries.size(); ++i)
    for (std::size_t j = i + 1; j < entries.size(); ++j)
      if (entries[i].key == entries[j].key) return false;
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
