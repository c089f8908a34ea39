// The floor for the program's figures: the least an Xlib program does to show a picture and
// answer a click. One window; a black square where the program's lamp outline is, and a square
// where the program's left lever is that turns black and white in turn with each click.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>

namespace {

constexpr int kOutlineX = 37, kOutlineY = 150;
constexpr int kLeverX = 130, kLeverY = 320;
constexpr int kSquare = 8;

}  // namespace

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 1;
  const int screen = DefaultScreen(display);
  const unsigned long white = WhitePixel(display, screen), black = BlackPixel(display, screen);
  const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, 536, 348, 0, black, white);
  XStoreName(display, window, "Boden");
  // How the measuring side finds the window of the process it started.
  const long pid = getpid();
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&pid), 1);
  XSelectInput(display, window, ExposureMask | ButtonPressMask);
  Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
  XSetWMProtocols(display, window, &deleteWindow, 1);
  const GC gc = XCreateGC(display, window, 0, nullptr);
  XMapWindow(display, window);
  bool leverBlack = false;
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == ClientMessage) break;
    if (event.type == ButtonPress) leverBlack = !leverBlack;
    XSetForeground(display, gc, black);
    XFillRectangle(display, window, gc, kOutlineX, kOutlineY, kSquare, kSquare);
    XSetForeground(display, gc, leverBlack ? black : white);
    XFillRectangle(display, window, gc, kLeverX, kLeverY, kSquare, kSquare);
    XFlush(display);
  }
  XCloseDisplay(display);
  return 0;
}
