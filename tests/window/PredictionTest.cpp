// The prediction mode: rounds scored by the lighting rule, never the same pair twice in a row,
// and a covered round that gives nothing away in its pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "model/Model.h"
#include "model/PredictionRounds.h"
#include "support/ProgramTest.h"

namespace {

using Pair = PredictionRounds::Pair;
using Task = PredictionRounds::Task;

// Every answer and every check in all four positions, scored by the rule.
TEST(PredictionRounds, ScoresEachAnswerByTheRuleInAllFourPositions) {
  const struct {
    Pair pair;
    bool lit;
  } positions[] = {{{0, 0}, true}, {{0, 1}, false}, {{1, 0}, false}, {{1, 1}, true}};
  PredictionRounds rounds([](int) { return 0; });
  int expectedRight = 0, expectedPlayed = 0;
  for (const auto& p : positions) {
    for (const bool saysLit : {true, false}) {
      EXPECT_EQ(rounds.answer(saysLit, p.pair), saysLit == p.lit) << p.pair.left << p.pair.right << saysLit;
      expectedRight += saysLit == p.lit;
      ++expectedPlayed;
    }
    EXPECT_EQ(rounds.check(p.pair), p.lit) << "the pupil's own " << p.pair.left << p.pair.right;
    expectedRight += p.lit;
    ++expectedPlayed;
  }
  EXPECT_EQ(rounds.right(), expectedRight);
  EXPECT_EQ(rounds.played(), expectedPlayed);
}

// Whatever the random numbers, a round never starts with the pair of the last one, and a round
// of making the lamp light starts dark; with a fair die every pair comes up.
TEST(PredictionRounds, NeverTheSamePairTwiceInARowAndMakingItLightStartsDark) {
  std::mt19937 engine(7);
  const struct {
    const char* name;
    std::function<int(int)> random;
  } dice[] = {{"always the first", [](int) { return 0; }},
              {"always the last", [](int n) { return n - 1; }},
              {"fair", [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine); }}};
  for (const auto& die : dice) {
    PredictionRounds rounds(die.random);
    Pair last{-1, -1};
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < 200; ++i) {
      const Task task = i % 5 == 4 ? Task::MakeItLight : Task::Predict;
      const Pair pair = rounds.nextRound(task);
      EXPECT_FALSE(pair == last) << die.name << ", round " << i;
      EXPECT_FALSE(task == Task::MakeItLight && LampLitWith(pair.left, pair.right)) << die.name << ", round " << i;
      seen.insert({pair.left, pair.right});
      last = pair;
    }
    if (std::string(die.name) == "fair") {
      EXPECT_EQ(seen.size(), 4u) << "every pair comes up";
    }
  }
}

class Prediction : public ProgramTest {
 protected:
  void letter(char c) {
    post({.type = Event::KeyDown, .key = Key::Letter, .letter = c});
    postAndSettle({.type = Event::KeyUp, .key = Key::Letter, .letter = c});
  }
  void escape() {
    post({.type = Event::KeyDown, .key = Key::Escape});
    postAndSettle({.type = Event::KeyUp, .key = Key::Escape});
  }
  // How many pixels of the window show red or yellow.
  int tellingPixels() {
    const auto pixels = screenshot();
    return static_cast<int>(
        std::count_if(pixels.begin(), pixels.end(), [](TColor c) { return c == clRed || c == clYellow; }));
  }
  std::string result() {
    std::string text;
    for (TLabel* line : form->Result) text += line->Caption() + " ";
    return text;
  }
};

// In every position a round shows neither red nor yellow and covers the lamp; switches do not
// flip; the answer shows the truth and counts. The rounds are drawn at random: forty of them miss
// one of the four pairs about once in a million runs, where twelve did in one run of thirty.
TEST_F(Prediction, ACoveredRoundGivesNothingAwayAndTheAnswerShowsTheTruth) {
  letter('p');
  ASSERT_TRUE(form->Predicting());
  std::set<std::pair<int, int>> seen;
  for (int round = 1; round <= 40; ++round) {
    const Pair shown{TheModel().Stellung_l(), TheModel().Stellung_r()};
    seen.insert({shown.left, shown.right});
    EXPECT_EQ(tellingPixels(), 0) << "round " << round << " in " << shown.left << shown.right;
    EXPECT_EQ(pixel(probe::kLampCover), clGray) << "the lamp covered";
    clickLeft();
    clickRight();
    EXPECT_TRUE((Pair{TheModel().Stellung_l(), TheModel().Stellung_r()} == shown)) << "a switch flipped during a round";
    const bool lit = LampLitWith(shown.left, shown.right);
    letter(round % 2 == 0 ? 'j' : 'n');
    const bool right = (round % 2 == 0) == lit;
    EXPECT_EQ(pixel(probe::kLampCover), lit ? clYellow : clSilver);
    EXPECT_EQ(tellingPixels() > 0, lit);
    EXPECT_EQ(result().rfind(right ? "Richtig!" : "Leider falsch.", 0), 0u) << result();
    letter('w');
    EXPECT_FALSE((Pair{TheModel().Stellung_l(), TheModel().Stellung_r()} == shown)) << "the same pair again";
  }
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_NE(form->ScoreLine->Caption().find("von 40 richtig"), std::string::npos) << form->ScoreLine->Caption();

  escape();
  EXPECT_FALSE(form->Predicting());
  EXPECT_FALSE(form->Question->Visible);
  const int left = TheModel().Stellung_l();
  clickLeft();
  EXPECT_NE(TheModel().Stellung_l(), left) << "the switches flip again after the mode";
  EXPECT_EQ(pixel(probe::kLampCover), TheModel().LampLit() ? clYellow : clSilver);
}

// The second task: the lamp stays covered while the pupil flips; the check scores what was set.
TEST_F(Prediction, MakingTheLampLightChecksTheSwitchesThePupilSet) {
  letter('p');
  letter('a');
  ASSERT_EQ(form->Task(), Task::MakeItLight);
  EXPECT_FALSE(TheModel().LampLit()) << "a round starts dark";
  clickLeft();
  EXPECT_TRUE(TheModel().LampLit());
  EXPECT_EQ(tellingPixels(), 0) << "still covered after a flip";
  letter('k');
  EXPECT_EQ(result().rfind("Richtig!", 0), 0u) << result();
  EXPECT_EQ(pixel(probe::kLampCover), clYellow);
  letter('w');
  letter('k');
  EXPECT_EQ(result().rfind("Leider falsch.", 0), 0u) << "checked without a flip: " << result();
  EXPECT_EQ(form->ScoreLine->Caption(), "1 von 2 richtig");
}

// "Weiter" waits for the answer: its caption is grey while it does, and a press on it says why
// instead of doing nothing in silence; once answered it is black and goes on.
TEST_F(Prediction, WeiterLooksDisabledUntilTheAnswerAndAPressSaysWhy) {
  letter('p');
  ASSERT_TRUE(form->Asking());
  const TRect face = form->Next->BoundsRect();
  const TRect caption{face.Left + 5, face.Top + 5, face.Right - 5, face.Bottom - 5};
  // The darkest channel of the caption's pixels: black letters reach 0, grey ones stop at 0x80.
  const auto darkest = [&] {
    int least = 255;
    for (int y = caption.Top; y < caption.Bottom; ++y)
      for (int x = caption.Left; x < caption.Right; ++x) {
        const TColor c = pixel(x, y);
        least = std::min(
            {least, static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF)});
      }
    return least;
  };
  EXPECT_EQ(darkest(), 0x80) << "a grey caption";
  click(face.Left + face.Width() / 2, face.Top + face.Height() / 2);
  EXPECT_TRUE(form->Asking()) << "the press does not go on";
  EXPECT_NE(result().find("Erst antworten, dann weiter."), std::string::npos) << result();
  letter('j');
  ASSERT_FALSE(form->Asking());
  EXPECT_LT(darkest(), 0x30) << "a black caption";
}

}  // namespace
