// The real program at a larger scale and driven from the keyboard alone.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

#include "e2e/ProgramE2E.h"
#include "platform/base/Scaling.h"
#include "platform/controls/ControlFaces.h"
#include "platform/controls/Form.h"
#include "window/TruthTable.h"

using namespace std::chrono_literals;

namespace {

// A file of this run's own in the temporary folder: the tests of the Linux and of the Windows
// program run side by side.
std::string TemporaryFile(const std::string& name) {
  return std::filesystem::temp_directory_path() / ("wechselschalter-e2e-" + std::to_string(getpid()) + "-" + name);
}

// The picture as the export writes it at the scale, as a reference.
Picture exported(double scale) {
  const std::string path = TemporaryFile(std::to_string(scale) + ".png");
  // The Linux program, whichever is under test; a sanitizer's leak report is no failure here.
  const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 ") + WECHSELSCHALTER_PATH + " --export " + path +
                              " --scale " + std::to_string(scale);
  EXPECT_EQ(std::system(command.c_str()), 0);
  cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
  Picture picture{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface), {}};
  const unsigned char* data = cairo_image_surface_get_data(surface);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      const auto xrgb = reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(surface))[x];
      picture.pixels.push_back(RGB((xrgb >> 16) & 0xFF, (xrgb >> 8) & 0xFF, xrgb & 0xFF));
    }
  cairo_surface_destroy(surface);
  std::filesystem::remove(path);
  return picture;
}

// The window at a scale between whole numbers: the picture as the export draws it, and a press
// on the device pixels of a box's first or last logical pixel hits it, one further out does not.
class ProgramAtScale : public ProgramE2E, public ::testing::WithParamInterface<double> {
 protected:
  ProgramAtScale() { scale = GetParam(); }
  ProgramOptions startOptions() const override { return {.arguments = {"--scale", std::to_string(GetParam())}}; }
};

TEST_P(ProgramAtScale, ShowsThePictureAsExportedAndClicksHitAtTheBoxEdges) {
  const Picture reference = exported(scale);
  ASSERT_EQ(reference.width, DeviceEdge(553, scale));
  EXPECT_TRUE(WaitUntil(
      [&] { return window->Grab().crop(0, 0, reference.width, reference.height).pixels == reference.pixels; }, 3s));
  EXPECT_TRUE(shows(kStart));
  const int y = middle(probe::kLeftSwitch, scale).Y;
  for (const int outside : {DeviceEdge(100, scale) - 1, DeviceEdge(160, scale)}) window->Click(outside, y);
  EXPECT_TRUE(shows(kStart));
  for (const int inside : {DeviceEdge(100, scale), DeviceEdge(160, scale) - 1}) {
    window->Click(inside, y);
    EXPECT_TRUE(shows({true, true, true})) << "device column " << inside;
    window->Click(inside, DeviceEdge(360, scale) - 1);
    EXPECT_TRUE(shows(kStart)) << "device column " << inside << ", the box's last row";
  }
  window->Click(DeviceEdge(100, scale), DeviceEdge(360, scale));
  EXPECT_TRUE(shows(kStart));
}

// At 1.5 the switches lie on the 1280 x 800 screen; at 2.5 they lie below it (the off-screen tests
// take the edges at 2.5).
INSTANTIATE_TEST_SUITE_P(BetweenWholeNumbers, ProgramAtScale, ::testing::Values(1.5));

// A desktop at 144 dpi, as Windows' 150 %: Xft.dpi among the X resources gives the scale 1.5.
class ProgramAtDesktopDpi : public ProgramE2E {
 protected:
  ProgramAtDesktopDpi() { scale = 1.5; }
  void SetUp() override {
    Shell("xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER 'Xft.dpi:\t144\n'");
    ProgramE2E::SetUp();
  }
  void TearDown() override { Shell("xprop -root -remove RESOURCE_MANAGER"); }
};

TEST_F(ProgramAtDesktopDpi, DrawsAtOneAndAHalf) {
  const Picture reference = exported(1.5);
  EXPECT_TRUE(WaitUntil(
      [&] { return window->Grab().crop(0, 0, reference.width, reference.height).pixels == reference.pixels; }, 3s));
  EXPECT_TRUE(WaitUntil([&] { return window->Maximized(); }, 3s));
}

TEST_F(ProgramE2E, CtrlPlusZoomsAndCtrlZeroComesBack) {
  const Picture start = steadyPicture();
  window->Key("ctrl+plus");
  const Picture larger = exported(1.25);
  EXPECT_TRUE(
      WaitUntil([&] { return window->Grab().crop(0, 0, larger.width, larger.height).pixels == larger.pixels; }, 3s))
      << "not at 1.25 after Ctrl+Plus";
  EXPECT_TRUE(window->Maximized());
  window->Key("ctrl+0");
  EXPECT_TRUE(WaitUntil([&] { return window->Grab().pixels == start.pixels; }, 3s)) << "not back after Ctrl+0";
}

// Zooming a restored window asks for a size the screen may not have: it stays within the work
// area, and the way back down gives it the size it had.
TEST_F(ProgramE2E, ZoomingARestoredWindowKeepsItOnTheScreen) {
  int x = 0, y = 0, w = 0, h = 0;
  const auto clientIs = [&](int width, int height) {
    return WaitUntil(
        [&] {
          window->ClientGeometry(x, y, w, h);
          return w == width && h == height;
        },
        3s);
  };
  window->Restore();
  ASSERT_TRUE(clientIs(536, 348)) << "restored client area " << w << " x " << h;
  int screenWidth = 0, screenHeight = 0;
  std::istringstream(Shell("xdotool getdisplaygeometry")) >> screenWidth >> screenHeight;
  ASSERT_GT(screenWidth, 0);
  for (const char* step : {"1.25", "1.5", "1.75", "2", "2.5", "3"}) {
    window->Key("ctrl+plus");
    std::this_thread::sleep_for(500ms);
    window->ClientGeometry(x, y, w, h);
    EXPECT_TRUE(x >= 0 && y >= 0 && x + w <= screenWidth && y + h <= screenHeight)
        << "after Ctrl+Plus to " << step << " the client area " << w << " x " << h << " at (" << x << ", " << y
        << ") leaves the " << screenWidth << " x " << screenHeight << " screen";
  }
  EXPECT_GT(w, 536 * 2) << "the zoomed window is as large as the screen allows";
  window->Key("ctrl+0");
  EXPECT_TRUE(clientIs(536, 348)) << "back at scale 1: " << w << " x " << h;
}

// F11 presents: the whole screen at the largest scale at which all of the window's 760 x 432
// fits into the screen less 5 % on each side, centred; on the 1280 x 800 of a projector that is
// 1.516. F11 again, or Escape, gives back the maximized window as it was.
TEST_F(ProgramE2E, F11PresentsOnTheWholeScreenAndComesBack) {
  const Picture start = steadyPicture();
  int screenWidth = 0, screenHeight = 0;
  std::istringstream(Shell("xdotool getdisplaygeometry")) >> screenWidth >> screenHeight;
  const auto safe = [](int edge) { return edge - 2 * static_cast<int>(edge * TForm::kPresentingMargin); };
  const double s = std::min(safe(screenWidth) / 760.0, safe(screenHeight) / 432.0);
  const TPoint margin{(LogicalExtent(screenWidth, s) - 760) / 2, (LogicalExtent(screenHeight, s) - 432) / 2};
  const TPoint outline = middle({probe::kLampOutline.X + margin.X, probe::kLampOutline.Y + margin.Y}, s);
  // The focus ring's left edge, 3 logical pixels left of the switch box it surrounds.
  const auto ringLeft = [&](int y) {
    const Picture p = window->Grab();
    for (int x = 0; x < p.width; ++x)
      if (p.at(x, y) == clFocusRing) return x;
    return -1;
  };
  const int ringRow = middle({0, 300 + margin.Y}, s).Y;
  for (const char* leave : {"F11", "Escape"}) {
    window->Key("F11");
    int x = -1, y = -1, w = 0, h = 0;
    EXPECT_TRUE(WaitUntil(
        [&] {
          window->ClientGeometry(x, y, w, h);
          return x == 0 && y == 0 && w == screenWidth && h == screenHeight;
        },
        3s))
        << "covers " << w << " x " << h << " at (" << x << ", " << y << ")";
    EXPECT_TRUE(WaitUntil([&] { return window->Pixel(outline.X, outline.Y) == clBlack; }, 3s))
        << "the picture centred at scale " << s;
    // Tab to each switch: the boxes stand 300 logical pixels apart on the screen.
    window->Key("Tab");
    int left = -1, right = -1;
    EXPECT_TRUE(WaitUntil([&] { return (left = ringLeft(ringRow)) >= 0; }, 2s));
    window->Key("Tab");
    EXPECT_TRUE(WaitUntil([&] { return (right = ringLeft(ringRow)) > left + 100; }, 2s));
    EXPECT_NEAR(right - left, 300 * s, 1) << "at scale " << s;
    window->Key("Tab");
    window->Key(leave);
    EXPECT_TRUE(WaitUntil([&] { return window->Grab().pixels == start.pixels; }, 3s)) << "not back after " << leave;
  }
}

// The window manager may end full screen itself (here by wmctrl, as a panel's menu would): the
// picture comes back as it was, and the next F11 presents again.
TEST_F(ProgramE2E, WindowManagerEndingFullScreenEndsPresentingAndF11PresentsAgain) {
  const Picture start = steadyPicture();
  int screenWidth = 0, screenHeight = 0;
  std::istringstream(Shell("xdotool getdisplaygeometry")) >> screenWidth >> screenHeight;
  const auto coversScreen = [&] {
    int x = -1, y = -1, w = 0, h = 0;
    window->ClientGeometry(x, y, w, h);
    return x == 0 && y == 0 && w == screenWidth && h == screenHeight;
  };
  window->Key("F11");
  ASSERT_TRUE(WaitUntil(coversScreen, 3s));
  Shell("wmctrl -r 'Simulation eines Wechselschalters' -b remove,fullscreen");
  EXPECT_TRUE(WaitUntil([&] { return window->Grab().pixels == start.pixels; }, 3s)) << "not back as it was";
  window->Key("F11");
  EXPECT_TRUE(WaitUntil(coversScreen, 3s)) << "F11 does not present again";
  window->Key("F11");
  EXPECT_TRUE(WaitUntil([&] { return window->Grab().pixels == start.pixels; }, 3s));
}

// The window's letters at the scales of desktops and pages, in either language, are the
// off-screen window's pixel for pixel: the title and every text of the window, on X11 and, under
// wine, on Windows. (The page's are held to the same reference in the browser's tests.) Scale 2
// needs a screen larger than the other tests': they run in an X server of their own.
struct LettersCase {
  const char* language;
  double scale;
};

class ProgramLetters : public ProgramE2E, public ::testing::WithParamInterface<LettersCase> {
 protected:
  ProgramLetters() { scale = GetParam().scale; }
  bool english() const { return std::string(GetParam().language) == "en"; }
  ProgramOptions startOptions() const override {
    return {.arguments = {"--lang", GetParam().language, "--scale", std::to_string(GetParam().scale)}};
  }
  std::string title() const override { return english() ? "Simulation of a two-way switch" : kTitle; }
};

TEST_P(ProgramLetters, AreTheOffscreenWindowsPixelForPixel) {
  const Picture shown = steadyPicture();
  const std::string reference = TemporaryFile("letters.png");
  ASSERT_EQ(std::system(("ASAN_OPTIONS=detect_leaks=0 " DESKTOP_WINDOW_PNG_PATH " " + reference + " " +
                         std::to_string(shown.width) + " " + std::to_string(shown.height) + " " + GetParam().language +
                         " --scale " + std::to_string(scale))
                            .c_str()),
            0);
  cairo_surface_t* surface = cairo_image_surface_create_from_png(reference.c_str());
  const auto referencePixel = [&](int x, int y) {
    const auto xrgb = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                                             y * cairo_image_surface_get_stride(surface))[x];
    return RGB((xrgb >> 16) & 0xFF, (xrgb >> 8) & 0xFF, xrgb & 0xFF);
  };
  const struct {
    const char* name;
    TRect logical;
  } texts[] = {{"instruction", {64, 408, 506, 432}},
               {"credit", {624, 416, 760, 429}},
               {"button", {624, 144, 699, 169}},
               {"lesson", {560, 8, 760, 134}}};
  for (const auto& text : texts) {
    const TRect r{DeviceEdge(text.logical.Left, scale), DeviceEdge(text.logical.Top, scale),
                  DeviceEdge(text.logical.Right, scale), DeviceEdge(text.logical.Bottom, scale)};
    ASSERT_LE(r.Right, shown.width);
    ASSERT_LE(r.Bottom, shown.height);
    int differing = 0, inked = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) {
        differing += shown.at(x, y) != referencePixel(x, y);
        inked += shown.at(x, y) != clSilver;
      }
    EXPECT_EQ(differing, 0) << text.name;
    EXPECT_GT(inked, 20) << text.name;
  }
  cairo_surface_destroy(surface);
  std::filesystem::remove(reference);
  EXPECT_EQ(window->Title(), title());
}

INSTANTIATE_TEST_SUITE_P(Scales, ProgramLetters,
                         ::testing::Values(LettersCase{"de", 1}, LettersCase{"en", 1}, LettersCase{"de", 1.5},
                                           LettersCase{"en", 1.5}, LettersCase{"de", 2}, LettersCase{"en", 2}),
                         [](const auto& info) {
                           return std::string(info.param.language) + "_" +
                                  std::to_string(static_cast<int>(info.param.scale * 100));
                         });

class ProgramWithTruthTable : public ProgramE2E {
 protected:
  ProgramOptions startOptions() const override { return {.arguments = {"--truth-table"}}; }
  // Whether the row of a position pair is on white: a point inside its first cell, right of the
  // table's left line, which is the first black on the table's top line beside the picture.
  bool rowOnWhite(int left, int right) const {
    const int table = tableLeft();
    return table >= 0 &&
           window->Pixel(table + 2, 200 + truth_table::RowOf(left, right) * truth_table::RowHeight + 2) == clWhite;
  }
  int tableLeft() const {
    for (int x = 560; x < 760; ++x)
      if (window->Pixel(x, 200) == clBlack) return x;
    return -1;
  }
};

TEST_F(ProgramWithTruthTable, ShowsTheRowOfThePositionsAndTHidesIt) {
  EXPECT_TRUE(WaitUntil([&] { return rowOnWhite(0, 1); }, 3s)) << "the starting row";
  window->Click(probe::kLeftSwitch.X, probe::kLeftSwitch.Y);
  EXPECT_TRUE(WaitUntil([&] { return rowOnWhite(1, 1) && !rowOnWhite(0, 1); }, 2s)) << "after a click";
  window->Key("t");
  EXPECT_TRUE(WaitUntil([&] { return tableLeft() < 0; }, 2s)) << "hidden";
  window->Key("t");
  EXPECT_TRUE(WaitUntil([&] { return rowOnWhite(1, 1); }, 2s)) << "shown again";
}

TEST_F(ProgramE2E, TabSpaceAndLettersFlipTheSwitchesAndTheFocusLeavesNoTrace) {
  const Picture start = steadyPicture();
  window->Key("Tab");
  EXPECT_TRUE(WaitUntil([&] { return window->Pixel(97, 305) == clFocusRing; }, 2s)) << "no focus ring";
  window->Key("Tab");
  window->Key("Tab");
  EXPECT_TRUE(WaitUntil([&] { return window->Grab().pixels == start.pixels; }, 2s)) << "a trace of the focus";

  window->Key("Tab");
  window->Key("space");
  EXPECT_TRUE(shows({true, true, true}));
  window->Key("Tab");
  window->Key("Return");
  EXPECT_TRUE(shows({true, false, false}));
  window->Key("l");
  EXPECT_TRUE(shows({false, false, true}));
  window->Key("r");
  EXPECT_TRUE(shows(kStart));
  window->Key("Left");
  EXPECT_TRUE(shows({true, true, true}));
  window->Key("Right");
  EXPECT_TRUE(shows({true, false, false}));
  window->Key("Escape");
  EXPECT_FALSE(program->WaitForExit(300ms).has_value());
}

}  // namespace
