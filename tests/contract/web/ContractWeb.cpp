// Checks the back-end's promises on the browser's canvas. The page's test drives the steps
// through the functions below, each call with a user's gesture as the Fullscreen API wants; the
// table lands in window.contractTable once every step has run.
#include <emscripten.h>
#include <emscripten/em_js.h>

#include <memory>
#include <string>

#include "contract/BackendContract.h"
#include "platform/backend/NativeBackend.h"

namespace {

std::unique_ptr<Backend> backend;
std::unique_ptr<BackendContract> contract;

// clang-format off
// Escape's doing, as far as a page can do it.
EM_JS(void, exitPageFullScreen, (), { if (document.fullscreenElement) document.exitFullscreen().catch(() => {}); });
EM_JS(void, publish, (const char* table, int passed), {
  window.contractTable = UTF8ToString(table);
  window.contractPassed = passed !== 0;
});
EM_JS(void, sayReady, (), { window.contractReady = true; });
// clang-format on

void displayLost() {}
void displayError(const std::string&) {}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE int contract_next() {
  if (contract->next()) return 1;
  publish(contract->table("the browser's canvas").c_str(), contract->passed() ? 1 : 0);
  return 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE int contract_step_done() { return contract->stepDone() ? 1 : 0; }

extern "C" EMSCRIPTEN_KEEPALIVE int contract_wait() { return contract->waitMilliseconds(); }

extern "C" EMSCRIPTEN_KEEPALIVE void contract_timed_out() { contract->timedOut(); }

int main() {
  backend = OpenNativeBackend(displayLost, displayError);
  contract = std::make_unique<BackendContract>(*backend, [](NativeWindow&) { exitPageFullScreen(); });
  backend->whenEventsArrive([] {
    Event event;
    while (backend->pollEvent(event)) contract->take(event);
  });
  sayReady();
}
