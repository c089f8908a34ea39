// The prediction mode in the real window, by keys as a pupil presses them: P covers the lamp,
// an answer shows the truth, W asks again, Esc leaves.
#include <gtest/gtest.h>

#include <algorithm>

#include "e2e/ProgramE2E.h"

namespace {

using namespace std::chrono_literals;

// The covered lamp's disc.
constexpr TColor kCover = clGray;

TEST_F(ProgramE2E, PredictingByKeysCoversTheLampUntilTheAnswer) {
  window->Key("p");
  ASSERT_TRUE(WaitUntil([&] { return devicePixel(probe::kLampCover) == kCover; }, 3s)) << "the lamp not covered";
  // Whatever the positions, nothing is red while the round waits.
  const Picture covered = window->Grab();
  EXPECT_EQ(std::count(covered.pixels.begin(), covered.pixels.end(), clRed), 0);
  window->Key("j");
  ASSERT_TRUE(WaitUntil([&] { return devicePixel(probe::kLampCover) != kCover; }, 3s)) << "no answer shown";
  const TColor answer = devicePixel(probe::kLampCover);
  EXPECT_TRUE(answer == clYellow || answer == clSilver);
  window->Key("w");
  EXPECT_TRUE(WaitUntil([&] { return devicePixel(probe::kLampCover) == kCover; }, 3s)) << "the next round";
  window->Key("Escape");
  EXPECT_TRUE(WaitUntil([&] { return devicePixel(probe::kLampCover) != kCover; }, 3s)) << "Esc left the mode";
  // The switches flip again.
  const SeenCircuit before = circuit();
  window->Key("l");
  EXPECT_TRUE(WaitUntil([&] { return circuit().leftUp != before.leftUp; }, 3s));
}

}  // namespace

namespace {

class ProgramStartedPredicting : public ProgramE2E {
 protected:
  ProgramOptions startOptions() const override { return {.arguments = {"--vorhersage"}}; }
};

// --vorhersage opens the window with a round waiting; the English name does the same.
TEST_F(ProgramStartedPredicting, CoversTheLampFromTheStart) {
  EXPECT_TRUE(WaitUntil([&] { return devicePixel(probe::kLampCover) == clGray; }, 3s)) << "the lamp not covered";
}

}  // namespace
