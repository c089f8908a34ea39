// The second floor for the program's figures: what a window costs that keeps pixels for all of
// itself. Maximized, it fills an image of shared memory the size of its client area with grey,
// a black square where the program's lamp outline is and a square where its left lever is that
// turns black and grey in turn with each click, and puts the whole image at every exposure and
// click.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

#include "support/CircuitProbes.h"

namespace {

constexpr int kSquare = 8;
constexpr std::uint32_t kGrey = 0xC0C0C0, kBlack = 0;

struct SharedImage {
  XImage* image = nullptr;
  XShmSegmentInfo segment{};

  void make(Display* display, int width, int height) {
    drop(display);
    const int screen = DefaultScreen(display);
    image = XShmCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen), ZPixmap, nullptr,
                            &segment, width, height);
    segment.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(image->bytes_per_line) * height, IPC_CREAT | 0600);
    segment.shmaddr = image->data = static_cast<char*>(shmat(segment.shmid, nullptr, 0));
    shmctl(segment.shmid, IPC_RMID, nullptr);
    XShmAttach(display, &segment);
  }
  void drop(Display* display) {
    if (image == nullptr) return;
    XShmDetach(display, &segment);
    shmdt(segment.shmaddr);
    image->data = nullptr;
    XDestroyImage(image);
    image = nullptr;
  }
  void square(TPoint at, std::uint32_t colour) {
    for (int y = at.Y; y < std::min(at.Y + kSquare, image->height); ++y)
      for (int x = at.X; x < std::min(at.X + kSquare, image->width); ++x)
        reinterpret_cast<std::uint32_t*>(image->data + static_cast<long>(y) * image->bytes_per_line)[x] = colour;
  }
};

}  // namespace

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr || XShmQueryExtension(display) == False) return 1;
  const int screen = DefaultScreen(display);
  const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, 536, 348, 0, 0, kGrey);
  XStoreName(display, window, "Boden im Ganzen");
  const long pid = getpid();
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&pid), 1);
  const Atom states[] = {XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False),
                         XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False)};
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_STATE", False), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(states), 2);
  // No background: every pixel comes from the image, as a window that keeps all of itself shows it.
  XSetWindowBackgroundPixmap(display, window, None);
  XSelectInput(display, window, ExposureMask | ButtonPressMask | StructureNotifyMask);
  Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
  XSetWMProtocols(display, window, &deleteWindow, 1);
  const GC gc = XCreateGC(display, window, 0, nullptr);
  XMapWindow(display, window);
  SharedImage pixels;
  int width = 536, height = 348;
  bool leverBlack = false;
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == ClientMessage) break;
    if (event.type == ConfigureNotify) {
      width = event.xconfigure.width;
      height = event.xconfigure.height;
      continue;
    }
    if (event.type == ButtonPress) leverBlack = !leverBlack;
    if (pixels.image == nullptr || pixels.image->width != width || pixels.image->height != height)
      pixels.make(display, width, height);
    std::fill_n(reinterpret_cast<std::uint32_t*>(pixels.image->data),
                static_cast<size_t>(pixels.image->bytes_per_line / 4) * height, kGrey);
    pixels.square(probe::kLampOutline, kBlack);
    pixels.square(probe::kLeftLeverUp, leverBlack ? kBlack : kGrey);
    XShmPutImage(display, window, gc, pixels.image, 0, 0, 0, 0, width, height, False);
    XFlush(display);
  }
  pixels.drop(display);
  XCloseDisplay(display);
  return 0;
}
