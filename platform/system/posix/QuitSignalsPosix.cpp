#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "platform/system/QuitSignals.h"

namespace {

constexpr unsigned kSecondsToEndByItself = 2;

volatile sig_atomic_t announced = 0;
int announcement[2] = {-1, -1};

void endNow(int) { _exit(0); }

void announce(int) {
  if (announced == 0) _exit(0);
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(announcement[1], &byte, 1);
  alarm(kSecondsToEndByItself);
  errno = saved;
}

void handle(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, nullptr);
}

}  // namespace

void EndAtOnceOnQuitSignals() {
  handle(SIGALRM, endNow);
  handle(SIGTERM, announce);
  handle(SIGINT, announce);
}

int AnnounceQuitSignals() {
  if (announcement[0] < 0 && pipe2(announcement, O_CLOEXEC | O_NONBLOCK) != 0) return -1;
  announced = 1;
  return announcement[0];
}

bool TakeQuitSignal() {
  if (announcement[0] < 0) return false;
  char bytes[16];
  bool any = false;
  while (read(announcement[0], bytes, sizeof bytes) > 0) any = true;
  return any;
}
