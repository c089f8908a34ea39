#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/backend/offscreen/OffscreenBackend.h"
#include "platform/controls/Application.h"

// An application on the off-screen back-end, for tests that need no display.
class OffscreenTest : public ::testing::Test {
 protected:
  OffscreenTest() : backend_(new OffscreenBackend), app_(std::unique_ptr<Backend>(backend_)) {}

  OffscreenBackend& backend() { return *backend_; }
  OffscreenWindow& window() { return *backend_->window(); }
  TApplication& app() { return app_; }

  // Shows the form and delivers what showing it caused, as the message loop would.
  void showAndSettle(TForm& form) {
    form.Show();
    form.FocusFirstControl();
    app_.ProcessMessages();
  }

  void post(const Event& event) { backend_->post(event); }
  void postAndSettle(const Event& event) {
    post(event);
    app_.ProcessMessages();
  }
  void click(int x, int y, TMouseButton button = mbLeft) {
    post({.type = Event::MouseDown, .x = x, .y = y, .button = button});
    postAndSettle({.type = Event::MouseUp, .x = x, .y = y, .button = button});
  }

  TColor pixel(int x, int y) { return window().screenPixel(x, y); }

  // Where a test may leave pictures for a person to look at: the folder that ctest names, or the
  // system's temporary folder for a test run by hand, never the folder it was started in.
  static std::string artifactPath(const std::string& name) {
    const char* folder = std::getenv("WECHSELSCHALTER_ARTIFACTS");
    return ((folder != nullptr ? std::filesystem::path(folder) : std::filesystem::temp_directory_path()) / name)
        .string();
  }

 private:
  OffscreenBackend* backend_;
  TApplication app_;
};
