#pragma once

#include <span>
#include <string_view>

// A translation of one German text.
struct CatalogueEntry {
  std::string_view german;
  std::string_view translation;
};

// Made at build time from po/en.po by cmake/PoToCpp.cmake.
std::span<const CatalogueEntry> EnglishCatalogue();
