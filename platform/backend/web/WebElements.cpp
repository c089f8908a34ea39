/*
 * Copies the element ids from C++ into Module.webElements, so that C++ and the page's scripts
 * share one set of names.
 */
#include "platform/backend/web/WebElements.h"

#include <emscripten.h>
#include <emscripten/em_js.h>

namespace {

// clang-format off
EM_JS(void, nameElements, (const char* canvas, const char* stage, const char* firstPicture), {
  Module.webElements = {canvas: UTF8ToString(canvas), stage: UTF8ToString(stage),
                        firstPicture: UTF8ToString(firstPicture)};
});
// clang-format on

}  // namespace

// Must run before any script that reads them.
void web_elements::NameWebElements() { nameElements(kCanvas, kStage, kFirstPicture); }
