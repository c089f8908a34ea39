#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// A translation of one German text, found by the text's key.
struct CatalogueEntry {
  std::uint32_t key;
  std::string_view translation;
};

// The key of a text: FNV-1a of its bytes, 32 bits, as cmake/PoToCpp.cmake computes it.
constexpr std::uint32_t TextKey(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

// Made at build time from po/en.po by cmake/PoToCpp.cmake.
std::span<const CatalogueEntry> EnglishCatalogue();
