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
// input: no echo and no Enter needed, and answers already typed stay for the
// reads after it. Returns at once when there is no console to read from.
void waitkey();

#endif
