#ifndef STUDENTS_TESTS_PTY_H
#define STUDENTS_TESTS_PTY_H

// What the tests of the key wait share: a pseudo terminal of their own, its
// settings compared, a wait for a state, and a program started as the
// build's target is run (natively, or through the emulator that CTest
// names in STUDENTS_EMULATOR when the target is foreign).

#include <fcntl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// A pseudo terminal: the side the test types on and reads the screen from,
// and the name of the side a program is given.
struct Pty {
  int master = -1;
  std::string name;

  Pty() {
    master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return;
    name = ptsname(master);
  }
  ~Pty() { close(master); }
  Pty(const Pty &) = delete;
  Pty &operator=(const Pty &) = delete;
};

// Whether two terminal settings are the same in every field.
inline bool same(const termios &a, const termios &b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0 &&
         cfgetispeed(&a) == cfgetispeed(&b) && cfgetospeed(&a) == cfgetospeed(&b);
}

inline bool echoing(int fd) {
  termios t;
  return tcgetattr(fd, &t) == 0 && (t.c_lflag & ECHO) != 0;
}

// Waits until test holds; false after 5 s, long enough for a loaded machine
// to get round to what it was asked.
template <typename Test>
bool within(Test test) {
  const auto due = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!test()) {
    if (std::chrono::steady_clock::now() > due) return false;
    usleep(10000);
  }
  return true;
}

// The command that runs a program of the target, as a CMake list
// ("qemu-mips64el-static;-L;/usr/mips64el-linux-gnuabi64"); empty natively.
inline std::vector<std::string> emulator() {
  std::vector<std::string> words;
  const char *list = std::getenv("STUDENTS_EMULATOR");
  if (list == nullptr || *list == '\0') return words;
  std::string word;
  for (const char *c = list;; ++c) {
    if (*c == ';' || *c == '\0') {
      if (!word.empty()) words.push_back(word);
      word.clear();
      if (*c == '\0') return words;
    } else {
      word += *c;
    }
  }
}

inline bool emulated() { return !emulator().empty(); }

// Replaces the process with program, through the emulator if there is one;
// the emulator is itself a program, not a shell script, so that it runs
// with as few descriptors as the program is given. Status 127 if it cannot.
[[noreturn]] inline void execute(const char *program) {
  std::vector<std::string> words = emulator();
  words.emplace_back(program);
  std::vector<char *> argv(words.size() + 1, nullptr);
  // execvp takes the words as char *, which only a string that is not
  // const gives.
  // cppcheck-suppress constParameterReference
  std::transform(words.begin(), words.end(), argv.begin(), [](std::string &w) { return w.data(); });
  execvp(argv[0], argv.data());
  _exit(127);
}

// Whether sig reaches a process here: an emulator passes on only those of
// the target's signals that the machine under it has. qemu-user keeps
// SIGBUS, SIGFPE, SIGILL and SIGSEGV for the faults of the code it runs,
// and one of them sent by kill arrives only now and then, or as another
// (SIGILL as SIGSEGV), so the probe below cannot vouch for them. Asked of a
// child of its own, which the signal may end.
inline bool deliverable(int sig) {
  if (emulated() && (sig == SIGBUS || sig == SIGFPE || sig == SIGILL || sig == SIGSEGV))
    return false;
  const pid_t child = fork();
  if (child == 0) {
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, sig);
    sigset_t pending;
    sigemptyset(&pending);
    const bool came = sigprocmask(SIG_BLOCK, &one, nullptr) == 0 && kill(getpid(), sig) == 0 &&
                      sigpending(&pending) == 0 && sigismember(&pending, sig) == 1;
    _exit(came ? 0 : 1);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return false;
  return (WIFEXITED(status) && WEXITSTATUS(status) == 0) ||
         (WIFSIGNALED(status) && WTERMSIG(status) == sig);
}

#endif
