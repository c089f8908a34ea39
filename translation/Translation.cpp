#include "translation/Translation.h"

#include "translation/Catalogue.h"

namespace {

Language current = Language::German;

}  // namespace

void SetLanguage(Language language) { current = language; }

Language CurrentLanguage() { return current; }

std::string_view LanguageCode(Language language) { return language == Language::English ? "en" : "de"; }

std::vector<std::string> InEveryLanguage(std::string (*text)()) {
  const Language chosen = current;
  std::vector<std::string> said;
  for (const Language language : kLanguages) {
    current = language;
    said.push_back(text());
  }
  current = chosen;
  return said;
}

std::optional<std::string_view> Translated(std::span<const CatalogueEntry> catalogue, std::string_view german) {
  const std::uint32_t key = TextKey(german);
  for (const CatalogueEntry& entry : catalogue)
    if (entry.key == key) return entry.translation;
  return std::nullopt;
}

std::string tr(std::string_view german) {
  if (current == Language::German) return std::string(german);
  // Untranslated: the source text rather than nothing; the catalogue test keeps this from happening.
  return std::string(Translated(EnglishCatalogue(), german).value_or(german));
}

std::string trf(std::string_view german, std::initializer_list<std::string_view> arguments) {
  const std::string pattern = tr(german);
  std::string text;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const size_t which = i + 1 < pattern.size() ? static_cast<size_t>(pattern[i + 1] - '1') : arguments.size();
    if (pattern[i] == '%' && which < arguments.size()) {
      text += *(arguments.begin() + which);
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}
