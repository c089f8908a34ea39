// The program in a browser page: no command line, only the window, which lives on after main
// returns while the page calls back with every event; and the page's own controls for a screen
// reader beside it.
#include "platform/system/PreferredLanguages.h"
#include "program/ChooseLanguage.h"
#include "program/OpenWindow.h"
#include "program/web/AccessiblePage.h"
#include "window/Form1.h"

int main() {
  SetLanguage(ChooseLanguage(std::nullopt, PreferredLanguages()));
  const int result = OpenWindow({});
  if (Form1 != nullptr) ConnectAccessiblePage(*Form1);
  return result;
}
