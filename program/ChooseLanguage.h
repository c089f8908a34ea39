#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "translation/Translation.h"

// The language of a system's name for one ("en_GB.UTF-8", "en-US", "de"), if the program speaks it.
std::optional<Language> LanguageOfLocale(std::string_view name);

// --lang first, then the first of the system's languages that the program speaks; German else.
Language ChooseLanguage(std::optional<Language> option, const std::vector<std::string>& preferences);

// The language of a --lang among the arguments, before they are parsed, so that what parsing
// says is said in it already; a bad value is for the parser to report.
std::optional<Language> LanguageAskedFor(std::span<const std::string> arguments);
