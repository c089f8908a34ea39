/*
 * Checks how the language is picked: PreferredLanguagesFromEnvironment turns variables, read
 * through a lookup function, into a list of preferences, and ChooseLanguage takes an explicit
 * option or else the first preference it knows. The lookup reads a map, so the variables of the
 * process running the tests play no part. Names and command-line arguments are checked directly.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/system/posix/PreferredLanguagesPosix.h"
#include "program/ChooseLanguage.h"
#include "support/Languages.h"

namespace {

// The language each setting gives, as gettext reads the environment: LANGUAGE first unless the
// locale is C, then LC_ALL, LC_MESSAGES, LANG; anything unknown falls back to German.
TEST(ChooseLanguage, FromTheEnvironmentAsGettextReadsIt) {
  struct Case {
    std::map<std::string, std::string> environment;
    Language expected;
  };
  // In the row that sets three variables, LC_ALL=de_AT gives German although LC_MESSAGES and LANG
  // both ask for en_US.
  const Case cases[] = {
      {{}, Language::German},
      {{{"LANG", "en_GB.UTF-8"}}, English()},
      {{{"LANG", "de_DE.UTF-8"}}, Language::German},
      {{{"LANG", "C"}}, Language::German},
      {{{"LANG", "POSIX"}}, Language::German},
      {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "en"}}, Language::German},
      {{{"LANG", "fr_FR.UTF-8"}}, Language::German},
      {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "fr:en"}}, English()},
      {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "de"}}, Language::German},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, English()},
      {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}, {"LC_ALL", "de_AT.UTF-8"}}, Language::German},
      {{{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}}, Language::German},
      {{{"LANG", "en"}}, English()},
  };
  for (const Case& c : cases) {
    // Null means unset, as with getenv; the pointers returned stay valid because the cases outlive
    // the call.
    const auto lookup = [&](const char* name) -> const char* {
      const auto it = c.environment.find(name);
      return it == c.environment.end() ? nullptr : it->second.c_str();
    };
    std::string shown;
    for (const auto& [name, value] : c.environment) shown += name + "=" + value + " ";
    EXPECT_EQ(ChooseLanguage(std::nullopt, PreferredLanguagesFromEnvironment(lookup)), c.expected) << shown;
  }
}

TEST(ChooseLanguage, TheOptionComesFirstAndNamesExactlyDeOrEn) {
  EXPECT_EQ(ChooseLanguage(Language::German, {"en_GB.UTF-8"}), Language::German);
  EXPECT_EQ(ChooseLanguage(English(), {}), English());
  EXPECT_EQ(LanguageNamed("en"), English());
  // An unknown name gives no value here, whereas an unknown locale among the preferences falls
  // back to German.
  for (const char* bad : {"EN", "english", "en_GB", "fr", ""}) EXPECT_FALSE(LanguageNamed(bad).has_value()) << bad;
  // The option stands last, so the search has to pass over arguments that are not its own.
  const std::vector<std::string> arguments{"--export", "a.png", "--lang=en"};
  EXPECT_EQ(LanguageAskedFor(arguments), English());
  // The browser's and Windows's names for languages.
  EXPECT_EQ(ChooseLanguage(std::nullopt, {"fr-FR", "en-US", "de"}), English());
}

}  // namespace
