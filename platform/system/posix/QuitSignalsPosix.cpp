#include "platform/system/posix/QuitSignalsPosix.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <initializer_list>

#include "platform/system/QuitSignals.h"

namespace {

constexpr unsigned kSecondsToEndByItself = 2;

enum Ending : int { ExitQuietly, DieBySignal, Announce };
volatile sig_atomic_t ending = ExitQuietly;
int announcement[2] = {-1, -1};
// Written before the flag is set, read only in the handler while the flag is set.
char temporary[PATH_MAX + 1];
volatile sig_atomic_t hasTemporary = 0;

void endNow(int) { _exit(0); }

void onQuit(int signal) {
  if (hasTemporary != 0) unlink(temporary);
  switch (ending) {
    case Announce: {
      // The interrupted code may be about to read errno, which write can change.
      const int saved = errno;
      const char byte = 1;
      [[maybe_unused]] const ssize_t written = write(announcement[1], &byte, 1);
      alarm(kSecondsToEndByItself);
      errno = saved;
      return;
    }
    case DieBySignal: {
      // The signal again with its own meaning, once the handler returns.
      struct sigaction standard {};
      standard.sa_handler = SIG_DFL;
      sigaction(signal, &standard, nullptr);
      raise(signal);
      return;
    }
    default: _exit(0);
  }
}

void handle(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, nullptr);
}

// A closed terminal hangs the program up as Ctrl+C interrupts it; started under nohup, which
// ignores the hangup, it goes on ignoring it.
bool hangupIgnored() {
  struct sigaction now {};
  sigaction(SIGHUP, nullptr, &now);
  return now.sa_handler == SIG_IGN;
}

}  // namespace

void CatchQuitSignals() {
  handle(SIGALRM, endNow);
  handle(SIGTERM, onQuit);
  handle(SIGINT, onQuit);
  if (!hangupIgnored()) handle(SIGHUP, onQuit);
  const sigset_t quit = QuitSignalSet();
  sigprocmask(SIG_UNBLOCK, &quit, nullptr);
}

sigset_t QuitSignalSet() {
  sigset_t quit;
  sigemptyset(&quit);
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&quit, signal);
  return quit;
}

void FailOnQuitSignals() { ending = DieBySignal; }

void RemoveOnQuitSignal(const char* temporaryPath) {
  hasTemporary = 0;
  if (temporaryPath == nullptr || std::strlen(temporaryPath) > PATH_MAX) return;
  std::strcpy(temporary, temporaryPath);
  hasTemporary = 1;
}

int AnnounceQuitSignals() {
  // A second call reuses the pipe. Non-blocking, a full pipe cannot hold up the handler, and
  // TakeQuitSignal's loop ends when it is empty.
  if (announcement[0] < 0 && pipe2(announcement, O_CLOEXEC | O_NONBLOCK) != 0) return -1;
  ending = Announce;
  return announcement[0];
}

bool TakeQuitSignal() {
  if (announcement[0] < 0) return false;
  char bytes[16];
  bool any = false;
  while (read(announcement[0], bytes, sizeof bytes) > 0) any = true;
  return any;
}
