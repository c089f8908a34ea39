// Writes what the program's window shows on the desktop, off-screen, as a PNG: the reference
// for the browser's text and the desktop's English. Usage: desktop_window_png FILE.png WIDTH
// HEIGHT [de|en]
#include <cstdlib>
#include <string>

#include "circuit/Translation.h"
#include "support/OffscreenProgram.h"

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) return 2;
  SetLanguage(argc == 5 && std::string(argv[4]) == "en" ? Language::English : Language::German);
  auto* backend = new OffscreenBackend;
  backend->screenWidth = std::atoi(argv[2]);
  backend->screenHeight = std::atoi(argv[3]);
  TApplication app{std::unique_ptr<Backend>(backend)};
  StartProgram(app);
  return backend->window()->saveScreen(argv[1]) ? 0 : 1;
}
