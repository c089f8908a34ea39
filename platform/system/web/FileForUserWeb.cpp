#include <emscripten.h>
#include <emscripten/em_js.h>

#include "platform/system/FileForUser.h"

namespace {

// clang-format off
EM_JS(void, download, (const char* name, const char* mediaType, const char* bytes, int size), {
  const blob = new Blob([HEAPU8.slice(bytes, bytes + size)], {type: UTF8ToString(mediaType)});
  const url = URL.createObjectURL(blob);
  const link = document.createElement("a");
  link.href = url;
  link.download = UTF8ToString(name);
  link.hidden = true;
  document.body.appendChild(link);
  link.click();
  link.remove();
  // The browser has taken the bytes once the click has been handled.
  setTimeout(() => URL.revokeObjectURL(url), 60000);
});
// clang-format on

}  // namespace

// The browser decides where a download goes, and shows it in its own way.
std::optional<FileHandedOver> HandFileToUser(const FileForUser& file) {
  download(file.name.c_str(), file.mediaType.c_str(), file.bytes.data(), static_cast<int>(file.bytes.size()));
  return FileHandedOver{file.name, true};
}
