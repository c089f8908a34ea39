// Starts a program in the X server again and again and measures, as a person sees it: the time
// from exec to the first picture (black on the lamp's outline point, not black inside the lamp), the resident memory
// and the shared libraries mapped then, and the time from a click on the left switch (through XTest, as the mouse does
// it) to the changed pixel of its lever. Needs a window manager that keeps _NET_CLIENT_LIST. Usage: picture_probe RUNS
// PROGRAM [ARGUMENTS...]; PICTURE_PROBE_SCALE tells the scale the program draws at, 1 unless set.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/CircuitProbes.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::vector<long> longs(Display* display, Window window, const char* property, Atom type) {
  Atom actual = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  std::vector<long> values;
  if (XGetWindowProperty(display, window, XInternAtom(display, property, False), 0, 4096, False, type, &actual, &format,
                         &count, &remaining, &data) == Success &&
      data != nullptr && format == 32)
    values.assign(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + count);
  if (data != nullptr) XFree(data);
  return values;
}

// The managed window whose _NET_WM_PID is the process's; none yet: 0.
Window windowOf(Display* display, pid_t pid) {
  for (long id : longs(display, DefaultRootWindow(display), "_NET_CLIENT_LIST", XA_WINDOW)) {
    const std::vector<long> owner = longs(display, static_cast<Window>(id), "_NET_WM_PID", XA_CARDINAL);
    if (!owner.empty() && owner[0] == pid) return static_cast<Window>(id);
  }
  return 0;
}

// The scale the program draws at.
double scale() {
  const char* set = std::getenv("PICTURE_PROBE_SCALE");
  return set != nullptr ? std::atof(set) : 1.0;
}

// A logical point of the window's client area, at the middle of its device pixels, on the screen.
TPoint onScreen(Display* display, Window window, TPoint logical) {
  const double s = scale();
  const TPoint at{static_cast<int>((logical.X + 0.5) * s), static_cast<int>((logical.Y + 0.5) * s)};
  TPoint screen;
  Window child = 0;
  XTranslateCoordinates(display, window, DefaultRootWindow(display), at.X, at.Y, &screen.X, &screen.Y, &child);
  return screen;
}

// The pixel at a point of the window's client area as the screen shows it.
unsigned long pixel(Display* display, Window window, TPoint at) {
  const TPoint screen = onScreen(display, window, at);
  XImage* image = XGetImage(display, DefaultRootWindow(display), screen.X, screen.Y, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) return ~0UL;
  const unsigned long value = XGetPixel(image, 0, 0) & 0xFFFFFF;
  XDestroyImage(image);
  return value;
}

template <class Condition>
bool waitFor(Condition condition) {
  const auto start = Clock::now();
  while (!condition()) {
    if (millisecondsSince(start) > 10000) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

long residentKilobytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}

std::size_t librariesMapped(pid_t pid) {
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  std::set<std::string> libraries;
  std::string line;
  while (std::getline(maps, line)) {
    const auto path = line.find('/');
    if (path != std::string::npos && line.find(".so", path) != std::string::npos) libraries.insert(line.substr(path));
  }
  return libraries.size();
}

struct Run {
  double firstPicture = 0, clickToPixel = 0;
  long resident = 0;
  std::size_t libraries = 0;
};

bool measure(Display* display, char** command, Run& run) {
  const auto start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    execv(command[0], command);
    _exit(127);
  }
  Window window = 0;
  // Black on the outline, and not black where the lamp is filled: a window not yet painted shows
  // the black screen behind it.
  const bool shown =
      waitFor([&] { return (window = windowOf(display, pid)) != 0; }) && waitFor([&] {
        return pixel(display, window, probe::kLampOutline) == 0 && pixel(display, window, probe::kLampFill) != 0;
      });
  run.firstPicture = millisecondsSince(start);
  run.resident = residentKilobytes(pid);
  run.libraries = librariesMapped(pid);
  bool clicked = false;
  if (shown) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const unsigned long before = pixel(display, window, probe::kLeftLeverUp);
    const TPoint target = onScreen(display, window, probe::kLeftSwitch);
    XTestFakeMotionEvent(display, -1, target.X, target.Y, CurrentTime);
    XSync(display, False);
    const auto click = Clock::now();
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
    clicked = waitFor([&] { return pixel(display, window, probe::kLeftLeverUp) != before; });
    run.clickToPixel = millisecondsSince(click);
  }
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  return shown && clicked;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: picture_probe RUNS PROGRAM [ARGUMENTS...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 1;
  // A window listed a moment ago may be gone when asked about: that is no reason to stop.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  const int runs = std::max(1, std::atoi(argv[1]));
  std::vector<double> first, click, resident, libraries;
  for (int i = 0; i < runs; ++i) {
    Run run;
    if (!measure(display, argv + 2, run)) {
      std::fprintf(stderr, "picture_probe: %s showed no picture or took no click\n", argv[2]);
      return 1;
    }
    first.push_back(run.firstPicture);
    click.push_back(run.clickToPixel);
    resident.push_back(static_cast<double>(run.resident));
    libraries.push_back(static_cast<double>(run.libraries));
  }
  // One line of medians for the script that sets them side by side.
  std::printf("%.1f %.2f %.0f %.0f\n", median(first), median(click), median(resident), median(libraries));
  XCloseDisplay(display);
  return 0;
}
