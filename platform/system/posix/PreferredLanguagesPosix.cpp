/*
 * Turns the locale variables into a list of languages. The lookup is a parameter, so the rules can
 * run on other values than the process's environment.
 */
#include "platform/system/posix/PreferredLanguagesPosix.h"

#include <cstdlib>

#include "platform/system/PreferredLanguages.h"

std::vector<std::string> PreferredLanguagesFromEnvironment(const std::function<const char*(const char*)>& variable) {
  std::string locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = variable(name);
    if (value != nullptr && *value != '\0') {
      locale = value;
      break;
    }
  }
  if (locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) return {};
  std::vector<std::string> languages;
  if (const char* list = variable("LANGUAGE"); list != nullptr) {
    std::string entries = list;
    for (size_t start = 0; start <= entries.size();) {
      // After the last colon find gives npos, which min turns into the end; empty entries are
      // dropped, so "de::en" gives "de" and "en".
      const size_t end = std::min(entries.find(':', start), entries.size());
      if (end > start) languages.push_back(entries.substr(start, end - start));
      start = end + 1;
    }
  }
  languages.push_back(locale);
  return languages;
}

std::vector<std::string> PreferredLanguages() { return PreferredLanguagesFromEnvironment(std::getenv); }
