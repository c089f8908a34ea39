// The real program at a larger scale and driven from the keyboard alone.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

#include "e2e/ProgramE2E.h"
#include "platform/controls/ControlFaces.h"
#include "window/TruthTable.h"

using namespace std::chrono_literals;

namespace {

// The picture as the export writes it at the scale, as a reference.
Picture exported(int scale) {
  const std::string path =
      std::filesystem::temp_directory_path() / ("wechselschalter-e2e-" + std::to_string(scale) + ".png");
  const std::string command =
      std::string(WECHSELSCHALTER_PATH) + " --export " + path + " --scale " + std::to_string(scale);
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

class ProgramAtScaleTwo : public ProgramE2E {
 protected:
  ProgramAtScaleTwo() { scale = 2; }
  ProgramOptions startOptions() const override { return {.arguments = {"--scale", "2"}}; }
};

TEST_F(ProgramAtScaleTwo, ShowsThePictureDoubledAndClicksHitAtDoubledPoints) {
  const Picture reference = exported(2);
  ASSERT_EQ(reference.width, 553 * 2);
  EXPECT_TRUE(WaitUntil(
      [&] { return window->Grab().crop(0, 0, reference.width, reference.height).pixels == reference.pixels; }, 3s));
  EXPECT_TRUE(shows(kStart));
  // The left box spans device pixels 200 to 319 across.
  window->Click(199, 660);
  EXPECT_TRUE(shows(kStart));
  window->Click(200, 660);
  EXPECT_TRUE(shows({true, true, true}));
  window->Click(319, 719);
  EXPECT_TRUE(shows(kStart));
  window->Click(320, 719);
  EXPECT_TRUE(shows(kStart));
}

TEST_F(ProgramE2E, CtrlPlusZoomsAndCtrlZeroComesBack) {
  const Picture start = steadyPicture();
  window->Key("ctrl+plus");
  const Picture doubled = exported(2);
  EXPECT_TRUE(
      WaitUntil([&] { return window->Grab().crop(0, 0, doubled.width, doubled.height).pixels == doubled.pixels; }, 3s))
      << "not doubled after Ctrl+Plus";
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
  for (const char* step : {"first", "second", "third"}) {
    window->Key("ctrl+plus");
    std::this_thread::sleep_for(500ms);
    window->ClientGeometry(x, y, w, h);
    EXPECT_TRUE(x >= 0 && y >= 0 && x + w <= screenWidth && y + h <= screenHeight)
        << "after the " << step << " Ctrl+Plus the client area " << w << " x " << h << " at (" << x << ", " << y
        << ") leaves the " << screenWidth << " x " << screenHeight << " screen";
  }
  EXPECT_GT(w, 536 * 2) << "the zoomed window is as large as the screen allows";
  window->Key("ctrl+0");
  EXPECT_TRUE(clientIs(536, 348)) << "back at scale 1: " << w << " x " << h;
}

// F11 presents: the whole screen at the largest scale at which all of the window's 760 x 432
// fits, centred; F11 again, or Escape, gives back the maximized window as it was.
TEST_F(ProgramE2E, F11PresentsOnTheWholeScreenAndComesBack) {
  const Picture start = steadyPicture();
  int screenWidth = 0, screenHeight = 0;
  std::istringstream(Shell("xdotool getdisplaygeometry")) >> screenWidth >> screenHeight;
  const int s = std::clamp(std::min(screenWidth / 760, screenHeight / 432), 1, 4);
  const TPoint margin{(screenWidth / s - 760) / 2, (screenHeight / s - 432) / 2};
  const TPoint outline = probe::kLampOutline;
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
    EXPECT_TRUE(
        WaitUntil([&] { return window->Pixel((outline.X + margin.X) * s, (outline.Y + margin.Y) * s) == clBlack; }, 3s))
        << "the picture centred at scale " << s;
    window->Key(leave);
    EXPECT_TRUE(WaitUntil([&] { return window->Grab().pixels == start.pixels; }, 3s)) << "not back after " << leave;
  }
}

// --lang en: the title and the texts in English, drawn as the window draws them off-screen.
class ProgramInEnglish : public ProgramE2E {
 protected:
  ProgramOptions startOptions() const override { return {.arguments = {"--lang", "en"}}; }
  std::string title() const override { return "Simulation of a two-way switch"; }
};

TEST_F(ProgramInEnglish, ShowsItsTitleAndTextsInEnglish) {
  EXPECT_EQ(window->Title(), "Simulation of a two-way switch");
  const std::string reference = std::filesystem::temp_directory_path() / "wechselschalter-e2e-english.png";
  ASSERT_EQ(
      std::system(("ASAN_OPTIONS=detect_leaks=0 " DESKTOP_WINDOW_PNG_PATH " " + reference + " 1024 720 en").c_str()),
      0);
  cairo_surface_t* surface = cairo_image_surface_create_from_png(reference.c_str());
  const auto referencePixel = [&](int x, int y) {
    const auto xrgb = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                                             y * cairo_image_surface_get_stride(surface))[x];
    return RGB((xrgb >> 16) & 0xFF, (xrgb >> 8) & 0xFF, xrgb & 0xFF);
  };
  const Picture shown = steadyPicture();
  int differing = 0;
  // The instruction line, the credit and the button.
  for (const TRect r : {TRect{64, 408, 506, 432}, TRect{624, 416, 760, 429}, TRect{624, 144, 699, 169}})
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) differing += shown.at(x, y) != referencePixel(x, y);
  cairo_surface_destroy(surface);
  std::filesystem::remove(reference);
  EXPECT_EQ(differing, 0);
}

class ProgramWithTruthTable : public ProgramE2E {
 protected:
  ProgramOptions startOptions() const override { return {.arguments = {"--truth-table"}}; }
  // Whether the row of a position pair is on white: a point inside its first cell.
  bool rowOnWhite(int left, int right) const {
    const TRect cell = truth_table::Cell(truth_table::RowOf(left, right), 0);
    return window->Pixel(760 - truth_table::Width + cell.Left + 1, 200 + cell.Top + 1) == clWhite;
  }
};

TEST_F(ProgramWithTruthTable, ShowsTheRowOfThePositionsAndTHidesIt) {
  EXPECT_TRUE(WaitUntil([&] { return rowOnWhite(0, 1); }, 3s)) << "the starting row";
  window->Click(probe::kLeftSwitch.X, probe::kLeftSwitch.Y);
  EXPECT_TRUE(WaitUntil([&] { return rowOnWhite(1, 1) && !rowOnWhite(0, 1); }, 2s)) << "after a click";
  window->Key("t");
  EXPECT_TRUE(WaitUntil([&] { return window->Pixel(760 - truth_table::Width, 200) == clBtnFace; }, 2s)) << "hidden";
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
