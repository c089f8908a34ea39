#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The languages the program speaks. German is the source: every text is written in German in
// the code, marked with tr() or trf(), and gettext's tools collect the marked texts into
// po/wechselschalter.pot. A translation is a .po file in po/, named by a line of po/LINGUAS and
// compiled into the program at build time; its line's place there, from 1, is its Language.
enum class Language : int { German = 0 };

void SetLanguage(Language language);
Language CurrentLanguage();
// Every language the program speaks, the source first, then po/LINGUAS's in its order.
std::vector<Language> Languages();
// "de", "en": as the command line, the page's address and the system name a language.
std::string_view LanguageCode(Language language);
// The language of exactly that code, if the program speaks it.
std::optional<Language> LanguageNamed(std::string_view code);
// The language's name for itself, "Deutsch" or "English": its catalogue's word for "Deutsch".
std::string OwnName(Language language);

// The text as each language says it, the source first: names that the command line takes in
// any language, whichever the program speaks.
std::vector<std::string> InEveryLanguage(std::string (*text)());

// The German text in the current language: itself, or its translation from the catalogue.
std::string tr(std::string_view german);
// The same with %1, %2, ... replaced by the arguments, in the translation's order.
std::string trf(std::string_view german, std::initializer_list<std::string_view> arguments);
