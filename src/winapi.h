#ifndef STUDENTS_WINAPI_H
#define STUDENTS_WINAPI_H

// The calls that the Windows console file makes to the system and to its C
// library, taken through one table. The program fills it with the real
// calls; a test puts its own in their place before it uses the console, to
// play a console, a key or a failure that it cannot bring about for real.
// Windows only: included by console-windows.cpp and its test.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <conio.h>
#include <io.h>
#include <windows.h>

#include <memory>
#include <streambuf>

struct winapi {
  decltype(&GetStdHandle) getstdhandle;
  decltype(&GetConsoleMode) getconsolemode;
  decltype(&SetConsoleMode) setconsolemode;
  decltype(&SetConsoleCtrlHandler) setconsolectrlhandler;
  decltype(&ReadConsoleW) readconsolew;
  decltype(&WriteConsoleW) writeconsolew;
  decltype(&_getch) getch;
  decltype(&_read) read;    // of standard input, which is no console
  decltype(&_write) write;  // of standard output, which is no console
  decltype(&_setmode) setmode;
};

// The most UTF-16 units that a console read asks for. Windows' console
// takes no more of a typed line than the read waiting for it has room for,
// its CR LF included, so this less two is the longest line that can be
// typed, about as long as cmd's.
constexpr DWORD kconsoleline = 8192;

// The calls in use, the real ones unless a test has changed them.
extern winapi api;

// The buffer of standard input for the handle in: the console's, read in
// UTF-16 with its input mode set for the read, when in is a console, or
// else a file's.
std::unique_ptr<std::streambuf> inputfor(HANDLE in);

#endif
