// The page's module of files, loaded the first time a file is asked for (PageFiles.h): the
// worksheet and the picture, made by the program's own writers from a main window that lives in
// memory, and handed to the browser as downloads.
#include <emscripten.h>

#include <cstdio>
#include <exception>

#include "platform/system/FileForUser.h"
#include "program/WindowFiles.h"
#include "translation/Translation.h"
#include "window/WindowPicture.h"

// 1 once the download is under way; 0 where the file could not be made.
extern "C" EMSCRIPTEN_KEEPALIVE int wechselschalter_files_make(int worksheet, int language, int left, int right) {
  try {
    SetLanguage(static_cast<Language>(language));
    const WindowPicture window;
    HandFileToUser(worksheet != 0 ? WorksheetForUser(window.picture()) : PictureForUser(window.picture(), left, right));
    return 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 0;
  }
}

int main() { return 0; }
