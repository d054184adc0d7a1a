#ifndef STUDENTS_WINAPI_H
#define STUDENTS_WINAPI_H

// The calls that the Windows console file makes to the system and to its C
// library, taken through one table. The program fills it with the real
// calls; a test puts its own in their place before it uses the console, to
// play a console, a key or a failure that it cannot bring about for real.
// Windows only: included by console-windows.cpp and its test, which also
// drives the console reader below.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <conio.h>
#include <io.h>
#include <windows.h>

#include <cstddef>
#include <string>

#include "encoding.h"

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

// Standard input read from a console as UTF-16, a line at a time, and
// handed on as UTF-8. For as long as it lives, the console reads whole
// lines, shows what is typed and takes Ctrl-C as the end of the program,
// whatever an earlier program left it doing; its mode is put back as found
// when it is gone, when a read fails, and by Ctrl-C, Ctrl-Break or the
// console's closing, before the system's handler ends the run.
class consolereader {
 public:
  explicit consolereader(HANDLE console);
  ~consolereader();
  consolereader(const consolereader &) = delete;
  consolereader &operator=(const consolereader &) = delete;

  // Gives up to size bytes of what the console has read, reading a line
  // when none is waiting; 0 at the end of input. A read that fails ends the
  // run with status 2 and the system's message.
  long read(char *buf, std::size_t size);

 private:
  void readconsole();

  HANDLE console_;
  wchar_t wide_[kconsoleline]{};  // the units of a console read
  utf16toutf8 text_;              // what turns them into UTF-8
  std::string bytes_;             // UTF-8 not yet given to the program
  bool over_ = false;             // the input has ended
};

#endif
