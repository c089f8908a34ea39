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
    std::optional<int> option;
    const char* gdkScale;
    std::string resources;
    TPoint workArea;
    int expected;
  };
  const Case cases[] = {
      {std::nullopt, nullptr, "", k4K, 1},
      // The option wins and is obeyed even where the window does not fit.
      {3, "2", "Xft.dpi:\t96\n", k4K, 3},
      {4, nullptr, "", kFullHd, 4},
      // GDK_SCALE before Xft.dpi; never both multiplied.
      {std::nullopt, "2", "Xft.dpi:\t192\n", k4K, 2},
      {std::nullopt, "1", "Xft.dpi:\t288\n", k4K, 1},
      {std::nullopt, "9", "", {8000, 8000}, 4},
      // Xft.dpi / 96, halves rounded down.
      {std::nullopt, nullptr, "Xft.dpi:\t96\n", k4K, 1},
      {std::nullopt, nullptr, "Xft.dpi:\t120\n", k4K, 1},
      {std::nullopt, nullptr, "Xft.dpi:\t144\n", k4K, 1},
      {std::nullopt, nullptr, "Xft.dpi:\t168\n", k4K, 2},
      {std::nullopt, nullptr, "Xft.dpi:\t192\n", k4K, 2},
      {std::nullopt, nullptr, "Xft.dpi:\t240\n", k4K, 2},
      {std::nullopt, nullptr, "Xft.dpi:\t288\n", k4K, 3},
      {std::nullopt, nullptr, "Xft.dpi: 192.0", k4K, 2},
      {std::nullopt, nullptr, "Xcursor.size:\t48\nXft.antialias:\t1\nXft.dpi:\t192\nXft.hinting:\t1\n", k4K, 2},
      // Bad values are passed over for the next source.
      {std::nullopt, "abc", "Xft.dpi:\t192\n", k4K, 2},
      {std::nullopt, "0", "", k4K, 1},
      {std::nullopt, "-2", "", k4K, 1},
      {std::nullopt, "1.5", "", k4K, 1},
      {std::nullopt, "", "Xft.dpi:\t288\n", k4K, 3},
      {std::nullopt, nullptr, "Xft.dpi: -5\n", k4K, 1},
      {std::nullopt, nullptr, "Xft.dpi: many\n", k4K, 1},
      {std::nullopt, nullptr, "Xft.dpix: 192\n", k4K, 1},
      // A chosen scale is lowered until the window fits the work area.
      {std::nullopt, "3", "", kFullHd, 2},
      {std::nullopt, nullptr, "Xft.dpi:\t384\n", kFullHd, 2},
      {std::nullopt, "2", "", {1366, 740}, 1},
      {std::nullopt, "2", "", {1536, 918}, 2},
      {std::nullopt, "2", "", {1535, 918}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("option ") + (c.option ? std::to_string(*c.option) : "-") + ", GDK_SCALE " +
                 (c.gdkScale ? c.gdkScale : "-") + ", resources \"" + c.resources + "\", work area " +
                 std::to_string(c.workArea.X) + " x " + std::to_string(c.workArea.Y));
    EXPECT_EQ(ScaleThatFits(ChooseScale(c.option, c.gdkScale, c.resources), kExtent, c.workArea), c.expected);
  }
}

}  // namespace
