// The wait for a byte where the system has ppoll, which takes a descriptor
// of any number.

#include <poll.h>

#include "readkey.h"

int byteready(int fd, const timespec *left, const sigset_t *mask) {
  pollfd wanted{fd, POLLIN, 0};
  return ppoll(&wanted, 1, left, mask);
}
