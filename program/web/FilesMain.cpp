// The page's module of files, loaded the first time a file is asked for (PageFiles.h): the
// worksheet and the picture, made by the program's own writers from a main window that lives in
// memory, and handed to the browser as downloads.
#include <emscripten.h>

#include <cstdio>
#include <exception>

#include "circuit/family/Circuit.h"
#include "platform/system/FileForUser.h"
#include "program/WindowFiles.h"
#include "translation/Translation.h"
#include "window/WindowPicture.h"

// 1 once the download is under way; 0 where the file could not be made.
// The circuit is its place in the family; the positions are the levers' left, right and middle;
// the picture in the clear view and the voltage view where the window shows them.
extern "C" EMSCRIPTEN_KEEPALIVE int wechselschalter_files_make(int worksheet, int language, int circuit, int left,
                                                               int right, int middle, int clearView, int voltage) {
  try {
    SetLanguage(static_cast<Language>(language));
    const WindowPicture window(*CircuitFamily().at(static_cast<size_t>(circuit)),
                               {.clearView = clearView != 0, .voltage = voltage != 0});
    HandFileToUser(worksheet != 0 ? WorksheetForUser(window.picture())
                                  : PictureForUser(window.picture(), {left, right, middle}));
    return 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 0;
  }
}

int main() { return 0; }
