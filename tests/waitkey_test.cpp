#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console.h"

namespace {

// Every signal's action and the signal mask, as a process has them.
struct Signals {
  struct sigaction actions[NSIG] = {};
  sigset_t mask{};

  Signals() {
    for (int sig = 1; sig < NSIG; ++sig) sigaction(sig, nullptr, &actions[sig]);
    sigprocmask(SIG_BLOCK, nullptr, &mask);
  }
  // The same actions and mask. The flags count only with a handler: the C
  // library may add flags of its own to a default action put back.
  bool operator==(const Signals &other) const {
    for (int sig = 1; sig < NSIG; ++sig) {
      const auto handler = actions[sig].sa_handler;
      if (handler != other.actions[sig].sa_handler) return false;
      if (handler != SIG_DFL && handler != SIG_IGN &&
          actions[sig].sa_flags != other.actions[sig].sa_flags)
        return false;
      if (sigismember(&mask, sig) != sigismember(&other.mask, sig)) return false;
    }
    return true;
  }
};

void onusr2(int /*sig*/) {}

// Runs waitkey in a child process whose controlling terminal is the slave
// side of pty, or that has none; returns its process id. The child starts
// with a handler of its own, an ignored signal and a blocked one, and
// exits with status 4 if waitkey leaves any signal's action or the mask
// otherwise than it found them.
pid_t startwaitkey(const char *pty) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  setsid();
  if (pty != nullptr) {
    const int tty = open(pty, O_RDWR);
    if (tty < 0 || ioctl(tty, TIOCSCTTY, 0) != 0) _exit(3);
  }
  signal(SIGUSR2, onusr2);
  signal(SIGPIPE, SIG_IGN);
  sigset_t blocked;
  sigemptyset(&blocked);
  sigaddset(&blocked, SIGWINCH);
  sigprocmask(SIG_BLOCK, &blocked, nullptr);
  alarm(10);
  const Signals before;
  waitkey();
  const Signals after;
  _exit(before == after ? 0 : 4);
}

// Whether two terminal settings are the same in every field.
bool same(const termios &a, const termios &b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0 &&
         cfgetispeed(&a) == cfgetispeed(&b) && cfgetospeed(&a) == cfgetospeed(&b);
}

// The settings of the wait, made from those found: no line editing, echo,
// signal keys or flow control, one byte at a time, and all else as found.
termios rawof(termios t) {
  t.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG);
  t.c_iflag &= ~static_cast<tcflag_t>(IXON);
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  return t;
}

int waitfor(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

bool echoing(int master) {
  termios t;
  return tcgetattr(master, &t) == 0 && (t.c_lflag & ECHO) != 0;
}

struct Pty {
  int master = -1;
  int slave = -1;  // held open so that the terminal outlives the child
  std::string name;

  Pty() {
    master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return;
    name = ptsname(master);
    slave = open(name.c_str(), O_RDWR | O_NOCTTY);
  }
  ~Pty() {
    close(slave);
    close(master);
  }
  Pty(const Pty &) = delete;
  Pty &operator=(const Pty &) = delete;
};

}  // namespace

TEST(Waitkey, ReturnsAtOnceWithoutATerminal) {
  const int status = waitfor(startwaitkey(nullptr));
  ASSERT_TRUE(WIFEXITED(status)) << "waitkey did not return";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Any single key ends the wait, Ctrl-C and the flow-control keys Ctrl-S and
// Ctrl-Q included, without Enter and without echo, and the terminal's
// settings are put back afterwards.
TEST(Waitkey, TakesOneKeyWithoutEchoAndRestoresTheTerminal) {
  for (const char *key : {"x", "\x03", "\x13", "\x11"}) {
    const Pty pty;
    ASSERT_GE(pty.slave, 0);
    termios before;
    ASSERT_EQ(tcgetattr(pty.master, &before), 0);
    const pid_t child = startwaitkey(pty.name.c_str());
    for (int tries = 0; echoing(pty.master) && tries < 500; ++tries) usleep(10000);
    ASSERT_FALSE(echoing(pty.master)) << "echo was never switched off";
    termios during;
    ASSERT_EQ(tcgetattr(pty.master, &during), 0);
    EXPECT_TRUE(same(during, rawof(before))) << "other settings changed during the wait";
    ASSERT_EQ(write(pty.master, key, 1), 1);
    const int status = waitfor(child);
    ASSERT_TRUE(WIFEXITED(status)) << "waitkey did not return for key " << int{key[0]};
    EXPECT_EQ(WEXITSTATUS(status), 0) << "4: signals left otherwise than found";

    termios after;
    ASSERT_EQ(tcgetattr(pty.master, &after), 0);
    EXPECT_TRUE(same(after, before)) << "the settings were not all put back";
    fcntl(pty.master, F_SETFL, O_NONBLOCK);
    char echoed[16];
    EXPECT_LE(read(pty.master, echoed, sizeof echoed), 0) << "the key was echoed";
  }
}
