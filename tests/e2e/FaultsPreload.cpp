// Faults for the end-to-end tests, loaded into the program with LD_PRELOAD and chosen by the
// environment variable WECHSELSCHALTER_FAULT:
//   no-memory-for-pixels   calloc of a megabyte or more fails, and so does shmget: the window's
//                          pixels find no memory, as under a tight ulimit
//   die-after-shm-attach   the process is killed right after asking the server to attach a
//                          shared segment, as a SIGKILL at the worst moment would
//   interrupt-before-rename
//                          SIGINT arrives when a written file is about to take its name, as
//                          Ctrl+C at the worst moment would
//   interrupt-after-create SIGINT arrives right after a file is created exclusively, as the
//                          temporary that a written file starts as is
//   hangup-before-rename, hangup-after-create
//                          the same with SIGHUP, as when the terminal is closed
// Under AddressSanitizer run with ASAN_OPTIONS=verify_asan_link_order=0.
#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/shm.h>

#include <cstdarg>
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace {

bool fault(const char* name) {
  const char* chosen = std::getenv("WECHSELSCHALTER_FAULT");
  return chosen != nullptr && std::strcmp(chosen, name) == 0;
}

constexpr std::size_t kLarge = 1 << 20;

// dlsym may allocate itself: what it asks for while the real calloc is looked up comes from here.
alignas(16) char bootstrap[4096];
std::size_t bootstrapUsed = 0;

}  // namespace

extern "C" void* calloc(std::size_t count, std::size_t size) {
  using Calloc = void* (*)(std::size_t, std::size_t);
  static Calloc real = nullptr;
  static bool looking = false;
  if (real == nullptr) {
    if (looking) {
      void* memory = bootstrap + bootstrapUsed;
      bootstrapUsed += (count * size + 15) & ~std::size_t{15};
      return bootstrapUsed <= sizeof bootstrap ? memory : nullptr;
    }
    looking = true;
    real = reinterpret_cast<Calloc>(dlsym(RTLD_NEXT, "calloc"));
    looking = false;
  }
  if (fault("no-memory-for-pixels") && count * size >= kLarge) return nullptr;
  return real(count, size);
}

extern "C" int shmget(key_t key, std::size_t size, int flags) {
  using Shmget = int (*)(key_t, std::size_t, int);
  static const auto real = reinterpret_cast<Shmget>(dlsym(RTLD_NEXT, "shmget"));
  if (fault("no-memory-for-pixels") && size >= kLarge) return -1;
  return real(key, size, flags);
}

extern "C" int renameat(int fromDirectory, const char* from, int toDirectory, const char* to) {
  using Rename = int (*)(int, const char*, int, const char*);
  static const auto real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "renameat"));
  if (fault("interrupt-before-rename")) raise(SIGINT);
  if (fault("hangup-before-rename")) raise(SIGHUP);
  return real(fromDirectory, from, toDirectory, to);
}

extern "C" int openat(int directory, const char* path, int flags, ...) {
  using Open = int (*)(int, const char*, int, ...);
  static const auto real = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "openat"));
  mode_t mode = 0;
  if ((flags & O_CREAT) != 0) {
    va_list arguments;
    va_start(arguments, flags);
    mode = va_arg(arguments, mode_t);
    va_end(arguments);
  }
  const int fd = real(directory, path, flags, mode);
  if (fd >= 0 && (flags & (O_CREAT | O_EXCL)) == (O_CREAT | O_EXCL)) {
    if (fault("interrupt-after-create")) raise(SIGINT);
    if (fault("hangup-after-create")) raise(SIGHUP);
  }
  return fd;
}

extern "C" Bool XShmAttach(Display* display, XShmSegmentInfo* segment) {
  using Attach = Bool (*)(Display*, XShmSegmentInfo*);
  static const auto real = reinterpret_cast<Attach>(dlsym(RTLD_NEXT, "XShmAttach"));
  const Bool attached = real(display, segment);
  if (fault("die-after-shm-attach")) raise(SIGKILL);
  return attached;
}
