#include "program/web/AccessiblePage.h"

#include <emscripten.h>
#include <emscripten/em_js.h>

#include <exception>
#include <utility>

#include "circuit/LessonTexts.h"
#include "circuit/Positions.h"
#include "circuit/SwitchPositions.h"
#include "circuit/netlist/CurrentFlow.h"
#include "platform/controls/Application.h"
#include "translation/Translation.h"
#include "window/Form1.h"

namespace {

// clang-format off
EM_JS(void, setPageTexts, (const char* language, const char* description, const char* instruction, const char* credit,
                           const char* ended, const char* restart), {
  document.documentElement.lang = UTF8ToString(language);
  document.querySelector("#ended p").textContent = UTF8ToString(ended);
  document.getElementById("restart").textContent = UTF8ToString(restart);
  document.getElementById("canvas").setAttribute("aria-label", UTF8ToString(description));
  document.getElementById("instruction").textContent = UTF8ToString(instruction);
  document.getElementById("credit").textContent = UTF8ToString(credit);
});

// A plain button named by where its lever rests: no checked or pressed state, which a screen
// reader would say as "on".
EM_JS(void, showSwitch, (const char* id, int shown, const char* label), {
  const button = document.getElementById(UTF8ToString(id));
  button.hidden = !shown;
  button.setAttribute("aria-label", UTF8ToString(label));
});

// The element of the control that has the picture's focus; none for "".
EM_JS(void, showFocus, (const char* id), {
  const canvas = document.getElementById("canvas");
  const element = UTF8ToString(id);
  if (element)
    canvas.setAttribute("aria-activedescendant", element);
  else
    canvas.removeAttribute("aria-activedescendant");
});

// The truth table while the picture shows it: a caption, the headings (one per line), the rows
// (one per line, the cells apart by tabs), and the row of the positions shown, from 1.
EM_JS(void, showTable, (int shown, const char* caption, const char* headings, const char* rows, int current), {
  const table = document.getElementById("truth-table");
  table.hidden = !shown;
  table.replaceChildren();
  if (!shown) return;
  table.createCaption().textContent = UTF8ToString(caption);
  const head = table.createTHead().insertRow();
  for (const text of UTF8ToString(headings).split("\n")) {
    const cell = document.createElement("th");
    cell.scope = "col";
    cell.textContent = text;
    head.appendChild(cell);
  }
  const body = table.createTBody();
  UTF8ToString(rows).split("\n").forEach((line, index) => {
    const row = body.insertRow();
    if (index + 1 === current) row.setAttribute("aria-current", "true");
    for (const text of line.split("\t")) row.insertCell().textContent = text;
  });
});

EM_JS(void, showCircuitTexts, (const char* description, const char* lesson, const char* instruction), {
  document.getElementById("canvas").setAttribute("aria-label", UTF8ToString(description));
  document.getElementById("lesson").textContent = UTF8ToString(lesson);
  document.getElementById("instruction").textContent = UTF8ToString(instruction);
});

EM_JS(void, announce, (const char* text), { document.getElementById("lamp-status").textContent = UTF8ToString(text); });

EM_JS(void, showPrediction, (int on, const char* instruction, const char* question, const char* saysLit,
                            const char* saysDark, const char* check, const char* next, const char* otherTask,
                            const char* score, int predicting, int asking), {
  document.getElementById("instruction").textContent = UTF8ToString(instruction);
  document.getElementById("prediction").hidden = !on;
  document.getElementById("prediction-button").setAttribute("aria-pressed", on ? "true" : "false");
  document.getElementById("prediction-question").textContent = UTF8ToString(question);
  const texts = {"says-lit": saysLit, "says-dark": saysDark, "check": check, "next": next, "other-task": otherTask};
  const shown = {"says-lit": predicting && asking, "says-dark": predicting && asking, "check": !predicting && asking,
                 "next": !asking, "other-task": true};
  for (const id in texts) {
    const button = document.getElementById(id);
    button.textContent = UTF8ToString(texts[id]);
    button.hidden = !shown[id];
  }
  document.getElementById("prediction-score").textContent = UTF8ToString(score);
});

EM_JS(void, listenToPrediction, (), {
  ["says-lit", "says-dark", "check", "next", "other-task"].forEach((id, action) => {
    document.getElementById(id).addEventListener("click", () => Module._wechselschalter_predict(action));
  });
});

EM_JS(void, listenToPageSwitches, (), {
  ["left-switch", "right-switch", "middle-switch"].forEach((id, which) => {
    document.getElementById(id).addEventListener("click", () => Module._wechselschalter_flip(which));
  });
  document.getElementById("end-button").addEventListener("click", () => Module._wechselschalter_end());
});
// clang-format on

void showSwitches() {
  const Circuit& circuit = Form1->ShownCircuit();
  const Positions positions = ShownPositions();
  for (const auto& [id, lever] : {std::pair{"left-switch", Lever::Left}, std::pair{"middle-switch", Lever::Middle},
                                  std::pair{"right-switch", Lever::Right}}) {
    const Part* part = circuit.switchOn(lever);
    const std::string label = part == nullptr ? ""
                                              : lesson::SwitchName(circuit, lever) + ": " +
                                                    lesson::LeverPhrase(part->kind, At(positions, lever));
    showSwitch(id, part != nullptr ? 1 : 0, label.c_str());
  }
}

// The table as the picture shows it, or nothing while it is hidden.
void showTruthTable() {
  TForm1& form = *Form1;
  const Circuit& circuit = form.ShownCircuit();
  std::string headings, rows;
  for (const Lever lever : circuit.levers()) headings += lesson::Heading(circuit, lever) + "\n";
  headings += lesson::LampHeading();
  for (const Positions& positions : circuit.allPositions()) {
    if (!rows.empty()) rows += "\n";
    for (const Lever lever : circuit.levers()) rows += lesson::LeverWord(circuit, lever, At(positions, lever)) + "\t";
    rows += lesson::LampWord(FindCurrent(circuit.netlist, positions).lampLit);
  }
  showTable(form.TruthTable->Visible ? 1 : 0, lesson::TableTitle().c_str(), headings.c_str(), rows.c_str(),
            circuit.rowOf(ShownPositions()));
}

// The page's element of each control that takes the picture's focus.
const char* elementOf(const TControl* control) {
  const TForm1& form = *Form1;
  const std::pair<const TControl*, const char*> elements[] = {{form.Ende, "end-button"},
                                                              {form.Schalter_l, "left-switch"},
                                                              {form.Schalter_m, "middle-switch"},
                                                              {form.Schalter_r, "right-switch"},
                                                              {form.SaysLit, "says-lit"},
                                                              {form.SaysDark, "says-dark"},
                                                              {form.Check, "check"},
                                                              {form.Next, "next"},
                                                              {form.OtherTask, "other-task"}};
  for (const auto& [c, id] : elements)
    if (c == control) return id;
  return "";
}

void showCircuit() {
  const Circuit& circuit = Form1->ShownCircuit();
  showCircuitTexts(circuit.description().c_str(), (circuit.teaches() + " " + circuit.staircase()).c_str(),
                   Form1->Anweisung->Caption().c_str());
  showSwitches();
}

// Hears the main window's flips, from the mouse, touch, keys or the page's buttons.
struct FlipListener : TObject {
  void Flipped(TObject*) {
    showSwitches();
    showTruthTable();
    // While a prediction waits, the lamp's state must not reach the screen reader either.
    announce(CurrentHidden ? "" : lesson::LampSentence(Form1->CircuitLampLit()).c_str());
  }
};
FlipListener listener;

// Hears the focus move in the picture.
struct FocusListener : TObject {
  void Moved(TObject*) { showFocus(elementOf(Form1->ActiveControl())); }
};
FocusListener focusListener;

// Hears the prediction mode: the panel's texts and buttons for the screen reader; the verdict
// through the live region; nothing of the lamp while it is covered.
struct PredictionListener : TObject {
  void Changed(TObject*) {
    TForm1& form = *Form1;
    const bool on = form.Predicting();
    const bool predicting = on && form.Task() == PredictionRounds::Task::Predict;
    std::string result;
    for (TLabel* line : form.Result)
      if (!line->Caption().empty()) result += (result.empty() ? "" : " ") + line->Caption();
    showPrediction(on, form.Anweisung->Caption().c_str(), form.Question->Caption().c_str(), lesson::SaysLit().c_str(),
                   lesson::SaysDark().c_str(), lesson::CheckButton().c_str(), lesson::NextButton().c_str(),
                   lesson::OtherTaskButton().c_str(), form.ScoreLine->Caption().c_str(), predicting ? 1 : 0,
                   form.Asking() ? 1 : 0);
    showSwitches();
    if (!on)
      announce(lesson::LampSentence(form.CircuitLampLit()).c_str());
    else
      announce(form.Asking() ? "" : result.c_str());
  }
};
PredictionListener predictionListener;

}  // namespace

// A page's button was activated: as a click on the switch would, the handler, with an error
// shown as the loop shows it, then the new picture on the screen.
extern "C" EMSCRIPTEN_KEEPALIVE void wechselschalter_flip(int which) {
  if (Form1 == nullptr || Application == nullptr || !Application->Running()) return;
  try {
    if (which == 0)
      Form1->Schalter_lClick(Form1->Schalter_l);
    else if (which == 1)
      Form1->Schalter_rClick(Form1->Schalter_r);
    else
      Form1->Schalter_mClick(Form1->Schalter_m);
  } catch (const std::exception& error) {
    Application->ShowException(error);
  }
  Form1->PresentIfDirty();
}

// The page's "Ende", as the button in the picture.
extern "C" EMSCRIPTEN_KEEPALIVE void wechselschalter_end() {
  if (Form1 == nullptr || Application == nullptr || !Application->Running()) return;
  Form1->EndeClick(Form1->Ende);
}

// A button of the page's prediction panel, as the panel's own button on the canvas.
extern "C" EMSCRIPTEN_KEEPALIVE void wechselschalter_predict(int action) {
  if (Form1 == nullptr || Application == nullptr || !Application->Running()) return;
  try {
    switch (action) {
      case 0: Form1->SaysLitClick(Form1->SaysLit); break;
      case 1: Form1->SaysDarkClick(Form1->SaysDark); break;
      case 2: Form1->CheckClick(Form1->Check); break;
      case 3: Form1->NextClick(Form1->Next); break;
      default: Form1->OtherTaskClick(Form1->OtherTask); break;
    }
  } catch (const std::exception& error) {
    Application->ShowException(error);
  }
  Form1->PresentIfDirty();
}

void ConnectAccessiblePage(TForm1& form) {
  form.OnFlip = TNotifyEvent(&listener, &FlipListener::Flipped);
  form.OnPrediction = TNotifyEvent(&predictionListener, &PredictionListener::Changed);
  form.OnActiveControlChange = TNotifyEvent(&focusListener, &FocusListener::Moved);
  listenToPrediction();
  setPageTexts(std::string(LanguageCode(CurrentLanguage())).c_str(), form.ShownCircuit().description().c_str(),
               form.Anweisung->Caption().c_str(), form.Autor->Caption().c_str(), lesson::EndedNote().c_str(),
               lesson::RestartButton().c_str());
  showCircuit();
  showFocus(elementOf(form.ActiveControl()));
  // The lamp's state from the start, not only after the first flip.
  announce(CurrentHidden ? "" : lesson::LampSentence(form.CircuitLampLit()).c_str());
  listenToPageSwitches();
}

void ShowPageTruthTable() { showTruthTable(); }

void ShowPageCircuit() {
  showCircuit();
  showTruthTable();
  announce(CurrentHidden ? "" : lesson::LampSentence(Form1->CircuitLampLit()).c_str());
}
