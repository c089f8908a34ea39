/*
 * Turns German texts into the chosen language by hashing them and looking the hash up in that
 * language's table. One variable, current, decides which table tr and trf read, and saidIn changes
 * it for the length of one call. A Language's number is its place in TranslatedLanguages() plus
 * one; German, 0, has no table.
 */
#include "translation/Translation.h"

#include "translation/Catalogue.h"

namespace {

Language current = Language::German;

}  // namespace

void SetLanguage(Language language) { current = language; }

Language CurrentLanguage() { return current; }

std::vector<Language> Languages() {
  std::vector<Language> languages{Language::German};
  for (size_t i = 1; i <= TranslatedLanguages().size(); ++i) languages.push_back(static_cast<Language>(i));
  return languages;
}

namespace {

// The translation of a language other than the source.
const TranslatedLanguage& translation(Language language) {
  // Language 1 is entry 0. German would index below the table, so callers deal with it first.
  return TranslatedLanguages()[static_cast<size_t>(language) - 1];
}

// What the text says in that language.
std::string saidIn(Language language, std::string (*text)()) {
  // The text comes as a function because tr reads current when it runs; a finished string would
  // already be in one language.
  const Language chosen = current;
  current = language;
  std::string said = text();
  current = chosen;
  return said;
}

}  // namespace

std::string_view LanguageCode(Language language) {
  return language == Language::German ? "de" : translation(language).code;
}

std::optional<Language> LanguageNamed(std::string_view code) {
  for (const Language language : Languages())
    if (LanguageCode(language) == code) return language;
  return std::nullopt;
}

std::string OwnName(Language language) {
  return saidIn(language, [] { return tr("Deutsch"); });
}

std::vector<std::string> InEveryLanguage(std::string (*text)()) {
  std::vector<std::string> said;
  for (const Language language : Languages()) said.push_back(saidIn(language, text));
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
  return std::string(Translated(translation(current).catalogue(), german).value_or(german));
}

std::string trf(std::string_view german, std::initializer_list<std::string_view> arguments) {
  const std::string pattern = tr(german);
  std::string text;
  for (size_t i = 0; i < pattern.size(); ++i) {
    // '1' gives index 0; a character below '1' wraps to a huge number and a final '%' gets
    // arguments.size(), so both stay as text. With arguments a and b, "%2-%1" becomes "b-a".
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
