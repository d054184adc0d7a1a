#ifndef STUDENTS_CONSOLE_H
#define STUDENTS_CONSOLE_H

// The console the program talks to: the one place that differs by platform,
// with one file for each, console-posix.cpp and console-windows.cpp, of
// which the build takes one.

// Puts standard input and output in place for the run: on a Windows console
// they speak UTF-16 with it and UTF-8 with the program; anywhere else they
// pass their bytes (in text mode on Windows). A read or write that fails
// ends the run with status 2, saying why on standard error. Called once,
// before any answer is read.
void openconsole();

// Waits for one key press read straight from the console, not from standard
// input: no echo and no Enter needed. A key is all the bytes it sends: one
// character, or Esc and what follows it for Alt, the arrows and the
// function keys (at a Windows console, _getch's two codes). An ill-formed
// UTF-8 sequence ends the key at the byte that cannot continue it, which
// stays for the next read. Answers that
// standard input has already read stay for the reads after it; a line typed
// ahead after the one being read is still with the console, so its first
// key ends the wait, as it does for _getch, and the rest of it stays.
// Returns at once when there is no console to read from.
//
// At a POSIX terminal, a wait reached in the background stops the program
// until it is brought to the foreground. A signal that would end the
// program ends it with the terminal as found; a stop gives the terminal
// back until the program goes on; a signal ignored at the start stays
// ignored.
void waitkey();

#endif
