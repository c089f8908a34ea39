// The one table of the window's keys: no key in two rows, and the README's table its copy.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "support/Languages.h"
#include "translation/Translation.h"
#include "window/KeyTable.h"

namespace {

bool sameChord(const KeyChord& a, const KeyChord& b) {
  return a.key == b.key && a.letter == b.letter && a.ctrl == b.ctrl && a.shift == b.shift;
}

// A key of two rows would do whichever comes first, and the help would promise both; only the
// modes' own keys may share a key, each in its mode (K checks the prediction and the wiring).
TEST(KeyTable, EveryKeyBelongsToOneRow) {
  const std::vector<KeyRow> rows = KeyRows();
  for (size_t i = 0; i < rows.size(); ++i)
    for (size_t j = i + 1; j < rows.size(); ++j) {
      const bool apart =
          rows[i].mode != KeyMode::Always && rows[j].mode != KeyMode::Always && rows[i].mode != rows[j].mode;
      for (const KeyChord& a : rows[i].chords)
        for (const KeyChord& b : rows[j].chords)
          EXPECT_FALSE(sameChord(a, b) && !apart) << rows[i].keys << " and " << rows[j].keys;
    }
}

// Keys of the prediction act only while it runs; the others always.
TEST(KeyTable, AKeyActsInItsModeOnly) {
  const std::vector<KeyRow> rows = KeyRows();
  const TKeyPress j{.key = Key::Letter, .letter = 'j'}, s{.key = Key::Letter, .letter = 's'};
  const TKeyPress ctrlS{.key = Key::Letter, .letter = 's', .ctrl = true}, shiftTab{.key = Key::Tab, .shift = true};
  EXPECT_EQ(KeyRowFor(rows, j, KeyMode::Always), nullptr);
  ASSERT_NE(KeyRowFor(rows, j, KeyMode::Predicting), nullptr);
  EXPECT_EQ(KeyRowFor(rows, j, KeyMode::Predicting)->command, KeyCommand::SaysLit);
  EXPECT_EQ(KeyRowFor(rows, s, KeyMode::Always)->command, KeyCommand::Tester);
  EXPECT_EQ(KeyRowFor(rows, ctrlS, KeyMode::Always)->command, KeyCommand::SavePicture);
  EXPECT_EQ(KeyRowFor(rows, shiftTab, KeyMode::Always)->command, KeyCommand::BuiltIn);
  EXPECT_EQ(KeyRowFor(rows, {.key = Key::Letter, .letter = 'q'}, KeyMode::Predicting), nullptr);
}

// The README's table under "## Keys", row by row: the keys and what they do, in English.
std::vector<std::pair<std::string, std::string>> readmeKeys() {
  std::ifstream readme(WECHSELSCHALTER_SOURCE_DIR "/README.md");
  std::vector<std::pair<std::string, std::string>> rows;
  bool inTable = false;
  for (std::string line; std::getline(readme, line);) {
    if (line == "| Key | What it does |") {
      inTable = true;
      continue;
    }
    if (!inTable || line.rfind("| ---", 0) == 0) continue;
    if (line.empty() || line[0] != '|') break;
    const size_t middle = line.find(" | ");
    if (middle == std::string::npos || line.size() < 4) break;
    rows.emplace_back(line.substr(2, middle - 2), line.substr(middle + 3, line.size() - middle - 5));
  }
  return rows;
}

TEST(KeyTable, TheReadmeListsEveryRowAsTheHelpDoes) {
  SetLanguage(English());
  std::vector<std::pair<std::string, std::string>> rows;
  for (const KeyRow& row : KeyRows()) rows.emplace_back(row.keys, row.does);
  SetLanguage(Language::German);
  EXPECT_EQ(readmeKeys(), rows);
}

}  // namespace
