// Standard input and output through the program's own buffers and the
// system's reads and writes: on descriptors that another program left
// non-blocking, with a peer so slow that reads find nothing and writes find
// little room; output to a file or a pipe held in large blocks, and written
// before standard error and at the end of the run; listings of megabytes
// arriving whole, at a non-blocking pipe read late too; and output held or
// not as where it goes says, wherever the answers come from.

#include "streams.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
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
TEST(Streams, NonBlockingDescriptorsAndShortWritesLoseAndRepeatNothing) {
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
TEST(Streams, HeldOutputIsWrittenBeforeStandardError) {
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
TEST(Streams, WriteThatFailsAtTheEndIsToldOnce) {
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

namespace {

// An unlinked file that holds bytes, read from its start; -1 if it cannot
// be made.
int tempfile(const std::string &bytes) {
  const char *dir = std::getenv("TMPDIR");
  std::string path =
      std::string(dir != nullptr && *dir == '/' ? dir : "/tmp") + "/streams_test.XXXXXX";
  const int fd = mkstemp(path.data());
  if (fd < 0) return -1;
  unlink(path.c_str());
  if (write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    close(fd);
    return -1;
  }
  lseek(fd, 0, SEEK_SET);
  return fd;
}

// Starts the program with in as its standard input and out as its
// standard output.
pid_t start(int in, int out) {
  const pid_t child = fork();
  if (child == 0) {
    dup2(in, 0);
    dup2(out, 1);
    execute(PROGRAM);
  }
  return child;
}

bool exited(int status, int code) { return WIFEXITED(status) && WEXITSTATUS(status) == code; }

}  // namespace

// The program to a pipe that keeps each write apart, fed a class and asked
// for the listing: its output comes in blocks of many kilobytes, not a
// prompt or a line at a time.
TEST(Streams, OutputToAPipeIsWrittenInLargeBlocks) {
  int out[2];
  // macOS has no local sockets that keep each write apart.
  if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, out) != 0) GTEST_SKIP() << std::strerror(errno);
  std::string answers;
  for (int no = 1; no <= 3000; ++no) answers += "1 name " + std::to_string(no) + " 12.5\n";
  answers += "3\n5\n";
  const int input = tempfile(answers);
  ASSERT_GE(input, 0);
  const pid_t child = start(input, out[1]);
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
  EXPECT_TRUE(exited(status, 1)) << status;
  EXPECT_GT(bytes, 600000U);
  EXPECT_LE(writes, bytes / 4096) << writes << " writes for " << bytes << " bytes";
}

namespace {

const char kMenu[] =
    "\n    -------------------* MENU *-------------------\n"
    "1. Insert student.\n"
    "2. Delete student.\n"
    "3. Display all student.\n"
    "5. Exit.\n"
    "\n\n Pleas select a prosses : ";
const char kPrompts[] = "\n Insert neme :\n insert number student :\n Insert ave :";

// A session: the answers that enter a class, numbered 1 to students in
// order, a hundred of them a line, then list it listings times and exit;
// and the program's output for them.
struct Session {
  std::string answers;
  std::string output;
};

Session listed(int students, int listings) {
  Session session;
  std::string listing;
  for (int no = 1; no <= students; ++no) {
    const std::string number = std::to_string(no);
    const std::string average = std::to_string(no % 100);
    session.answers.append("1 s").append(number).append(" ").append(number).append(" ");
    session.answers.append(average).append(no % 100 == 0 ? "\n" : " ");
    session.output.append(kMenu).append(kPrompts);
    listing.append("s").append(number).append(" / ").append(number).append(" // ");
    listing.append(average).append("\n");
  }
  for (int i = 0; i < listings; ++i) {
    session.answers += "\n3";
    session.output += kMenu + listing;
  }
  session.answers += "\n5\n";
  session.output += kMenu;
  return session;
}

// Whether got is expected, and if not where they part.
testing::AssertionResult same(const std::string &got, const std::string &expected) {
  if (got == expected) return testing::AssertionSuccess();
  const auto parted = std::mismatch(got.begin(), got.end(), expected.begin(), expected.end());
  return testing::AssertionFailure()
         << got.size() << " bytes of " << expected.size() << ", the first difference at byte "
         << parted.first - got.begin();
}

// Everything that arrives on fd until its end, read from 0.3 s on, 4 KiB at
// a time with a pause after each: the pipe is full when the program writes,
// and each write finds room for part of a block at most.
std::string readlate(int fd) {
  usleep(300000);
  std::string got;
  char buf[4096];
  for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0; usleep(100))
    got.append(buf, static_cast<std::size_t>(n));
  return got;
}

}  // namespace

// Listings of megabytes, many buffers full written with no read between
// them, arrive byte for byte: to a file, to a pipe read as it comes, and to
// a non-blocking pipe read late and slowly, where writes find the pipe full
// or take part of a block. That pipe gets the whole output, or the run ends
// with status 2 and what arrived is the start of it.
TEST(Streams, ListingsPastTheBufferArriveWholeToAFileOrAPipe) {
  enum class Out : unsigned char { file, pipe, late };
  const struct {
    const char *what;
    Out out;
  } cases[] = {
      {"a file", Out::file},
      {"a pipe", Out::pipe},
      {"a non-blocking pipe read late", Out::late},
  };
  const Session session = listed(20000, 8);
  const int input = tempfile(session.answers);
  ASSERT_GE(input, 0);
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    lseek(input, 0, SEEK_SET);
    int out[2] = {-1, -1};  // where the output is read and written: one file, or a pipe
    if (c.out == Out::file) {
      out[0] = tempfile("");
      out[1] = out[0];
    } else {
      ASSERT_EQ(pipe(out), 0);
    }
    ASSERT_GE(out[0], 0);
    if (c.out == Out::late) nonblocking(out[1]);
    const pid_t child = start(input, out[1]);
    if (c.out != Out::file) close(out[1]);
    std::string got;
    if (c.out == Out::pipe) got = readall(out[0]);
    if (c.out == Out::late) got = readlate(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (c.out == Out::file) {
      lseek(out[0], 0, SEEK_SET);
      got = readall(out[0]);
    }
    close(out[0]);
    if (c.out == Out::late && exited(status, 2)) {
      EXPECT_TRUE(same(got, session.output.substr(0, got.size())));
    } else {
      EXPECT_TRUE(exited(status, 1)) << status;
      EXPECT_TRUE(same(got, session.output));
    }
  }
  close(input);
}

// Answers that arrive a byte at a time, so that each read finds about one,
// are read whole: a choice, a name, a number or an average that one read
// ends goes on where the next begins.
TEST(Streams, AnswersArrivingAByteAtATimeAreReadWhole) {
  const Session session = listed(30, 1);
  // A program that has ended is told, not a signal that ends the test.
  signal(SIGPIPE, SIG_IGN);
  int in[2];
  int out[2];
  ASSERT_EQ(pipe(in), 0);
  ASSERT_EQ(pipe(out), 0);
  const pid_t child = start(in[0], out[1]);
  close(in[0]);
  close(out[1]);
  for (const char c : session.answers) {
    ASSERT_EQ(write(in[1], &c, 1), 1);
    usleep(200);
  }
  close(in[1]);
  const std::string got = readall(out[0]);
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(exited(status, 1)) << status;
  EXPECT_TRUE(same(got, session.output));
}

namespace {

// How many write calls the process pid has made, as Linux counts them in
// /proc/PID/io; -1 where there is no such count.
long writecalls(pid_t pid) {
  std::ifstream io("/proc/" + std::to_string(pid) + "/io");
  std::string key;
  long count = 0;
  while (io >> key >> count) {
    if (key == "syscw:") return count;
  }
  return -1;
}

// Waits until child has ended, reading what it writes to the terminal
// meanwhile, and leaves it unreaped, its counts still to be read.
void drainuntilended(int terminal, pid_t child) {
  for (;;) {
    char buf[4096];
    pollfd ready{terminal, POLLIN, 0};
    if (poll(&ready, 1, 10) == 1 && read(terminal, buf, sizeof buf) > 0) continue;
    siginfo_t info{};
    if (waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
        info.si_pid == child)
      return;
  }
}

}  // namespace

// Whether output is held follows where it goes, whatever the input is. To a
// terminal, with the answers from a file, it is written as it comes: each
// listed line is a write of its own. To a file, with the answers typed at
// a terminal, it is held and written in blocks, and before each read:
// the file gets every byte. The writes are counted in /proc/PID/io, which
// Linux has.
TEST(Streams, OutputIsHeldForAFileNotATerminalWhereverTheAnswersComeFrom) {
  if (writecalls(getpid()) < 0) GTEST_SKIP() << "no count of write calls in /proc/PID/io";
  const int students = 3000;
  const Session session = listed(students, 1);
  for (const bool typed : {false, true}) {
    SCOPED_TRACE(typed ? "answers typed, output to a file"
                       : "answers from a file, output to a terminal");
    const Pty pty;
    const int terminal = open(pty.name.c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    // Typed answers are not echoed, so that no one need read the screen.
    termios settings{};
    tcgetattr(terminal, &settings);
    settings.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(terminal, TCSANOW, &settings);
    const int file = tempfile(typed ? "" : session.answers);
    ASSERT_GE(file, 0);
    const pid_t child = typed ? start(terminal, file) : start(file, terminal);
    close(terminal);
    if (typed) {
      ASSERT_EQ(write(pty.master, session.answers.data(), session.answers.size()),
                static_cast<ssize_t>(session.answers.size()));
    }
    drainuntilended(pty.master, child);
    const long writes = writecalls(child);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(exited(status, 1)) << status;
    if (typed) {
      lseek(file, 0, SEEK_SET);
      const std::string got = readall(file);
      EXPECT_TRUE(same(got, session.output));
      EXPECT_LE(writes, static_cast<long>(got.size() / 4096)) << "for " << got.size() << " bytes";
    } else {
      // At a terminal each piece goes out as it comes: per insertion the
      // menu's first line end, its rule and its choices, and each of the
      // three prompts; then the menus of the listing and of the exit, and
      // each line listed. A sanitizer's runtime may write more of its own.
      EXPECT_GE(writes, (7L * students) + 6);
    }
    close(file);
  }
}
