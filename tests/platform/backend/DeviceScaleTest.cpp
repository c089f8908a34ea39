#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/backend/DeviceScale.h"

namespace {

// The window needs 768 x 459 logical pixels; the work areas are those of common screens.
constexpr TPoint kExtent{768, 459};
constexpr TPoint kFullHd{1920, 1050};
constexpr TPoint k4K{3840, 2130};

TEST(DeviceScale, FirstSourceThatSaysSomethingThenFittedToTheScreen) {
  struct Case {
    std::optional<double> option;
    const char* gdkScale;
    std::string resources;
    TPoint workArea;
    double expected;
  };
  const Case cases[] = {
      {std::nullopt, nullptr, "", k4K, 1},
      // The option wins and is obeyed even where the window does not fit; decimals too.
      {3, "2", "Xft.dpi:\t96\n", k4K, 3},
      {4, nullptr, "", kFullHd, 4},
      {1.5, nullptr, "", kFullHd, 1.5},
      {0.75, nullptr, "", kFullHd, 0.75},
      {0.2, nullptr, "", kFullHd, 0.5},
      {12, nullptr, "", kFullHd, 8},
      // GDK_SCALE before Xft.dpi; never both multiplied.
      {std::nullopt, "2", "Xft.dpi:\t192\n", k4K, 2},
      {std::nullopt, "1", "Xft.dpi:\t288\n", k4K, 1},
      {std::nullopt, "9", "", {80000, 80000}, 8},
      // Xft.dpi / 96 as it is: 125 % and 150 % as the desktop's other programs show them.
      {std::nullopt, nullptr, "Xft.dpi:\t96\n", k4K, 1},
      {std::nullopt, nullptr, "Xft.dpi:\t120\n", k4K, 1.25},
      {std::nullopt, nullptr, "Xft.dpi:\t144\n", k4K, 1.5},
      {std::nullopt, nullptr, "Xft.dpi:\t168\n", k4K, 1.75},
      {std::nullopt, nullptr, "Xft.dpi:\t192\n", k4K, 2},
      {std::nullopt, nullptr, "Xft.dpi:\t240\n", k4K, 2.5},
      {std::nullopt, nullptr, "Xft.dpi:\t288\n", k4K, 3},
      {std::nullopt, nullptr, "Xft.dpi: 192.0", k4K, 2},
      {std::nullopt, nullptr, "Xcursor.size:\t48\nXft.antialias:\t1\nXft.dpi:\t192\nXft.hinting:\t1\n", k4K, 2},
      // A desktop below 96 dpi draws at 1; an absurd one at the largest scale, which the
      // screen then lowers.
      {std::nullopt, nullptr, "Xft.dpi: 72\n", k4K, 1},
      {std::nullopt, nullptr, "Xft.dpi: 99999999999999999999\n", {80000, 80000}, 8},
      // Bad values are passed over for the next source.
      {std::nullopt, "abc", "Xft.dpi:\t192\n", k4K, 2},
      {std::nullopt, "0", "", k4K, 1},
      {std::nullopt, "-2", "", k4K, 1},
      {std::nullopt, "1.5", "", k4K, 1},
      {std::nullopt, "", "Xft.dpi:\t288\n", k4K, 3},
      {std::nullopt, nullptr, "Xft.dpi: -5\n", k4K, 1},
      {std::nullopt, nullptr, "Xft.dpi: many\n", k4K, 1},
      {std::nullopt, nullptr, "Xft.dpix: 192\n", k4K, 1},
      // A chosen scale is lowered until the window fits the work area, but not below 1.
      {std::nullopt, "3", "", kFullHd, 1050.0 / 459},
      {std::nullopt, nullptr, "Xft.dpi:\t384\n", kFullHd, 1050.0 / 459},
      {std::nullopt, "2", "", {1366, 740}, 740.0 / 459},
      {std::nullopt, "2", "", {1536, 918}, 2},
      {std::nullopt, "2", "", {700, 400}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("option ") + (c.option ? std::to_string(*c.option) : "-") + ", GDK_SCALE " +
                 (c.gdkScale ? c.gdkScale : "-") + ", resources \"" + c.resources + "\", work area " +
                 std::to_string(c.workArea.X) + " x " + std::to_string(c.workArea.Y));
    EXPECT_DOUBLE_EQ(ScaleThatFits(ChooseScale(c.option, c.gdkScale, c.resources), kExtent, c.workArea), c.expected);
  }
}

// The fit of the 760 x 432 layout on the screens of a school: the smaller of the two ratios.
TEST(DeviceScale, FittingScaleIsTheSmallerRatioWithinTheBounds) {
  constexpr TPoint kLayout{760, 432};
  EXPECT_NEAR(FittingScale(kLayout, {1280, 800}), 1.684, 0.0005);
  EXPECT_DOUBLE_EQ(FittingScale(kLayout, {1920, 1080}), 2.5);
  EXPECT_NEAR(FittingScale(kLayout, {1366, 768}), 1.7778, 0.0001);
  EXPECT_DOUBLE_EQ(FittingScale(kLayout, {380, 10000}), 0.5);
  EXPECT_DOUBLE_EQ(FittingScale(kLayout, {100, 100}), 0.5);
  EXPECT_DOUBLE_EQ(FittingScale(kLayout, {100000, 100000}), 8);
}

TEST(DeviceScale, ZoomStepsAsABrowserZooms) {
  const double steps[] = {1, 1.25, 1.5, 1.75, 2, 2.5, 3, 4};
  double scale = 1;
  for (size_t i = 1; i < std::size(steps); ++i) EXPECT_EQ(scale = ZoomedIn(scale), steps[i]);
  EXPECT_EQ(ZoomedIn(4), 4);
  for (size_t i = std::size(steps) - 1; i-- > 0;) EXPECT_EQ(scale = ZoomedOut(scale), steps[i]);
  EXPECT_EQ(ZoomedOut(1), 1);
  // From a scale between the steps, to the next step either way.
  EXPECT_EQ(ZoomedIn(1.684), 1.75);
  EXPECT_EQ(ZoomedOut(1.684), 1.5);
  EXPECT_EQ(ZoomedOut(0.6), 0.6);
}

}  // namespace
