// The program in a browser page: no command line, only the window, which fits the picture into
// the page and lives on after main returns while the page calls back with every event; beside it
// the page's own controls for a screen reader and its toolbar.
#include "platform/system/PreferredLanguages.h"
#include "program/ChooseLanguage.h"
#include "program/OpenWindow.h"
#include "program/web/AccessiblePage.h"
#include "program/web/PageCalls.h"
#include "program/web/PageToolbar.h"
#include "window/Form1.h"

int main() {
  SetLanguage(ChooseLanguage(std::nullopt, PreferredLanguages()));
  const int result = OpenWindow({.fit = true, .stackWhenUpright = true});
  if (Form1 != nullptr) {
    ConnectAccessiblePage(*Form1);
    ConnectToolbar(*Form1);
    // Text beside the picture at least 12 CSS pixels high, the window's font being 11 logical
    // pixels: the room at least 12/11 of the layout's extent.
    const TPoint stacked = Form1->StackedExtent(), beside = Form1->ContentExtent();
    constexpr int kReadable = 12;
    const int font = -TForm1::kWindowFont.Height;
    page::SetLayouts({.stackedWidth = stacked.X,
                      .stackedHeight = stacked.Y,
                      .pictureHeight = SidePanel::kBelowTop,
                      .readableWidth = (beside.X * kReadable + font - 1) / font,
                      .readableHeight = (beside.Y * kReadable + font - 1) / font});
  }
  return result;
}
