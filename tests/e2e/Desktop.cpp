/*
 * Starts a program in a process of its own and drives its window from outside, through
 * command-line tools for input and window state and through Xlib for pictures. A test usually
 * starts a ProgramProcess, finds its window by title, sends clicks or keys, then polls with
 * WaitUntil until the screen shows the result. A DesktopWindow holds just the window's id, so
 * title, geometry and pixels are asked anew at each call. Input takes client coordinates, while
 * pictures are cut from the screen at the client area's current place.
 */
#include "e2e/Desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

using namespace std::chrono_literals;

// Only standard output is returned, and the command's exit status is dropped. A command that could
// not be run therefore looks like one that printed nothing.
std::string Shell(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  pclose(pipe);
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < end) {
    if (condition()) return true;
    std::this_thread::sleep_for(25ms);
  }
  // One last check after the deadline: a condition that came true during the final sleep still
  // counts, and a timeout of zero still checks once.
  return condition();
}

ProgramProcess::ProgramProcess(const std::string& builtPath, const ProgramOptions& options) {
  // Another build of the program, the Windows one under wine say, when the environment names it.
  const char* other = std::getenv("WECHSELSCHALTER_UNDER_TEST");
  const std::string path = other != nullptr ? other : builtPath;
  // Process id and clock reading together keep the files of several programs started by one test
  // apart.
  errorFile_ = "/tmp/wechselschalter-e2e-" + std::to_string(getpid()) + "-" +
               std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) + ".err";
  pid_ = fork();
  if (pid_ == 0) {
    const int err = open(errorFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (err >= 0) dup2(err, STDERR_FILENO);
    // This runs in the child after the fork, so the test's own environment keeps the variables.
    for (const std::string& name : options.unset) unsetenv(name.c_str());
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& a : options.arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(path.c_str(), argv.data());
    // Reached only when execv fails. _exit leaves out the exit handlers and buffered output copied
    // from the test process; the parent sees exit code 127.
    _exit(127);
  }
}

ProgramProcess::~ProgramProcess() {
  // A known exit code means the child is already reaped and its number may belong to another
  // process. The test for a positive pid matters as well: after a failed fork it is -1, which kill
  // takes as every process it may signal.
  if (!exitCode_ && pid_ > 0) {
    kill(pid_, SIGKILL);
    // Reaps the killed child, which would otherwise stay behind as a zombie.
    waitpid(pid_, nullptr, 0);
  }
  std::remove(errorFile_.c_str());
}

std::optional<int> ProgramProcess::WaitForExit(std::chrono::milliseconds timeout) {
  // A child can be reaped only once, so later calls answer from the stored code.
  if (exitCode_) return exitCode_;
  WaitUntil(
      [this] {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
        // A death by signal is reported as the shell does: SIGKILL, number 9, gives 137.
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return true;
      },
      timeout);
  return exitCode_;
}

std::string ProgramProcess::ErrorOutput() const {
  std::ifstream in(errorFile_);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

Picture Picture::crop(int x, int y, int w, int h) const {
  Picture part{w, h, {}};
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col) {
      // Places past the right or lower edge become -1, so the part keeps its full size: two
      // columns cut at x = 3 from a picture 4 wide give column 3, then -1.
      const bool inside = x + col < width && y + row < height;
      part.pixels.push_back(inside ? at(x + col, y + row) : -1);
    }
  return part;
}

// Tries each position where the part fits whole, leaving it at the first differing pixel. An empty
// part, as a refused grab gives, matches at once.
bool Picture::contains(const Picture& part) const {
  for (int y = 0; y + part.height <= height; ++y)
    for (int x = 0; x + part.width <= width; ++x) {
      bool same = true;
      for (int row = 0; row < part.height && same; ++row)
        for (int col = 0; col < part.width && same; ++col) same = at(x + col, y + row) == part.at(col, row);
      if (same) return true;
    }
  return false;
}

std::optional<DesktopWindow> DesktopWindow::Find(const std::string& title, std::chrono::milliseconds timeout) {
  std::string id;
  WaitUntil(
      [&] {
        // The title stands inside a regular expression, anchored so that a longer title does not
        // match; of several windows the first listed is taken.
        id = Shell("xdotool search --onlyvisible --name '^" + title + "$' 2>/dev/null | head -n 1");
        return !id.empty();
      },
      timeout);
  if (id.empty()) return std::nullopt;
  return DesktopWindow(id);
}

std::string DesktopWindow::Title() const { return Shell("xdotool getwindowname " + id_); }

bool DesktopWindow::Maximized() const {
  const std::string state = Shell("xprop -id " + id_ + " _NET_WM_STATE");
  // Both directions must be set; a window maximized only in height does not count.
  return state.find("_NET_WM_STATE_MAXIMIZED_VERT") != std::string::npos &&
         state.find("_NET_WM_STATE_MAXIMIZED_HORZ") != std::string::npos;
}

// Values whose lines are missing stay as they were, so callers set them to 0 first; a vanished
// window then has size 0 x 0.
void DesktopWindow::ClientGeometry(int& x, int& y, int& width, int& height) const {
  // xwininfo's absolute corner is the client area's; the window manager's frame is not counted.
  std::istringstream info(Shell("xwininfo -id " + id_));
  std::string line;
  while (std::getline(info, line)) {
    auto value = [&line] { return std::atoi(line.substr(line.find(':') + 1).c_str()); };
    if (line.find("Absolute upper-left X") != std::string::npos) x = value();
    if (line.find("Absolute upper-left Y") != std::string::npos) y = value();
    if (line.find("  Width:") != std::string::npos) width = value();
    if (line.find("  Height:") != std::string::npos) height = value();
  }
}

namespace {

// The grab's errors are its caller's to retry, not the end of the test process.
int ignoreError(Display*, XErrorEvent*) { return 0; }

// A rectangle of the screen, read straight from the X server. A window that is moving or
// changing size may report a rectangle that reaches off the screen for a moment, which the server
// refuses: the picture is then empty, and a caller waiting for a picture tries again.
Picture grabScreen(int x, int y, int w, int h) {
  Picture picture{w, h, {}};
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) throw std::runtime_error("cannot open the X display");
  const auto previous = XSetErrorHandler(ignoreError);
  XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, w, h, AllPlanes, ZPixmap);
  // Lets outstanding errors arrive while ignoreError is still in place, before the previous
  // handler returns.
  XSync(display, False);
  XSetErrorHandler(previous);
  if (image != nullptr) {
    picture.pixels.reserve(static_cast<size_t>(w) * h);
    for (int row = 0; row < h; ++row)
      for (int col = 0; col < w; ++col) {
        const unsigned long p = XGetPixel(image, col, row);
        picture.pixels.push_back(RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
      }
    XDestroyImage(image);
  } else {
    // Clears width and height too, so that they agree with the empty pixel list.
    picture = {};
  }
  XCloseDisplay(display);
  return picture;
}

}  // namespace

Picture DesktopWindow::Grab() const {
  int x = 0, y = 0, w = 0, h = 0;
  ClientGeometry(x, y, w, h);
  return grabScreen(x, y, w, h);
}

bool DesktopWindow::SettlesAtSize(int width, int height, std::chrono::milliseconds timeout) const {
  int lastX = -1, lastY = -1, steadyReads = 0;
  return WaitUntil(
      [&] {
        int x = 0, y = 0, w = 0, h = 0;
        ClientGeometry(x, y, w, h);
        const bool same = w == width && h == height && x == lastX && y == lastY;
        // A read is steady if the size fits and the place equals the last one. A window resting at
        // 40, 60 needs four reads: one to record the place, three to count.
        steadyReads = same ? steadyReads + 1 : 0;
        lastX = x, lastY = y;
        if (steadyReads < 3) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return steadyReads >= 3;
      },
      timeout);
}

std::string DesktopWindow::Whereabouts() const {
  int x = 0, y = 0, w = 0, h = 0;
  ClientGeometry(x, y, w, h);
  return "client area " + std::to_string(w) + " x " + std::to_string(h) + " at " + std::to_string(x) + ", " +
         std::to_string(y) + "; " + Shell("xprop -id " + id_ + " _NET_WM_DESKTOP") + "; " +
         Shell("xprop -root _NET_CURRENT_DESKTOP") + "; pointer " + Shell("xdotool getmouselocation");
}

TColor DesktopWindow::Pixel(int x, int y) const {
  int left = 0, top = 0, w = 0, h = 0;
  ClientGeometry(left, top, w, h);
  if (x < 0 || y < 0 || x >= w || y >= h) return -1;
  const Picture one = grabScreen(left + x, top + y, 1, 1);
  // A refused grab gives -1, like a point outside the client area, so a caller waiting for a
  // colour simply tries again.
  return one.pixels.empty() ? -1 : one.at(0, 0);
}

namespace {

std::string at(const std::string& id, int x, int y) {
  return "mousemove --window " + id + " " + std::to_string(x) + " " + std::to_string(y);
}

// Separate clicks must lie further apart than the double-click time.
void pauseForDoubleClickTime() { std::this_thread::sleep_for(600ms); }

}  // namespace

void DesktopWindow::Click(int x, int y, int button, bool pauseAfter) const {
  Shell("xdotool " + at(id_, x, y) + " click " + std::to_string(button));
  if (pauseAfter) pauseForDoubleClickTime();
}

void DesktopWindow::DoubleClick(int x, int y) const {
  Shell("xdotool " + at(id_, x, y) + " click --repeat 2 --delay 100 1");
  pauseForDoubleClickTime();
}

void DesktopWindow::Drag(int fromX, int fromY, int toX, int toY) const {
  // The short sleeps let the program handle press, movement and release as separate events.
  Shell("xdotool " + at(id_, fromX, fromY) + " mousedown 1 sleep 0.1 " + at(id_, toX, toY) + " sleep 0.1 mouseup 1");
  pauseForDoubleClickTime();
}

void DesktopWindow::takeKeyboard() const {
  Shell("xdotool windowactivate --sync " + id_);
  // The window manager names the window active at once, but a program that sets the focus
  // itself when asked to take it, as wine does, gets it only some time later: keys sent before
  // would go to the window that had it.
  WaitUntil([&] { return Shell("xdotool getwindowfocus -f") == id_; }, 5s);
}

void DesktopWindow::Key(const std::string& keys) const {
  takeKeyboard();
  // The keys name no window and go to whichever has the focus, hence takeKeyboard first.
  Shell("xdotool key " + keys);
}

void DesktopWindow::Wheel(int x, int y, int button, int times, bool shift) const {
  takeKeyboard();
  const std::string clicks = " click --repeat " + std::to_string(times) + " --delay 30 " + std::to_string(button);
  // One command presses and releases shift around the clicks, so it does not stay down for later
  // input.
  Shell("xdotool " + at(id_, x, y) + (shift ? " keydown shift" + clicks + " keyup shift" : clicks));
}

// This only asks the window manager; the new size may come after the call returns.
void DesktopWindow::Restore() const { Shell("wmctrl -i -r " + id_ + " -b remove,maximized_vert,maximized_horz"); }

void DesktopWindow::Maximize() const { Shell("wmctrl -i -r " + id_ + " -b add,maximized_vert,maximized_horz"); }

void DesktopWindow::CloseByWindowManager() const { Shell("wmctrl -i -c " + id_); }
