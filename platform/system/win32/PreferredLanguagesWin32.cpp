// The user's language for the programs' texts, as Windows's settings give it.
#include <windows.h>

#include "platform/system/PreferredLanguages.h"

std::vector<std::string> PreferredLanguages() {
  switch (PRIMARYLANGID(GetUserDefaultUILanguage())) {
    case LANG_ENGLISH: return {"en"};
    case LANG_GERMAN: return {"de"};
    default: return {"other"};
  }
}
