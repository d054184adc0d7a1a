// Standard input and output through the program's own buffers and the
// system's reads and writes, on descriptors that another program left
// non-blocking, with a peer so slow that reads find nothing and writes find
// little room.

#include "stdfiles.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <iostream>
#include <string>

#include "console.h"

namespace {

// 300 blocks of 4096 bytes, each beginning with 0xFF, so that many reads
// begin with that byte.
std::string pattern() {
  std::string bytes;
  for (int block = 0; block < 300; ++block) {
    bytes += '\xFF';
    for (int i = 1; i < 4096; ++i) bytes += static_cast<char>('a' + ((block + i) % 26));
  }
  return bytes;
}

void nonblocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }

// The program's side: copies standard input to standard output through
// the program's buffers, both left non-blocking, the output with little
// room.
[[noreturn]] void copier(int in, int out) {
  signal(SIGPIPE, SIG_DFL);
  dup2(in, 0);
  dup2(out, 1);
  nonblocking(0);
  nonblocking(1);
  const int small = 4096;
  setsockopt(1, SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
  alarm(60);
  openconsole();
  std::cout << std::cin.rdbuf();
  std::cout.flush();
  _exit(0);
}

}  // namespace

// Every byte comes through once and in order, a 0xFF at the start of a read
// among them, and waiting for the slow peer costs next to no processor
// time: the retries wait in poll rather than spin.
TEST(Stdfiles, NonBlockingDescriptorsAndShortWritesLoseAndRepeatNothing) {
  int in[2];
  int out[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, in), 0);
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, out), 0);
  // A program that has ended is told, not a signal that ends the test.
  signal(SIGPIPE, SIG_IGN);
  const pid_t child = fork();
  if (child == 0) copier(in[1], out[1]);
  close(in[1]);
  close(out[1]);
  nonblocking(in[0]);
  nonblocking(out[0]);

  const std::string sent = pattern();
  std::string received;
  std::size_t written = 0;
  const auto start = std::chrono::steady_clock::now();
  const auto due = start + std::chrono::seconds(20);
  while (received.size() < sent.size() && std::chrono::steady_clock::now() < due) {
    if (written < sent.size()) {
      const ssize_t n =
          write(in[0], sent.data() + written, std::min<std::size_t>(3000, sent.size() - written));
      if (n > 0) written += static_cast<std::size_t>(n);
      if (written == sent.size()) shutdown(in[0], SHUT_WR);
    }
    char buf[3000];
    const ssize_t n = read(out[0], buf, sizeof buf);
    if (n > 0) received.append(buf, static_cast<std::size_t>(n));
    if (n == 0) break;
    usleep(2000);
  }
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  close(in[0]);
  close(out[0]);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     (static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6);

  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  ASSERT_EQ(received.size(), sent.size()) << "bytes lost or repeated";
  EXPECT_TRUE(received == sent) << "bytes out of order";
  EXPECT_LT(cpu, wall / 4) << "the program spun for " << cpu << " s of " << wall << " s";
}
