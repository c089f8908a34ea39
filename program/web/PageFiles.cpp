/*
 * Asks the files' module for a worksheet or a picture of what the model shows now, from the form's
 * shortcuts or by a direct call. The request returns at once and the file follows when the module
 * is ready; the numbers are taken at the call, so levers moved meanwhile do not change it. A
 * failure drops the module kept, so that the next request loads it anew, and comes back through
 * wechselschalter_file_not_made.
 */
#include "program/web/PageFiles.h"

#include <emscripten.h>
#include <emscripten/em_js.h>

#include <algorithm>

#include "model/Model.h"
#include "platform/controls/Application.h"
#include "program/web/PageApi.h"
#include "translation/Translation.h"
#include "window/Form1.h"

namespace {

// clang-format off
// The module is loaded once and kept; a page without a network takes it from the service
// worker once it has been loaded before.
EM_JS(void, makeInFilesModule, (int worksheet, int language, int circuit, int left, int right, int middle,
                                int clearView, int voltage), {
  Module.filesModule = Module.filesModule || new Promise((resolve, reject) => {
    const script = document.createElement("script");
    script.src = "wechselschalter-files.js";
    script.onload = () => WechselschalterFiles().then(resolve, reject);
    script.onerror = () => reject(new Error("wechselschalter-files.js could not be loaded"));
    document.head.appendChild(script);
  });
  Module.filesModule
    .then((files) => { if (!files._wechselschalter_files_make(worksheet, language, circuit, left, right, middle, clearView, voltage)) throw new Error("no file"); })
    .catch((error) => {
      Module.filesModule = undefined;
      console.warn(error.message);
      Module._wechselschalter_file_not_made();
    });
});
// clang-format on

struct Shortcuts : TObject {
  void SavePicture(TObject*) { MakeFileInPage(false); }
  void MakeWorksheet(TObject*) { MakeFileInPage(true); }
};
// The form's events get this object's address, so it lives at namespace scope, as long as the
// program runs.
Shortcuts shortcuts;

}  // namespace

// The module could not be loaded or failed: said as the page says any failure.
extern "C" EMSCRIPTEN_KEEPALIVE void wechselschalter_file_not_made() {
  // The answer comes later than the request, and the program may have ended by then.
  if (Application == nullptr || !Application->Running()) return;
  Application->ShowMessage(tr("Die Datei konnte nicht gemacht werden: Ein Teil der Seite ließ sich nicht laden."));
}

void MakeFileInPage(bool worksheet) {
  const auto& family = CircuitFamily();
  const Model& model = TheModel();
  // Found by address, not by content; the third circuit gives 2. One outside the family would give
  // the family's size, which the module's at() refuses, and the request would end in the message
  // above.
  const auto shown = std::find(family.begin(), family.end(), &model.ShownCircuit());
  makeInFilesModule(worksheet ? 1 : 0, static_cast<int>(CurrentLanguage()), static_cast<int>(shown - family.begin()),
                    model.Stellung_l(), model.Stellung_r(), model.Stellung_m(), model.ClearViewShown() ? 1 : 0,
                    model.VoltageShown() ? 1 : 0);
}

void ConnectPageFiles(TForm1& form) {
  form.OnSavePicture = TNotifyEvent(&shortcuts, &Shortcuts::SavePicture);
  form.OnMakeWorksheet = TNotifyEvent(&shortcuts, &Shortcuts::MakeWorksheet);
}
