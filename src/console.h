#ifndef STUDENTS_CONSOLE_H
#define STUDENTS_CONSOLE_H

// The console the program talks to: everything that differs by platform,
// with one file for each, console-posix.cpp and console-windows.cpp, of
// which the build takes one. Nothing here calls back into the rest of the
// program: the streams above (streams.cpp) buffer the bytes and report what
// fails, and these move them, but for a Windows console, whose failures
// are told here with the system's own message.

#include <cstddef>
#include <cstdio>
#include <cstdlib>

// Makes the console ready for the run: on a Windows console, its input mode
// set for reading whole lines, put back as found when the run ends however
// it ends; anywhere else nothing. Called once, before anything is read or
// written.
void openconsole();

// Gives the console back as found when the run ends at once, with status
// 2, before the streams' own end: a Windows console's input mode;
// elsewhere nothing.
void closeconsole();

// Says on standard error what could not be done and why, in one line:
// "students: cannot WHAT: WHY". Then gives the console back and ends the
// run at once with status 2, without trying the output again. The one
// form of that line, for the streams' failures and the console's own.
[[noreturn]] inline void endrun(const char *what, const char *why) {
  // Nothing is left to do if standard error fails too.
  (void)std::fprintf(stderr, "students: cannot %s: %s\n", what, why);
  closeconsole();
  std::_Exit(2);
}

// Whether standard output is a terminal or a console, which is written at
// every flush, rather than a file or a pipe, whose output may be held.
bool stdoutterminal();
// Whether standard input is a Windows console, which gives text rather than
// bytes: no byte-order mark is looked for at its start.
bool stdinconsole();

// Standard input read and standard output written: the bytes moved, 0 at
// the end of input, or -1 with errno set. They wait while there is nothing
// to read or no room to write, and try again when a signal interrupts them.
// A Windows console is read and written in UTF-16 and given and taken as
// UTF-8; a failure there ends the run with status 2 and the system's
// message. Files and pipes pass their bytes as they are on POSIX, and in
// text mode on Windows.
long readstdin(char *buf, std::size_t size);
long writestdout(const char *buf, std::size_t size);
// Reads standard input as plain bytes from here on: UTF-16, whose bytes text
// mode would take for line ends and Ctrl-Z, is read so on Windows.
void binarystdin();

// Waits for one key press read straight from the console, not from standard
// input: no echo and no Enter needed. A key is all the bytes it sends: one
// character, or Esc and what follows it for Alt, the arrows and the
// function keys (at a Windows console, _getch's two codes). A character's
// bytes are a well-formed UTF-8 sequence: one that is ill-formed ends the
// key at the first byte that cannot continue it, and that byte stays for
// the terminal's next read. Answers that standard input has already read
// stay for the reads after it; a line typed ahead after the one being read
// is still with the console, so its first key ends the wait, as it does for
// _getch, and the rest of it stays. Returns at once when there is no
// console to read from. What the program has written should be flushed
// before, as the wait shows nothing of its own.
//
// At a POSIX terminal, a wait reached in the background stops the program
// until it is brought to the foreground. A signal that would end the
// program ends it with the terminal as found; a stop gives the terminal
// back until the program goes on; a signal ignored at the start stays
// ignored.
void waitkey();

#endif
