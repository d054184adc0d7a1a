// Standard input and output through the program's own buffers and the
// system's reads and writes: on descriptors that another program left
// non-blocking, with a peer so slow that reads find nothing and writes find
// little room; output to a file or a pipe held in large blocks, and written
// before standard error and at the end of the run.

#include "stdfiles.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "console.h"
#include "pty.h"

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
  openstreams();
  std::cout << std::cin.rdbuf();
  flushoutput();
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

namespace {

// Everything that can be read from fd until its end.
std::string readall(int fd) {
  std::string got;
  char buf[4096];
  for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;)
    got.append(buf, static_cast<std::size_t>(n));
  return got;
}

// Runs body in a child whose standard output and standard error are one
// pipe, as 2>&1 makes them; returns what the pipe got and sets status.
template <typename Body>
std::string joined(Body body, int &status) {
  int out[2];
  if (pipe(out) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], 1);
    dup2(out[1], 2);
    close(out[0]);
    close(out[1]);
    alarm(20);
    openstreams();
    body();
    _exit(0);
  }
  close(out[1]);
  std::string got = readall(out[0]);
  close(out[0]);
  waitpid(child, &status, 0);
  return got;
}

}  // namespace

// What is held for a pipe is written before a message on standard error,
// not after it or never.
TEST(Stdfiles, HeldOutputIsWrittenBeforeStandardError) {
  int status = 0;
  const std::string got = joined(
      [] {
        std::cout << "held" << std::endl;
        failed("go on", EINVAL);
      },
      status);
  EXPECT_EQ(got, "held\nstudents: cannot go on: Invalid argument\n");
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
}

// A write that fails at the end of the run is told once, not tried again by
// the flush before the message, and ends the run with status 2.
TEST(Stdfiles, WriteThatFailsAtTheEndIsToldOnce) {
  int err[2];
  int out[2];
  ASSERT_EQ(pipe(err), 0);
  ASSERT_EQ(pipe(out), 0);
  // Nobody reads the output, from the start: a write to it fails.
  close(out[0]);
  const pid_t child = fork();
  if (child == 0) {
    signal(SIGPIPE, SIG_IGN);
    dup2(out[1], 1);
    dup2(err[1], 2);
    for (const int fd : {out[1], err[0], err[1]}) close(fd);
    alarm(20);
    openstreams();
    std::cout << "held" << std::endl;
    std::exit(1);
  }
  close(out[1]);
  close(err[1]);
  const std::string told = readall(err[0]);
  close(err[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(told, "students: cannot write the output: Broken pipe\n");
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
}

// The program to a pipe that keeps each write apart, fed a class and asked
// for the listing: its output comes in blocks of many kilobytes, not a
// prompt or a line at a time.
TEST(Stdfiles, OutputToAPipeIsWrittenInLargeBlocks) {
  int out[2];
  // macOS has no local sockets that keep each write apart.
  if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, out) != 0) GTEST_SKIP() << std::strerror(errno);
  std::string answers;
  for (int no = 1; no <= 3000; ++no) answers += "1 name " + std::to_string(no) + " 12.5\n";
  answers += "3\n5\n";
  char path[] = "/tmp/stdfiles_test.XXXXXX";
  const int input = mkstemp(path);
  ASSERT_GE(input, 0);
  unlink(path);
  ASSERT_EQ(write(input, answers.data(), answers.size()), static_cast<ssize_t>(answers.size()));
  lseek(input, 0, SEEK_SET);
  const pid_t child = fork();
  if (child == 0) {
    dup2(input, 0);
    dup2(out[1], 1);
    execute(PROGRAM);
  }
  close(input);
  close(out[1]);
  std::size_t bytes = 0;
  std::size_t writes = 0;
  static char record[1 << 17];
  for (ssize_t n; (n = recv(out[0], record, sizeof record, 0)) > 0; ++writes) {
    bytes += static_cast<std::size_t>(n);
  }
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  EXPECT_GT(bytes, 600000U);
  EXPECT_LE(writes, bytes / 4096) << writes << " writes for " << bytes << " bytes";
}
