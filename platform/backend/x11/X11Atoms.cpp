/*
 * Expands one name list twice, into strings for the request and into assignments from its reply,
 * so both keep the same order.
 */
#include "platform/backend/x11/X11Atoms.h"

#include <vector>

X11Atoms::X11Atoms(Display* display) {
#define X11_ATOM_STRING(name) #name,
  std::vector<const char*> names{X11_ATOM_NAMES(X11_ATOM_STRING)};
#undef X11_ATOM_STRING
  std::vector<Atom> atoms(names.size(), None);
  // False creates atoms that do not exist yet.
  XInternAtoms(display, const_cast<char**>(names.data()), static_cast<int>(names.size()), False, atoms.data());
  auto next = atoms.begin();
#define X11_ATOM_TAKE(name) name = *next++;
  X11_ATOM_NAMES(X11_ATOM_TAKE)
#undef X11_ATOM_TAKE
}
