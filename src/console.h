#ifndef STUDENTS_CONSOLE_H
#define STUDENTS_CONSOLE_H

// The console the program talks to: the one place that differs by platform.

// Makes standard input and output speak UTF-8 with the console. On a Windows
// console they go through the console's UTF-16 functions; a stream
// redirected to a file or a pipe, and every stream elsewhere, passes its
// bytes unchanged. Called once, before any answer is read.
void openconsole();

// Waits for one key press read straight from the console, not from standard
// input: no echo and no Enter needed. Returns at once when there is no
// console to read from.
void waitkey();

#endif
