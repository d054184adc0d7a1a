#include "keypress.h"

#ifdef _WIN32

#include <conio.h>

void waitkey() { _getch(); }

#else

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Reads one byte from the terminal with line editing, echo and signal keys
// off, so that any key, Ctrl-C included, is the key press and the saved
// settings are always put back.
void readkey(int tty, const termios &saved) {
  termios raw = saved;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  if (tcsetattr(tty, TCSANOW, &raw) != 0) return;
  char key;
  while (read(tty, &key, 1) < 0 && errno == EINTR) {
  }
  tcsetattr(tty, TCSANOW, &saved);
}

}  // namespace

void waitkey() {
  int tty = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (tty < 0) return;
  termios saved;
  if (tcgetattr(tty, &saved) == 0) readkey(tty, saved);
  close(tty);
}

#endif
