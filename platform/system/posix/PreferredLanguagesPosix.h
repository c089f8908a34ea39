#pragma once

#include <functional>
#include <string>
#include <vector>

// As gettext reads the environment: the locale for messages is the first of LC_ALL, LC_MESSAGES
// and LANG that is set; where it is C or POSIX (or none is set) the program speaks its source
// language, whatever LANGUAGE says; otherwise LANGUAGE's colon-separated list comes first, then
// the locale.
std::vector<std::string> PreferredLanguagesFromEnvironment(const std::function<const char*(const char*)>& variable);
