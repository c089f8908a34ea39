// Starts a program with SIGTERM already sent to it and held back: the parent blocks it, as some
// launchers leave it, and it arrives before the program's first instruction. The program must
// take it as soon as it can and end with exit code 0, as SIGTERM at any later moment does.
// Usage: signalled_launcher PROGRAM [ARGUMENTS...]
#include <signal.h>
#include <unistd.h>

int main(int, char** argv) {
  sigset_t term;
  sigemptyset(&term);
  sigaddset(&term, SIGTERM);
  sigprocmask(SIG_BLOCK, &term, nullptr);
  kill(getpid(), SIGTERM);
  execv(argv[1], argv + 1);
  return 127;
}
