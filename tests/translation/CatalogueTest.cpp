#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/Languages.h"
#include "translation/Catalogue.h"
#include "translation/Translation.h"

std::span<const CatalogueEntry> TrickyCatalogue();

namespace {

// Each German text as the sources write it, and what the table made from tricky.po gives.
// The build's check that no two texts share a key finds a shared one wherever it stands, in a
// catalogue too long for a check that compares every pair within a compiler's steps.
constexpr CatalogueEntry kDistinct[] = {{3, "a"}, {1, "b"}, {2, "c"}};
constexpr CatalogueEntry kShared[] = {{5, "a"}, {9, "b"}, {7, "c"}, {9, "d"}};
static_assert(KeysAreDistinct(kDistinct));
static_assert(!KeysAreDistinct(kShared));
TEST(Catalogue, AKeySharedAnywhereInALongCatalogueIsFound) {
  CatalogueEntry shared[2000];
  for (std::uint32_t i = 0; i < 2000; ++i) shared[i] = {i * 2654435761u, "x"};
  EXPECT_TRUE(KeysAreDistinct(shared));
  shared[1999].key = shared[3].key;
  EXPECT_FALSE(KeysAreDistinct(shared));
}

TEST(Catalogue, TableReadsEscapesContinuationsContextsAndPlurals) {
  const std::vector<std::pair<std::string_view, std::optional<std::string_view>>> cases{
      {"Spalte\tWert", "Column\tValue"},
      {"Pfad C:\\Schule", "Path C:\\School"},
      {"Zeile eins\nZeile \"zwei\"", "Line one\nline \"two\""},
      {"Nach dem Plural [eckig]; mit Semikolon", "After the plural [square]; with a semicolon"},
      // The program asks without a context and without plural forms: such entries are not its.
      {"oben", std::nullopt},
      {"Lampe", std::nullopt},
      {"Unübersetzt", std::nullopt},
  };
  for (const auto& [german, english] : cases) EXPECT_EQ(Translated(TrickyCatalogue(), german), english) << german;
}

// A string of a .po file as the C compiler would store it: the escapes that gettext writes.
std::string Unescaped(std::string_view quoted) {
  std::string text;
  for (std::size_t i = 0; i < quoted.size(); ++i) {
    if (quoted[i] != '\\' || i + 1 == quoted.size()) {
      text += quoted[i];
      continue;
    }
    const char escaped = quoted[++i];
    text += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped == 'r' ? '\r' : escaped;
  }
  return text;
}

// msgid and msgstr of every entry of the file, read line by line; the header is left out.
std::vector<std::pair<std::string, std::string>> Entries(const std::string& path) {
  std::ifstream file(path);
  std::vector<std::pair<std::string, std::string>> entries;
  std::string line;
  std::string* reading = nullptr;
  const auto body = [](const std::string& l) {
    return Unescaped(std::string_view(l).substr(l.find('"') + 1, l.rfind('"') - l.find('"') - 1));
  };
  while (std::getline(file, line)) {
    if (line.starts_with("msgid \"")) {
      entries.emplace_back(body(line), "");
      reading = &entries.back().first;
    } else if (line.starts_with("msgstr \"") && !entries.empty()) {
      entries.back().second = body(line);
      reading = &entries.back().second;
    } else if (line.starts_with("\"") && reading != nullptr) {
      *reading += body(line);
    } else {
      reading = nullptr;
    }
  }
  std::erase_if(entries, [](const auto& entry) { return entry.first.empty(); });
  return entries;
}

// Every text of the English catalogue, looked up as the program looks it up.
TEST(Catalogue, EveryEnglishTextIsFoundByTheProgramsLookup) {
  const auto entries = Entries(EN_PO_PATH);
  ASSERT_GT(entries.size(), 50u);
  SetLanguage(English());
  for (const auto& [german, english] : entries) EXPECT_EQ(tr(german), english) << german;
  SetLanguage(Language::German);
}

}  // namespace
