// Writes what the program's window shows on the desktop, off-screen, as a PNG: the reference for
// the browser's pictures and text and the desktop's English.
// Usage: desktop_window_png FILE.png WIDTH HEIGHT [de|en] [--fit] [--positions LR]
//   WIDTH x HEIGHT device pixels of the client area, maximized; --fit fits the layout into
//   them as the browser's page does; --positions sets the levers as clicks would.
#include <cstdlib>
#include <string>
#include <vector>

#include "circuit/SwitchPositions.h"
#include "support/OffscreenProgram.h"
#include "translation/Translation.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() < 3) return 2;
  bool fit = false;
  std::string positions;
  for (size_t i = 3; i < arguments.size(); ++i) {
    if (arguments[i] == "en") SetLanguage(Language::English);
    if (arguments[i] == "--fit") fit = true;
    if (arguments[i] == "--positions" && i + 1 < arguments.size()) positions = arguments[++i];
  }
  auto* backend = new OffscreenBackend;
  backend->screenWidth = std::atoi(arguments[1].c_str());
  backend->screenHeight = std::atoi(arguments[2].c_str());
  TApplication app{std::unique_ptr<Backend>(backend)};
  TForm1* form = nullptr;
  app.CreateForm(form);
  form->FitsWindow = fit;
  form->Show();
  form->FocusFirstControl();
  app.ProcessMessages();
  if (positions.size() == 2) {
    if (Stellung_l != positions[0] - '0') form->Schalter_lClick(form->Schalter_l);
    if (Stellung_r != positions[1] - '0') form->Schalter_rClick(form->Schalter_r);
    form->PresentIfDirty();
  }
  return backend->window()->saveScreen(arguments[0]) ? 0 : 1;
}
