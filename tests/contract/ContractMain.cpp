// Checks the back-end's promises on a window of the off-screen back-end or the target's own:
//   backend_contract offscreen|native
// Where the window system's user can end full screen, CONTRACT_END_FULL_SCREEN names the
// command that does so. Prints one line for each check; exit code 0 when none failed.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "contract/BackendContract.h"
#include "platform/backend/NativeBackend.h"
#include "platform/backend/offscreen/OffscreenBackend.h"

namespace {

void run(Backend& backend, BackendContract& contract) {
  using Clock = std::chrono::steady_clock;
  while (contract.next()) {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(contract.waitMilliseconds());
    Event event;
    while (!contract.stepDone()) {
      if (backend.pollEvent(event)) {
        contract.take(event);
      } else if (Clock::now() >= deadline) {
        contract.timedOut();
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    }
  }
}

void displayLost() { std::fputs("backend_contract: the display went away\n", stderr); }
void displayError(const std::string& detail) { std::fprintf(stderr, "backend_contract: %s\n", detail.c_str()); }

}  // namespace

int main(int argc, char** argv) {
  const std::string which = argc > 1 ? argv[1] : "offscreen";
  std::unique_ptr<Backend> backend;
  BackendContract::EndFullScreen endFullScreen;
  if (which == "offscreen") {
    backend = std::make_unique<OffscreenBackend>();
    endFullScreen = [](NativeWindow& window) { static_cast<OffscreenWindow&>(window).endFullScreen(); };
  } else {
    try {
      backend = OpenNativeBackend(displayLost, displayError);
    } catch (const DisplayUnavailable& error) {
      std::fprintf(stderr, "backend_contract: no display: %s\n", error.what());
      return 1;
    }
    if (const char* command = std::getenv("CONTRACT_END_FULL_SCREEN"))
      endFullScreen = [command](NativeWindow&) {
        if (std::system(command) != 0) std::fprintf(stderr, "backend_contract: %s failed\n", command);
      };
  }
  BackendContract contract(*backend, endFullScreen);
  run(*backend, contract);
  const std::string name = which == "offscreen" ? which : which + " (" + (argc > 2 ? argv[2] : "the target's") + ")";
  std::fputs(contract.table(name).c_str(), stdout);
  return contract.passed() ? 0 : 1;
}
