// The user's language for the programs' texts, as Windows's settings give it.
#include <windows.h>

#include "platform/system/PreferredLanguages.h"

std::vector<std::string> PreferredLanguages() {
  // The display language's name, "de-DE" or "en-US", as the system names a language elsewhere.
  wchar_t name[LOCALE_NAME_MAX_LENGTH];
  if (LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), name, LOCALE_NAME_MAX_LENGTH, 0) == 0)
    return {};
  std::string narrow;
  for (const wchar_t* c = name; *c != 0; ++c) narrow += static_cast<char>(*c);
  return {narrow};
}
