#include "program/web/PageToolbar.h"

#include <emscripten.h>

#include <algorithm>
#include <exception>
#include <optional>
#include <string>

#include "circuit/board/BoardFile.h"
#include "model/Model.h"
#include "model/ShownTexts.h"
#include "platform/controls/Application.h"
#include "platform/text/ShownText.h"
#include "program/BoardForUser.h"
#include "program/web/AccessiblePage.h"
#include "program/web/PageApi.h"
#include "program/web/PageCalls.h"
#include "program/web/PageFiles.h"
#include "translation/Translation.h"
#include "window/Form1.h"

namespace {

int shownCircuitIndex() {
  const auto& family = CircuitFamily();
  return static_cast<int>(std::find(family.begin(), family.end(), &TheModel().ShownCircuit()) - family.begin());
}

void showToolbar(unsigned) {
  const Model& model = TheModel();
  page::ShowToolbar(shownCircuitIndex(), model.TruthTableShown(), model.ClearViewShown(), model.VoltageShown(),
                    model.VoltageTesterShown());
  page::ShowWiringTools(model.Wiring(), model.FuseTripped());
  const Circuit& circuit = model.ShownCircuit();
  const bool moved = !(model.ShownPositions() == circuit.start);
  page::ShowBoardInAddress(model.Wiring() ? BoardText(model.ShownBoard().board()) : "",
                           model.Wiring() && moved ? circuit.digitsOf(model.ShownPositions()) : "");
  page::ShowFaultTools(model.FaultFinding(), Form1->GuessLayer->Marking(), model.ContinuityTesterShown(),
                       model.FaultFinding() && model.Search().switchedOff);
}

// A command from the toolbar, as a key would give it: an error shown as the loop shows it, then
// what was drawn on the screen.
template <class Command>
void fromToolbar(Command command) {
  // A click can arrive while there is no form or the application is not running; it is then
  // dropped.
  if (Form1 == nullptr || Application == nullptr || !Application->Running()) return;
  try {
    command();
  } catch (const std::exception& error) {
    Application->ShowException(error);
  }
  // Outside the try, so that what was drawn before an error reaches the screen too.
  Form1->PresentIfDirty();
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void wechselschalter_toggle_truth_table() {
  fromToolbar([] { TheModel().ShowTruthTable(!TheModel().TruthTableShown()); });
}

// Called while the browser handles the button's click, which lets the page go to full screen.
extern "C" EMSCRIPTEN_KEEPALIVE void wechselschalter_present() {
  fromToolbar([] { Form1->TogglePresentation(); });
}

extern "C" EMSCRIPTEN_KEEPALIVE void wechselschalter_choose_circuit(int index) {
  fromToolbar([index] {
    const auto& family = CircuitFamily();
    if (index >= 0 && index < static_cast<int>(family.size()))
      TheModel().ChooseCircuit(*family[static_cast<size_t>(index)]);
  });
}

extern "C" EMSCRIPTEN_KEEPALIVE void wechselschalter_toggle_clear_view() {
  fromToolbar([] { TheModel().ShowClearView(!TheModel().ClearViewShown()); });
}

extern "C" EMSCRIPTEN_KEEPALIVE void wechselschalter_toggle_voltage() {
  fromToolbar([] { TheModel().ShowVoltage(!TheModel().VoltageShown()); });
}

extern "C" EMSCRIPTEN_KEEPALIVE void wechselschalter_toggle_tester() {
  fromToolbar([] { TheModel().ShowTester(!TheModel().VoltageTesterShown()); });
}

extern "C" EMSCRIPTEN_KEEPALIVE void wechselschalter_toggle_prediction() {
  fromToolbar([] {
    Model& model = TheModel();
    if (model.Predicting())
      model.LeavePrediction();
    else
      model.StartPrediction(Model::Task::Predict);
  });
}

// The files are made in the page and downloaded; no server is asked for more than the module
// that makes them.
extern "C" EMSCRIPTEN_KEEPALIVE void wechselschalter_make_worksheet() {
  // Only starts the work: the module loads asynchronously, so a failure there comes back later
  // through wechselschalter_file_not_made and not as an exception in fromToolbar.
  fromToolbar([] { MakeFileInPage(true); });
}

extern "C" EMSCRIPTEN_KEEPALIVE void wechselschalter_save_picture() {
  fromToolbar([] { MakeFileInPage(false); });
}

namespace {

// The button offers the next language of the program's, after the last the first again.
Language nextLanguage() {
  const std::vector<Language> languages = Languages();
  return languages[(static_cast<size_t>(CurrentLanguage()) + 1) % languages.size()];
}

void showToolbarTexts() {
  const Language next = nextLanguage();
  page::SetToolbarTexts({.toolbar = tr("Befehle"),
                         .table = tr("Wahrheitstabelle"),
                         .present = tr("Vollbild"),
                         .prediction = tr("Vorhersage"),
                         .clearView = tr("Deutlich"),
                         .voltage = tr("Spannung"),
                         .tester = tr("Spannungsprüfer"),
                         .worksheet = tr("Arbeitsblatt (PDF)"),
                         .picture = tr("Bild (PNG)"),
                         .language = std::string(LanguageCode(next)),
                         .languageName = OwnName(next),
                         .switchLanguage = trf("Sprache wechseln: %1", {OwnName(next)}),
                         .tableWhilePredicting = shown::WhyTableWaits(),
                         .leavePresenting = tr("Vollbild beenden"),
                         .switchedOn = tr("eingeschaltet"),
                         .switchedOff = tr("ausgeschaltet"),
                         .menu = tr("Menü")});
  page::SetWiringTexts(tr("Verdrahten") + "\n" + tr("Prüfen") + "\n" + tr("Leitung entfernen") + "\n" +
                       tr("Rückgängig") + "\n" + tr("Wiederholen") + "\n" + tr("Sicherung einschalten") + "\n" +
                       tr("Aufgabe speichern") + "\n" + tr("Link kopieren") + "\n" + tr("Link kopiert") + "\n" +
                       tr("Der Link ließ sich nicht kopieren."));
  page::SetFaultTexts(tr("Fehlersuche") + "\n" + tr("Markieren") + "\n" + tr("Prüfen") + "\n" + tr("Durchgangsprüfer") +
                      "\n" + tr("Freischalten") + "\n" + tr("Neue Fehlersuche"));
  std::string names;
  for (const Circuit* circuit : CircuitFamily()) names += (names.empty() ? "" : "\n") + circuit->name();
  page::SetCircuitChoices(tr("Schaltung"), names);
  showToolbar(Model::Changes::All);
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void wechselschalter_toggle_wiring() {
  fromToolbar([] { Form1->ToggleWiring(); });
}

extern "C" EMSCRIPTEN_KEEPALIVE void wechselschalter_check_wiring() {
  fromToolbar([] { TheModel().CheckWiring(); });
}

extern "C" EMSCRIPTEN_KEEPALIVE void wechselschalter_remove_wire() {
  fromToolbar([] {
    if (!Form1->RemoveSelectedWire()) page::Announce(shown::NoWireSelected());
  });
}

extern "C" EMSCRIPTEN_KEEPALIVE void wechselschalter_undo_wiring() {
  fromToolbar([] { TheModel().UndoWiring(); });
}

extern "C" EMSCRIPTEN_KEEPALIVE void wechselschalter_redo_wiring() {
  fromToolbar([] { TheModel().RedoWiring(); });
}

extern "C" EMSCRIPTEN_KEEPALIVE void wechselschalter_switch_fuse_on() {
  fromToolbar([] { TheModel().SwitchFuseOn(); });
}

// The board's text file, downloaded, as Ctrl+S saves it from the desktop's window.
extern "C" EMSCRIPTEN_KEEPALIVE void wechselschalter_save_board() {
  fromToolbar([] {
    if (!TheModel().Wiring()) return;
    const FileForUser file = BoardForUser(TheModel().ShownBoard().board());
    page::DownloadText(file.name, file.bytes);
  });
}

// The language button, once the program runs: the window, the toolbar and the page's controls
// in the next language, with the circuit, the levers, the modes and the score as they are.
extern "C" EMSCRIPTEN_KEEPALIVE void wechselschalter_switch_language() {
  fromToolbar([] {
    SetLanguage(nextLanguage());
    Form1->ShowInLanguage();
    showToolbarTexts();
    ShowAccessiblePageInLanguage(*Form1);
  });
}

namespace {

// The board of a link, opened; a text that is not a board said so.
void openLinkedBoard(const std::optional<std::string>& text, const std::optional<std::string>& levers) {
  if (!text) return;
  try {
    Model& model = TheModel();
    model.StartWiring(ReadBoard(*text));
    // Levers that do not fit the circuit are left where it starts them.
    if (const auto positions = levers ? model.ShownCircuit().positionsOf(*levers) : std::nullopt)
      model.SetPositions(*positions);
  } catch (const BadBoardFile& bad) {
    Application->ShowMessage(trf("Die Aufgabe im Link ließ sich nicht öffnen. %1", {bad.what()}));
  }
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void wechselschalter_open_board_in_address() {
  fromToolbar([] { openLinkedBoard(page::BoardInAddress(), page::LeversInAddress()); });
}

extern "C" EMSCRIPTEN_KEEPALIVE void wechselschalter_toggle_fault_finding() {
  fromToolbar([] { Form1->ToggleFaultFinding(); });
}

extern "C" EMSCRIPTEN_KEEPALIVE void wechselschalter_toggle_marking() {
  fromToolbar([] {
    Form1->ToggleMarking();
    // Marking changes nothing of the model: the button says it.
    showToolbar(Model::Changes::Faults);
  });
}

extern "C" EMSCRIPTEN_KEEPALIVE void wechselschalter_check_guess() {
  fromToolbar([] { TheModel().CheckGuess(); });
}

extern "C" EMSCRIPTEN_KEEPALIVE void wechselschalter_toggle_continuity_tester() {
  fromToolbar([] {
    const bool wanted = !TheModel().ContinuityTesterShown();
    Form1->ToggleContinuityTester();
    // Refused while the circuit is live: a screen reader hears why.
    if (wanted && !TheModel().ContinuityTesterShown()) page::Announce(shown::SwitchOffFirst());
  });
}

extern "C" EMSCRIPTEN_KEEPALIVE void wechselschalter_switch_off() {
  fromToolbar([] {
    Model& model = TheModel();
    if (model.FaultFinding()) model.SwitchOff(!model.Search().switchedOff);
  });
}

extern "C" EMSCRIPTEN_KEEPALIVE void wechselschalter_new_fault() {
  fromToolbar([] { TheModel().NewFaultFinding(); });
}

namespace {

// A teacher's link may name the circuit (?schaltung=kreuz, as --schaltung takes it) and the fault
// to find in it (&fehlersuche=NAME); a name that is none is said so.
void openLinkedCircuit(const std::optional<std::string>& name) {
  if (!name) return;
  const Circuit* circuit = CircuitCalled(*name);
  if (circuit == nullptr)
    return Application->ShowMessage(trf("Die Schaltung „%1“ gibt es nicht.", {ShownArgument(*name)}));
  TheModel().ChooseCircuit(*circuit);
}

void openLinkedFault(const std::optional<std::string>& name) {
  if (!name) return;
  const std::optional<Fault> fault = FaultNamed(TheModel().ShownCircuit(), *name);
  if (!fault)
    return Application->ShowMessage(
        trf("Einen Fehler „%1“ gibt es in der %2 nicht.", {ShownArgument(*name), TheModel().ShownCircuit().name()}));
  TheModel().StartFaultFinding(*fault);
}

}  // namespace

void ConnectToolbar(TForm1& form) {
  ConnectPageFiles(form);
  showToolbarTexts();
  TheModel().Listen(showToolbar);
  wechselschalter_open_board_in_address();
  fromToolbar([] {
    openLinkedCircuit(page::AddressParameter("schaltung"));
    openLinkedFault(page::AddressParameter("fehlersuche"));
  });
}
