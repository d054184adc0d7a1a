// The wait for a byte where the system has no ppoll, as macOS has none (and
// its poll does not work on a terminal): pselect on a descriptor set sized
// for the descriptor, which macOS allows beyond FD_SETSIZE when asked for
// with _DARWIN_UNLIMITED_SELECT (which the build defines for this file).

#include <sys/select.h>

#include <cerrno>
#include <cstring>

#include "readkey.h"

namespace {

// The most descriptors a set here holds, more than a process can open on
// macOS (kern.maxfilesperproc); kept on the stack, as the wait runs when
// memory has run out.
constexpr int kMostDescriptors = 1 << 20;

}  // namespace

int byteready(int fd, const timespec *left, const sigset_t *mask) {
  if (fd < 0 || fd >= kMostDescriptors) {
    errno = EBADF;
    return -1;
  }
  fd_mask words[kMostDescriptors / NFDBITS];
  std::memset(words, 0, sizeof(fd_mask) * static_cast<std::size_t>((fd / NFDBITS) + 1));
  auto *wanted = reinterpret_cast<fd_set *>(words);
  FD_SET(fd, wanted);
  return pselect(fd + 1, wanted, nullptr, nullptr, left, mask);
}
