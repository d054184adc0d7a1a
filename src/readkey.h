#ifndef STUDENTS_READKEY_H
#define STUDENTS_READKEY_H

// One key read at a POSIX terminal, behind waitkey: the key's
// grammar, the wait itself, and the wait for a byte that each system does
// its own way (readkey-posix.cpp; byteready-ppoll.cpp or
// byteready-pselect.cpp, which the build chooses).

#include <csignal>
#include <cstddef>
#include <ctime>
#include <string>

// How many of the n bytes read so far make the first key, or 0 while it is
// short: one UTF-8 character, which ends at the first byte that cannot
// continue it; Esc alone or with one character (Alt); Esc [ with the
// parameter and intermediate bytes of a control sequence up to its final
// byte; Esc O and one byte; any of the Esc keys after one more Esc (Alt
// with an arrow). A key ends at 32 bytes, however it goes on.
std::size_t keylength(const unsigned char *key, std::size_t n);

// Reads one key at the terminal tty, raw while it waits, with what the
// rest of the program meets of signals and settings as they were outside.
// It sleeps only in the wait for a byte, whatever tty's flags: a read finds
// what is there, and the time limit between a key's bytes bounds only the
// wait for one that has not come.
// ahead holds bytes read from the terminal and not yet used: the key
// begins with them, and a byte read past the key goes back to their front,
// for the terminal's next read.
void readkey(int tty, std::string &ahead);

// Waits until fd has a byte to read, or until the time left is over if
// given, with mask as the signal mask meanwhile: 1 when it has, 0 when the
// time is over, -1 with errno set otherwise.
int byteready(int fd, const timespec *left, const sigset_t *mask);

#endif
