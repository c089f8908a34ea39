#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The languages the program speaks. German is the source: every text is written in German in
// the code, marked with tr() or trf(), and gettext's tools collect the marked texts into
// po/wechselschalter.pot. A translation is a .po file in po/, compiled into the program at build
// time: a third language is one more file there and one more line in the table of languages.
enum class Language { German, English };

void SetLanguage(Language language);
Language CurrentLanguage();
// "de", "en": as the command line, the page's address and the system name a language.
std::string_view LanguageCode(Language language);

// Every language the program speaks, the source first.
constexpr Language kLanguages[] = {Language::German, Language::English};

// The text as each language says it, the source first: names that the command line takes in
// any language, whichever the program speaks.
std::vector<std::string> InEveryLanguage(std::string (*text)());

// The German text in the current language: itself, or its translation from the catalogue.
std::string tr(std::string_view german);
// The same with %1, %2, ... replaced by the arguments, in the translation's order.
std::string trf(std::string_view german, std::initializer_list<std::string_view> arguments);
