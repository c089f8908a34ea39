#pragma once

#include "platform/backend/x11/X11.h"

// The atoms that the windows and the window manager speak of, each named once here.
#define X11_ATOM_NAMES(atom)                                                                                          \
  atom(WM_PROTOCOLS) atom(WM_DELETE_WINDOW) atom(UTF8_STRING) atom(_NET_WM_NAME) atom(_NET_WM_ICON) atom(_NET_WM_PID) \
      atom(_NET_WM_PING) atom(_NET_WM_STATE) atom(_NET_WM_STATE_MAXIMIZED_VERT) atom(_NET_WM_STATE_MAXIMIZED_HORZ)    \
          atom(_NET_WM_STATE_FULLSCREEN) atom(_NET_WM_STATE_MODAL) atom(_NET_WM_WINDOW_TYPE)                          \
              atom(_NET_WM_WINDOW_TYPE_DIALOG) atom(_NET_WORKAREA) atom(_NET_FRAME_EXTENTS)                           \
                  atom(_NET_SUPPORTING_WM_CHECK) atom(_NET_ACTIVE_WINDOW)

// Fetched in one round trip.
struct X11Atoms {
#define X11_ATOM_MEMBER(name) Atom name = None;
  X11_ATOM_NAMES(X11_ATOM_MEMBER)
#undef X11_ATOM_MEMBER

  explicit X11Atoms(Display* display);
};
