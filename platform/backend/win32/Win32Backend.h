#pragma once

// The real window system on Windows, through Win32 and GDI: each window draws into a DIB
// section that is its back buffer for the picture area, presenting copies what changed to the
// screen, and a brush of the window's colour fills the rest of the client area. Events
// come from a blocking GetMessageW loop, in logical pixels at the window's scale; the error box
// is MessageBoxW.
#include <windows.h>

#include "platform/backend/EventQueue.h"
#include "platform/backend/NativeBackend.h"

class Win32Backend : public Backend {
 public:
  Win32Backend();
  ~Win32Backend() override;

  std::unique_ptr<NativeWindow> createWindow(const WindowOptions& options) override;
  bool waitEvent(Event& event) override;
  bool pollEvent(Event& event) override;
  bool showError(const std::string& title, const std::string& message) override;
  // From the screen's DPI, as the window's is not known before it exists.
  ScaleRequest desktopScale() override;
  TPoint workArea() override;

  void post(const Event& event) { events_.push(event); }

 private:
  EventQueue events_;
};
