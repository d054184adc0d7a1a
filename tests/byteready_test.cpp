// The wait for a byte with pselect, as macOS builds it, here on any POSIX
// system. Its descriptor set lies on the stack, which holds whatever the
// calls before it left there: each wait here comes after the stack below
// has been filled with ones, so that a word of the set left uncleared names
// descriptors that are not open, which pselect refuses.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <ctime>
#include <iterator>
#include <string>

#include "pty.h"
#include "readkey.h"

namespace {

// Twice what the set takes: a bit for each of 2^20 descriptors, 128 KiB.
constexpr std::size_t kFilled = std::size_t{1} << 18;

// Fills the stack below its caller's frame with ones, where the frame of
// the next function that the caller calls lies.
[[gnu::noinline]] void fillstack() {
  // Volatile, so that the writes stay; newer cppcheck takes the array for
  // one that is never written.
  // cppcheck-suppress constVariable
  volatile unsigned char ones[kFilled];
  std::fill(std::begin(ones), std::end(ones), 0xFF);
}

// byteready on fd over a stack of ones, within 10 ms.
int readyoverones(int fd) {
  fillstack();
  const timespec left{0, 10000000};
  return byteready(fd, &left, nullptr);
}

// How many descriptors this process may open, raised to 4096 where it is
// allowed, more than the test needs. macOS refuses a limit of RLIM_INFINITY
// although its hard limit says so.
int mostfiles() {
  constexpr rlim_t kEnough = 4096;
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0) return 0;
  files.rlim_cur = std::min(files.rlim_max, kEnough);
  setrlimit(RLIMIT_NOFILE, &files);
  getrlimit(RLIMIT_NOFILE, &files);
  return static_cast<int>(std::min(files.rlim_cur, kEnough));
}

}  // namespace

// A pipe at the last descriptor of the set's first word, inside its second
// word, and past FD_SETSIZE: with nothing to read, the wait ends when the
// time is over; with a byte there, it is ready. qemu-user copies the set
// into one of its own, which holds FD_SETSIZE descriptors.
TEST(Byteready, ClearsEveryWordOfTheSetUpToTheDescriptor) {
  const int most = mostfiles();
  std::string leftout;
  for (const int fd : {63, 100, 1100}) {
    if (fd >= most || (emulated() && fd >= FD_SETSIZE)) {
      leftout += " " + std::to_string(fd);
      continue;
    }
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    ASSERT_EQ(dup2(ends[0], fd), fd);
    EXPECT_EQ(readyoverones(fd), 0) << "descriptor " << fd << " with nothing to read";
    ASSERT_EQ(write(ends[1], "x", 1), 1);
    EXPECT_EQ(readyoverones(fd), 1) << "descriptor " << fd << " with a byte";
    close(fd);
    close(ends[0]);
    close(ends[1]);
  }
  if (!leftout.empty())
    GTEST_SKIP() << "left out descriptors" << leftout
                 << ", above what this machine allows or its emulator's sets hold";
}
