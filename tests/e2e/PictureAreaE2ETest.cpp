// The real window keeps pixels for the picture alone; the window system shows the window's colour
// around it. Every pixel of the window is the off-screen window's of that size after each resize,
// scroll and presentation.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "e2e/OffscreenReference.h"
#include "e2e/ProgramE2E.h"
#include "platform/base/Scaling.h"

using namespace std::chrono_literals;

namespace {

class PictureAreaE2E : public ProgramE2E, public ::testing::WithParamInterface<double> {
 protected:
  PictureAreaE2E() { scale = GetParam(); }
  ProgramOptions startOptions() const override { return {.arguments = {"--scale", std::to_string(GetParam())}}; }

  // Whether the window shows the off-screen window of its size, waiting for it to be painted; the
  // pixels that differ, when not.
  ::testing::AssertionResult showsTheOffscreenWindow(const std::string& when) const {
    Picture shown = window->Grab();
    const Picture reference = OffscreenWindowPicture(shown.width, shown.height, scale);
    if (reference.pixels.empty()) return ::testing::AssertionFailure() << when << ": no reference";
    if (WaitUntil([&] { return (shown = window->Grab()).pixels == reference.pixels; }, 3s))
      return ::testing::AssertionSuccess();
    if (shown.width != reference.width || shown.height != reference.height)
      return ::testing::AssertionFailure() << when << ": the window changed its size";
    long differing = 0;
    for (size_t i = 0; i < shown.pixels.size(); ++i) differing += shown.pixels[i] != reference.pixels[i];
    return ::testing::AssertionFailure() << when << ": " << differing << " of " << shown.pixels.size()
                                         << " pixels differ from the off-screen window of " << shown.width << " x "
                                         << shown.height;
  }
};

INSTANTIATE_TEST_SUITE_P(Scales, PictureAreaE2E, ::testing::Values(1.0, 1.5));

// Restored, resized larger and smaller than the picture, scrolled; wine does not follow a size
// that the window manager gives a window it holds maximized, so this runs on X11 alone.
TEST_P(PictureAreaE2E, EveryPixelIsThePicturesOrTheWindowsColourAfterEachResizeAndScroll) {
  const auto device = [&](int logical) { return DeviceEdge(logical, scale); };
  window->Restore();
  // Larger than the picture and smaller, from a larger size to a smaller one and back.
  const TPoint sizes[] = {{device(840), device(480)},
                          {device(500), device(300)},
                          {device(780), device(440)},
                          {device(640), device(470)},
                          {device(800), device(350)}};
  for (const TPoint size : sizes) {
    const std::string when = std::to_string(size.X) + " x " + std::to_string(size.Y);
    Shell("xdotool windowsize " + window->id() + " " + std::to_string(size.X) + " " + std::to_string(size.Y));
    ASSERT_TRUE(window->SettlesAtSize(size.X, size.Y, 5s)) << when << ": " << window->Whereabouts();
    EXPECT_TRUE(showsTheOffscreenWindow(when));
  }
  // Scrolled away and back at a size that shows the scroll bars.
  window->Wheel(100, 100, 5, 10);
  window->Wheel(100, 100, 4, 10);
  EXPECT_TRUE(showsTheOffscreenWindow("scrolled down and up again"));
}

// Maximized on the screen, presented and back.
TEST_P(PictureAreaE2E, EveryPixelIsThePicturesOrTheWindowsColourMaximizedAndAfterPresenting) {
  ASSERT_TRUE(WaitUntil([&] { return window->Maximized(); }, 3s));
  EXPECT_TRUE(showsTheOffscreenWindow("maximized"));
  window->Key("F11");
  window->Key("F11");
  ASSERT_TRUE(WaitUntil([&] { return window->Maximized(); }, 3s));
  EXPECT_TRUE(showsTheOffscreenWindow("maximized after presenting"));
}

}  // namespace
