// The page's languages: a "lang" in its address first, then the browser's list.
#include <emscripten.h>
#include <emscripten/em_js.h>

#include <cstdlib>

#include "platform/system/PreferredLanguages.h"

namespace {

// clang-format off
EM_JS(char*, pageLanguages, (), {
  const asked = new URLSearchParams(location.search).get("lang");
  const list = (asked ? [asked] : []).concat(navigator.languages || [navigator.language || ""]);
  const text = list.join(",");
  const length = lengthBytesUTF8(text) + 1;
  const memory = _malloc(length);
  stringToUTF8(text, memory, length);
  return memory;
});
// clang-format on

}  // namespace

std::vector<std::string> PreferredLanguages() {
  char* text = pageLanguages();
  std::vector<std::string> languages;
  std::string all = text;
  // The JavaScript side allocated the text with _malloc, so it is freed here, once copied into
  // all.
  std::free(text);
  // "de,en-US" gives "de" from 0 to 2, then "en-US" from 3 to 8; start is then 9, past the size,
  // and the loop ends. An empty text runs one round and adds nothing.
  for (size_t start = 0; start <= all.size();) {
    const size_t end = std::min(all.find(',', start), all.size());
    if (end > start) languages.push_back(all.substr(start, end - start));
    start = end + 1;
  }
  return languages;
}
