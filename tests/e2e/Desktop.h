#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Color.h"

// Runs a shell command and returns what it printed, without the last line break.
std::string Shell(const std::string& command);

// Waits until the condition holds, checking every few milliseconds; false on time-out.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout);

struct ProgramOptions {
  std::vector<std::string> arguments{};
  // Environment variables the program starts without.
  std::vector<std::string> unset{};
};

// The program under test in a process of its own: the one built here, or the command that
// WECHSELSCHALTER_UNDER_TEST names.
class ProgramProcess {
 public:
  explicit ProgramProcess(const std::string& path, const ProgramOptions& options = {});
  ~ProgramProcess();

  pid_t pid() const { return pid_; }
  // The exit code, or nothing if it is still running after the time-out.
  std::optional<int> WaitForExit(std::chrono::milliseconds timeout);
  std::string ErrorOutput() const;

 private:
  pid_t pid_ = -1;
  std::optional<int> exitCode_;
  std::string errorFile_;
};

// A picture of a rectangle of the screen.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<TColor> pixels;

  TColor at(int x, int y) const { return pixels[y * width + x]; }
  Picture crop(int x, int y, int w, int h) const;
  // Where the other picture stands within this one, if anywhere.
  bool contains(const Picture& part) const;
};

// The program's top-level window, found by its title, driven through xdotool and wmctrl.
class DesktopWindow {
 public:
  static std::optional<DesktopWindow> Find(const std::string& title, std::chrono::milliseconds timeout);

  const std::string& id() const { return id_; }
  std::string Title() const;
  bool Maximized() const;
  // The client area on the screen: origin and size.
  void ClientGeometry(int& x, int& y, int& width, int& height) const;
  // Whether the client area takes the size and then stands still for a moment: a window manager
  // may give a window its size first and move it after.
  bool SettlesAtSize(int width, int height, std::chrono::milliseconds timeout) const;
  // Where the window and the pointer are, for a failure's message: the client area, the
  // window's desktop and the one shown, the pointer's place.
  std::string Whereabouts() const;
  TColor Pixel(int x, int y) const;
  Picture Grab() const;

  // Client coordinates; every call waits past the double-click time unless told otherwise.
  void Click(int x, int y, int button = 1, bool pauseAfter = true) const;
  void DoubleClick(int x, int y) const;
  void Drag(int fromX, int fromY, int toX, int toY) const;
  void Key(const std::string& keys) const;
  void Wheel(int x, int y, int button, int times, bool shift = false) const;
  void Restore() const;
  void Maximize() const;
  void CloseByWindowManager() const;

 private:
  explicit DesktopWindow(std::string id) : id_(std::move(id)) {}
  // Makes the window the active one and waits until the keyboard's focus is in it.
  void takeKeyboard() const;
  std::string id_;
};
