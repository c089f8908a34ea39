/*
 * Ties the page's HTML toolbar to the main form in both directions. A click runs from its
 * JavaScript listener into an exported wechselschalter_ function and through fromToolbar to the
 * form; the form's events come back through listener, which sets the pressed states and the chosen
 * circuit. The click listeners set no such state themselves, so the toolbar follows the form
 * however a change began. ConnectToolbar puts the texts and first states in place before it starts
 * to listen for clicks.
 */
#include "program/web/PageToolbar.h"

#include <emscripten.h>
#include <emscripten/em_js.h>

#include <algorithm>
#include <exception>
#include <string>

#include "platform/controls/Application.h"
#include "program/web/AccessiblePage.h"
#include "program/web/PageFiles.h"
#include "translation/Translation.h"
#include "window/Form1.h"

namespace {

// clang-format off
EM_JS(void, setToolbarTexts, (const char* toolbar, const char* table, const char* present, const char* prediction,
                              const char* worksheet,
                              const char* picture, const char* language, const char* languageName,
                              const char* switchLanguage), {
  document.getElementById("toolbar").setAttribute("aria-label", UTF8ToString(toolbar));
  document.getElementById("truth-table-button").textContent = UTF8ToString(table);
  document.getElementById("present-button").textContent = UTF8ToString(present);
  document.getElementById("prediction-button").textContent = UTF8ToString(prediction);
  document.getElementById("worksheet-button").textContent = UTF8ToString(worksheet);
  document.getElementById("picture-button").textContent = UTF8ToString(picture);
  const other = document.getElementById("language-button");
  other.textContent = UTF8ToString(languageName);
  other.lang = other.dataset.language = UTF8ToString(language);
  other.setAttribute("aria-label", UTF8ToString(switchLanguage));
});

// The circuits' names, one per line, in the order of the keys 1 to 5.
EM_JS(void, setCircuitChoices, (const char* label, const char* names), {
  const select = document.getElementById("circuit-select");
  select.setAttribute("aria-label", UTF8ToString(label));
  select.replaceChildren(...UTF8ToString(names).split("\n").map((name, index) => new Option(name, index)));
});

// The options' values are the indexes setCircuitChoices gave them. Setting value from a script
// fires no change event, so this does not lead back into wechselschalter_choose_circuit.
EM_JS(void, showCircuitChosen, (int index), { document.getElementById("circuit-select").value = String(index); });

EM_JS(void, setClearViewText, (const char* text), {
  document.getElementById("clear-view-button").textContent = UTF8ToString(text);
});

EM_JS(void, showClearViewPressed, (int pressed), {
  document.getElementById("clear-view-button").setAttribute("aria-pressed", pressed ? "true" : "false");
});

EM_JS(void, showTableButtonPressed, (int pressed), {
  document.getElementById("truth-table-button").setAttribute("aria-pressed", pressed ? "true" : "false");
});

// To be called once: the listeners are new functions at each call, so a second call would add them
// again and one click would toggle the table twice.
EM_JS(void, listenToToolbar, (), {
  document.getElementById("truth-table-button").addEventListener("click", () => Module._wechselschalter_toggle_truth_table());
  document.getElementById("present-button").addEventListener("click", () => {
    Module._wechselschalter_present();
    // The picture takes the keyboard while it presents, as after F11.
    document.getElementById("canvas").focus();
  });
  document.getElementById("prediction-button").addEventListener("click", () => {
    Module._wechselschalter_toggle_prediction();
    // The picture takes the keys of the mode.
    document.getElementById("canvas").focus();
  });
  document.getElementById("circuit-select").addEventListener("change", (event) => {
    Module._wechselschalter_choose_circuit(Number(event.target.value));
  });
  document.getElementById("clear-view-button").addEventListener("click", () => Module._wechselschalter_toggle_clear_view());
  document.getElementById("worksheet-button").addEventListener("click", () => Module._wechselschalter_make_worksheet());
  document.getElementById("picture-button").addEventListener("click", () => Module._wechselschalter_save_picture());
});
// clang-format on

int shownCircuitIndex() {
  const auto& family = CircuitFamily();
  // Found by address, so the shown circuit must be the family's own object and not a copy; for one
  // outside the family the result would be family.size(), which no option has.
  return static_cast<int>(std::find(family.begin(), family.end(), &Form1->ShownCircuit()) - family.begin());
}

struct ToolbarListener : TObject {
  void Shown(TObject*) {
    showTableButtonPressed(Form1->TruthTable->Visible ? 1 : 0);
    ShowPageTruthTable();
  }
  void ClearView(TObject*) { showClearViewPressed(Form1->ClearViewShown() ? 1 : 0); }
  void CircuitChosen(TObject*) {
    showCircuitChosen(shownCircuitIndex());
    ShowPageCircuit();
  }
};
// The form's events are bound to this object's address, so it must outlive ConnectToolbar.
ToolbarListener listener;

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
  fromToolbar([] { Form1->ShowTruthTable(!Form1->TruthTable->Visible); });
}

// Called while the browser handles the button's click, which lets the page go to full screen.
extern "C" EMSCRIPTEN_KEEPALIVE void wechselschalter_present() {
  fromToolbar([] { Form1->TogglePresentation(); });
}

extern "C" EMSCRIPTEN_KEEPALIVE void wechselschalter_choose_circuit(int index) {
  fromToolbar([index] {
    const auto& family = CircuitFamily();
    // The index comes from the page and is checked before use: with five circuits 0 to 4 pass,
    // while -1 and 5 change nothing.
    if (index >= 0 && index < static_cast<int>(family.size())) Form1->ShowCircuit(*family[static_cast<size_t>(index)]);
  });
}

extern "C" EMSCRIPTEN_KEEPALIVE void wechselschalter_toggle_clear_view() {
  fromToolbar([] { Form1->ShowClearView(!Form1->ClearViewShown()); });
}

extern "C" EMSCRIPTEN_KEEPALIVE void wechselschalter_toggle_prediction() {
  fromToolbar([] { Form1->TogglePrediction(); });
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

// The form must be Form1 itself, since shownCircuitIndex and the listener read that global and not
// the parameter.
void ConnectToolbar(TForm1& form) {
  ConnectPageFiles(form);
  form.OnTruthTable = TNotifyEvent(&listener, &ToolbarListener::Shown);
  form.OnClearView = TNotifyEvent(&listener, &ToolbarListener::ClearView);
  const bool german = CurrentLanguage() == Language::German;
  // The translated strings are temporaries that last until the call ends; setToolbarTexts copies
  // them into JavaScript strings before that.
  setToolbarTexts(tr("Befehle").c_str(), tr("Wahrheitstabelle").c_str(), tr("Vollbild").c_str(),
                  tr("Vorhersage").c_str(), tr("Arbeitsblatt (PDF)").c_str(), tr("Bild (PNG)").c_str(),
                  german ? "en" : "de", german ? "English" : "Deutsch",
                  german ? tr("Auf Englisch umschalten").c_str() : tr("Auf Deutsch umschalten").c_str());
  setClearViewText(tr("Deutlich").c_str());
  showTableButtonPressed(form.TruthTable->Visible ? 1 : 0);
  showClearViewPressed(form.ClearViewShown() ? 1 : 0);
  std::string names;
  // The line break goes between names only: one at the end would make split yield an extra, empty
  // option.
  for (const Circuit* circuit : CircuitFamily()) names += (names.empty() ? "" : "\n") + circuit->name();
  setCircuitChoices(tr("Schaltung").c_str(), names.c_str());
  // After setCircuitChoices, because a select can only take the value of an option it already has.
  showCircuitChosen(shownCircuitIndex());
  form.OnCircuit = TNotifyEvent(&listener, &ToolbarListener::CircuitChosen);
  listenToToolbar();
}
