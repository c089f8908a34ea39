/*
 * Picks the program's language from the --lang option, the system's preferences or the default,
 * comparing lower-case language codes.
 */
#include "program/ChooseLanguage.h"

#include <cctype>

std::optional<Language> LanguageOfLocale(std::string_view name) {
  // Only the leading letters count: "en_GB.UTF-8" and "EN-us" both give "en".
  size_t letters = 0;
  while (letters < name.size() && std::isalpha(static_cast<unsigned char>(name[letters]))) ++letters;
  std::string code(name.substr(0, letters));
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return LanguageNamed(code);
}

Language ChooseLanguage(std::optional<Language> option, const std::vector<std::string>& preferences) {
  if (option) return *option;
  for (const std::string& name : preferences)
    if (const auto language = LanguageOfLocale(name)) return *language;
  return Language::German;
}

std::optional<Language> LanguageAskedFor(std::span<const std::string> arguments) {
  for (size_t i = 0; i < arguments.size(); ++i) {
    // The first --lang decides, even if its value names no language; "--lang=" is 7 characters
    // long.
    if (arguments[i].rfind("--lang=", 0) == 0) return LanguageNamed(arguments[i].substr(7));
    if (arguments[i] == "--lang" && i + 1 < arguments.size()) return LanguageNamed(arguments[i + 1]);
  }
  return std::nullopt;
}
