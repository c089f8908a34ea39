// Writes what the program's window shows on the desktop, off-screen, as a PNG: the reference for
// the browser's pictures and text and the desktop's English.
// Usage: desktop_window_png FILE.png WIDTH HEIGHT [LANGUAGE] [--fit] [--scale S] [--schaltung NAME]
//                           [--positions LR] [--board FILE] [--events "EVENT ..."]
//   WIDTH x HEIGHT device pixels of the client area, maximized; LANGUAGE a code as --lang takes
//   it; --fit fits the layout into them as the browser's page does (the controls beside the picture
//   below it where they are taller than wide); --scale draws at that
//   scale, as the option does;
//   --schaltung shows another circuit; --board opens the wiring board of that file; --fault
//   starts the fault finding with that fault of the circuit's table; --positions then sets the
//   levers as clicks would, one digit per switch from left to right; --events then
//   delivers keys and clicks as the window system would, apart by spaces: a letter, Tab, Return,
//   Right, Left, Escape or F11, or click:X,Y at a point of the layout.
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "circuit/Positions.h"
#include "circuit/board/BoardFile.h"
#include "model/Model.h"
#include "support/OffscreenProgram.h"
#include "translation/Translation.h"

namespace {

void deliver(OffscreenBackend& backend, TApplication& app, const TForm& form, const std::string& events) {
  std::istringstream words(events);
  for (std::string word; words >> word;) {
    if (word.rfind("click:", 0) == 0) {
      int x = 0, y = 0;
      if (std::sscanf(word.c_str(), "click:%d,%d", &x, &y) != 2) continue;
      const TPoint at = form.WindowPoint({x, y});
      backend.post({.type = Event::MouseDown, .x = at.X, .y = at.Y, .button = mbLeft});
      backend.post({.type = Event::MouseUp, .x = at.X, .y = at.Y, .button = mbLeft});
    } else {
      const Key named = word == "Tab"      ? Key::Tab
                        : word == "Return" ? Key::Enter
                        : word == "F11"    ? Key::F11
                        : word == "Right"  ? Key::Right
                        : word == "Left"   ? Key::Left
                        : word == "Escape" ? Key::Escape
                                           : Key::Letter;
      Event key{.key = named, .letter = named == Key::Letter ? word[0] : '\0'};
      key.type = Event::KeyDown;
      backend.post(key);
      key.type = Event::KeyUp;
      backend.post(key);
    }
    app.ProcessMessages();
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() < 3) return 2;
  bool fit = false;
  double scale = 1;
  std::string positions, events, boardFile, faultName;
  const Circuit* circuit = &TwoWayCircuit();
  for (size_t i = 3; i < arguments.size(); ++i) {
    if (const auto language = LanguageNamed(arguments[i])) SetLanguage(*language);
    if (arguments[i] == "--fit") fit = true;
    if (arguments[i] == "--positions" && i + 1 < arguments.size()) positions = arguments[++i];
    if (arguments[i] == "--events" && i + 1 < arguments.size()) events = arguments[++i];
    if (arguments[i] == "--scale" && i + 1 < arguments.size()) scale = std::atof(arguments[++i].c_str());
    if (arguments[i] == "--schaltung" && i + 1 < arguments.size()) circuit = CircuitCalled(arguments[++i]);
    if (arguments[i] == "--board" && i + 1 < arguments.size()) boardFile = arguments[++i];
    if (arguments[i] == "--fault" && i + 1 < arguments.size()) faultName = arguments[++i];
  }
  auto* backend = new OffscreenBackend;
  backend->screenWidth = std::atoi(arguments[1].c_str());
  backend->screenHeight = std::atoi(arguments[2].c_str());
  TApplication app{std::unique_ptr<Backend>(backend)};
  app.Scale = {scale, true};
  TForm1* form = nullptr;
  app.CreateForm(form);
  if (circuit == nullptr) return 2;
  form->FitsWindow = fit;
  form->StacksWhenUpright = fit;
  form->ShowCircuit(*circuit);
  form->Show();
  form->FocusFirstControl();
  app.ProcessMessages();
  if (!boardFile.empty()) {
    std::ifstream in(boardFile, std::ios::binary);
    TheModel().StartWiring(ReadBoard({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}));
    form->PresentIfDirty();
  }
  if (!faultName.empty()) {
    const std::optional<Fault> fault = FaultNamed(*circuit, faultName);
    if (!fault) return 2;
    TheModel().StartFaultFinding(*fault);
    form->PresentIfDirty();
  }
  // The levers once the board or the fault finding has put them where they start.
  const std::vector<Lever> levers = circuit->levers();
  if (positions.size() == levers.size()) {
    for (size_t i = 0; i < levers.size(); ++i) {
      if (At(TheModel().ShownPositions(), levers[i]) == positions[i] - '0') continue;
      TPaintBox* box = form->SwitchBox(levers[i]);
      box->OnClick(box);
    }
    form->PresentIfDirty();
  }
  deliver(*backend, app, *form, events);
  return backend->window()->saveScreen(arguments[0]) ? 0 : 1;
}
