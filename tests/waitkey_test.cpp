#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "console.h"

namespace {

// Runs waitkey in a child process whose controlling terminal is the slave
// side of pty, or that has none; returns its process id.
pid_t startwaitkey(const char *pty) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  setsid();
  if (pty != nullptr) {
    const int tty = open(pty, O_RDWR);
    if (tty < 0 || ioctl(tty, TIOCSCTTY, 0) != 0) _exit(3);
  }
  alarm(10);
  waitkey();
  _exit(0);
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
    ASSERT_EQ(write(pty.master, key, 1), 1);
    const int status = waitfor(child);
    ASSERT_TRUE(WIFEXITED(status)) << "waitkey did not return for key " << int{key[0]};
    EXPECT_EQ(WEXITSTATUS(status), 0);

    termios after;
    ASSERT_EQ(tcgetattr(pty.master, &after), 0);
    EXPECT_EQ(after.c_lflag, before.c_lflag);
    EXPECT_EQ(after.c_iflag, before.c_iflag);
    EXPECT_EQ(after.c_cc[VMIN], before.c_cc[VMIN]);
    fcntl(pty.master, F_SETFL, O_NONBLOCK);
    char echoed[16];
    EXPECT_LE(read(pty.master, echoed, sizeof echoed), 0) << "the key was echoed";
  }
}
