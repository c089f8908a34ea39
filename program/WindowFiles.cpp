#include "program/WindowFiles.h"

#include "circuit/SwitchPositions.h"
#include "platform/controls/Application.h"
#include "platform/system/FileForUser.h"
#include "program/ExportPicture.h"
#include "program/ShownText.h"
#include "program/Worksheet.h"
#include "translation/Translation.h"
#include "window/Form1.h"

namespace {

// Large enough to stay crisp on a sheet or a projector, and the same on every target.
constexpr double kSavedPictureScale = 2;

// Where the program chose the place, the path to tell the user; nothing where the user chose it
// or cancelled.
std::optional<std::string> handOver(const FileForUser& file) {
  const std::optional<FileHandedOver> handed = HandFileToUser(file);
  if (!handed || handed->chosenByUser) return std::nullopt;
  return ShownPath(handed->where);
}

struct Shortcuts : TObject {
  void SavePicture(TObject*) { SavePictureFromWindow(*Form1); }
  void MakeWorksheet(TObject*) { MakeWorksheetFromWindow(*Form1); }
};
Shortcuts shortcuts;

}  // namespace

void SavePictureFromWindow(TForm1& form) {
  const std::string bytes =
      PictureFileBytes(PictureOf(form), PictureFormat::Png, kSavedPictureScale, false, Stellung_l, Stellung_r);
  if (const auto where = handOver({tr("Wechselschaltung") + ".png", tr("PNG-Bild"), "image/png", bytes}))
    Application->ShowMessage(trf("Das Bild ist gespeichert: %1", {*where}));
}

void MakeWorksheetFromWindow(TForm1& form) {
  const std::string bytes = WorksheetBytes(PictureOf(form), false);
  if (const auto where =
          handOver({tr("Arbeitsblatt Wechselschaltung") + ".pdf", tr("PDF-Dokument"), "application/pdf", bytes}))
    Application->ShowMessage(trf("Das Arbeitsblatt ist gespeichert: %1", {*where}));
}

void ConnectWindowFiles(TForm1& form) {
  form.OnSavePicture = TNotifyEvent(&shortcuts, &Shortcuts::SavePicture);
  form.OnMakeWorksheet = TNotifyEvent(&shortcuts, &Shortcuts::MakeWorksheet);
}
