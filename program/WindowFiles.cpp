#include "program/WindowFiles.h"

#include "circuit/Positions.h"
#include "platform/controls/Application.h"
#include "platform/system/FileForUser.h"
#include "platform/text/ShownText.h"
#include "program/BoardForUser.h"
#include "program/ExportPicture.h"
#include "program/Worksheet.h"
#include "program/WorksheetOrder.h"
#include "translation/Translation.h"
#include "window/Form1.h"

namespace {

constexpr double kSavedPictureScale = 2;

// Where the program chose the place, the path to tell the user; nothing where the user chose it
// or cancelled.
std::optional<std::string> handOver(const FileForUser& file) {
  const std::optional<FileHandedOver> handed = HandFileToUser(file);
  // A cancelled hand-over and a place the user picked both end without a message.
  if (!handed || handed->chosenByUser) return std::nullopt;
  return ShownPath(handed->where);
}

struct Shortcuts : TObject {
  // On the wiring board Ctrl+S saves the board, as an editor saves what it edits.
  void SavePicture(TObject*) {
    if (TheModel().Wiring())
      SaveBoardFromWindow();
    else
      SavePictureFromWindow(*Form1);
  }
  void MakeWorksheet(TObject*) { MakeWorksheetFromWindow(*Form1); }
};
// Has static storage because the form's events refer to it after ConnectWindowFiles has returned.
Shortcuts shortcuts;

}  // namespace

// The circuit's name, in the current language, as the start of a file's name.
FileForUser PictureForUser(const PictureOfWindow& picture, const Positions& positions) {
  return {picture.circuit->name() + ".png", tr("PNG-Bild"), "image/png",
          PictureFileBytes(picture, PictureFormat::Png, kSavedPictureScale, false, positions)};
}

FileForUser WorksheetForUser(const PictureOfWindow& picture) {
  return {picture.circuit->worksheetFile() + ".pdf", tr("PDF-Dokument"), "application/pdf",
          WorksheetBytes(picture, false, RandomOrderNumber(picture.circuit->allPositions().size()))};
}

void SaveBoardFromWindow() {
  if (const auto where = handOver(BoardForUser(TheModel().ShownBoard().board())))
    Application->ShowMessage(trf("Die Aufgabe ist gespeichert: %1", {*where}));
}

void SavePictureFromWindow(TForm1& form) {
  if (const auto where = handOver(PictureForUser(PictureOf(form), TheModel().ShownPositions())))
    Application->ShowMessage(trf("Das Bild ist gespeichert: %1", {*where}));
}

void MakeWorksheetFromWindow(TForm1& form) {
  if (const auto where = handOver(WorksheetForUser(PictureOf(form))))
    Application->ShowMessage(trf("Das Arbeitsblatt ist gespeichert: %1", {*where}));
}

void ConnectWindowFiles(TForm1& form) {
  form.OnSavePicture = TNotifyEvent(&shortcuts, &Shortcuts::SavePicture);
  form.OnMakeWorksheet = TNotifyEvent(&shortcuts, &Shortcuts::MakeWorksheet);
}
