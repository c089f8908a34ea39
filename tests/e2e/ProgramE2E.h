#pragma once

// The real program started in the X server, its window found and its first frame painted.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <thread>

#include "e2e/Desktop.h"
#include "support/CircuitProbes.h"

inline const std::string kTitle = "Simulation eines Wechselschalters";

// What the picture shows of the circuit, read from a few pixels of the client area.
struct SeenCircuit {
  bool leftUp, rightUp, lit;
  bool operator==(const SeenCircuit&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const SeenCircuit& c) {
  return out << "{left " << (c.leftUp ? "up" : "down") << ", right " << (c.rightUp ? "up" : "down") << ", lamp "
             << (c.lit ? "lit" : "dark") << "}";
}

constexpr SeenCircuit kStart{false, true, false};

class ProgramE2E : public ::testing::Test {
 protected:
  virtual ProgramOptions startOptions() const { return {}; }
  virtual std::string title() const { return kTitle; }

  void SetUp() override {
    program = std::make_unique<ProgramProcess>(WECHSELSCHALTER_PATH, startOptions());
    auto found = DesktopWindow::Find(title(), std::chrono::seconds(10));
    ASSERT_TRUE(found.has_value()) << "no window titled \"" << title() << "\"; " << program->ErrorOutput();
    window = std::make_unique<DesktopWindow>(*found);
    // The first frame is on the screen once the lamp's outline is.
    ASSERT_TRUE(WaitUntil([&] { return devicePixel(probe::kLampOutline) == clBlack; }, std::chrono::seconds(10)))
        << "nothing painted";
  }

  // The window's picture once it has stopped changing: maximized and completely painted.
  Picture steadyPicture() const {
    WaitUntil([&] { return window->Maximized(); }, std::chrono::seconds(3));
    Picture last = window->Grab();
    for (int i = 0; i < 50; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      Picture now = window->Grab();
      if (now.width == last.width && now.height == last.height && now.pixels == last.pixels) return now;
      last = std::move(now);
    }
    return last;
  }

  // The device pixel in the middle of a logical pixel at the window's scale.
  static TPoint middle(TPoint logical, double s) {
    return {static_cast<int>((logical.X + 0.5) * s), static_cast<int>((logical.Y + 0.5) * s)};
  }
  TColor devicePixel(TPoint logical) const {
    const TPoint at = middle(logical, scale);
    return window->Pixel(at.X, at.Y);
  }

  // At the window's scale, each probe in the middle of its logical pixel.
  SeenCircuit circuit() const {
    const Picture p = window->Grab();
    auto at = [&](TPoint probe) {
      const TPoint d = middle(probe, scale);
      return p.at(d.X, d.Y);
    };
    return {at(probe::kLeftLeverUp) != clSilver, at(probe::kRightLeverUp) != clSilver,
            at(probe::kLampFill) == clYellow};
  }

  // The picture changes at once after a click; a short wait allows for the X server.
  ::testing::AssertionResult shows(const SeenCircuit& expected) const {
    SeenCircuit seen{};
    if (WaitUntil([&] { return (seen = circuit()) == expected; }, std::chrono::seconds(2)))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "shows " << seen << ", expected " << expected;
  }

  std::unique_ptr<ProgramProcess> program;
  std::unique_ptr<DesktopWindow> window;
  double scale = 1;
};
