// The console on Windows: a console read and written in UTF-16, standard
// input and output redirected to files or pipes read and written in text
// mode, and the key press read with _getch.

#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <conio.h>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <streambuf>
#include <string>

#include "console.h"
#include "encoding.h"
#include "stdfiles.h"

namespace {

// Says on standard error what could not be done, with the system's own
// message for error, in one line, and ends the run with status 2, as
// failed does for the C library's errors.
[[noreturn]] void failedsystem(const char *what, DWORD error) {
  char text[512];
  DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                error, 0, text, sizeof text, nullptr);
  // The message ends with a full stop and a line end, which the line has
  // of its own.
  while (length > 0 && (text[length - 1] == '\r' || text[length - 1] == '\n' ||
                        text[length - 1] == '.' || text[length - 1] == ' '))
    --length;
  if (length == 0) {
    (void)std::fprintf(stderr, "students: cannot %s: system error %lu\n", what, error);
  } else {
    (void)std::fprintf(stderr, "students: cannot %s: %.*s\n", what, static_cast<int>(length), text);
  }
  std::_Exit(2);
}

// Standard input read from the console as UTF-16, a line at a time, and
// handed on as UTF-8. For as long as it reads, the console reads whole
// lines, shows what is typed and takes Ctrl-C as the end of the program,
// whatever an earlier program left it doing.
class consolein : public std::streambuf {
 public:
  explicit consolein(HANDLE console) : console_(console) {
    if (GetConsoleMode(console_, &oldmode_) == 0) return;
    restore_ = true;
    SetConsoleMode(console_,
                   oldmode_ | ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_PROCESSED_INPUT);
  }
  ~consolein() override {
    if (restore_) SetConsoleMode(console_, oldmode_);
  }
  consolein(const consolein &) = delete;
  consolein &operator=(const consolein &) = delete;

 protected:
  int_type underflow() override {
    bytes_.clear();
    while (bytes_.empty() && !over_) readconsole();
    if (bytes_.empty()) return traits_type::eof();
    setg(bytes_.data(), bytes_.data(), bytes_.data() + bytes_.size());
    return traits_type::to_int_type(bytes_[0]);
  }

 private:
  void readconsole() {
    wchar_t wide[1024];
    DWORD got = 0;
    flushoutput();
    SetLastError(ERROR_SUCCESS);
    const BOOL read = ReadConsoleW(console_, wide, 1024, &got, nullptr);
    // Ctrl-C and Ctrl-Break cut the read short. The console's own handler
    // ends the program for them, as it ends any console program; until it
    // does, the read is made again, never taken for the end of input.
    if (GetLastError() == ERROR_OPERATION_ABORTED) return;
    if (read == 0) failedsystem("read the input", GetLastError());
    if (got == 0) {
      text_.finish(bytes_);
      over_ = true;
      return;
    }
    text_.add(std::u16string(wide, wide + got), bytes_);
    over_ = text_.ended();
  }

  HANDLE console_;
  wideinput text_;
  std::string bytes_;     // UTF-8 not yet read by the program
  bool over_ = false;     // the input has ended
  DWORD oldmode_ = 0;     // the console's input mode before the program
  bool restore_ = false;  // oldmode_ is to be put back
};

// Standard output written to the console as UTF-16, at every flush the
// program asks for.
class consoleout : public outbuffer {
 public:
  explicit consoleout(HANDLE console) : outbuffer(true), console_(console) {}
  ~consoleout() override {
    drain();
    std::u16string rest;
    text_.finish(rest);
    write(rest);
  }
  consoleout(const consoleout &) = delete;
  consoleout &operator=(const consoleout &) = delete;

 protected:
  // Writes bytes but for a character that is not yet whole, which waits for
  // the rest of it. A write that fails ends the run.
  void send(const char *bytes, std::size_t size) override {
    std::u16string wide;
    text_.add(std::string_view(bytes, size), wide);
    write(wide);
  }

 private:
  void write(const std::u16string &text) {
    std::wstring wide(text.begin(), text.end());
    const wchar_t *at = wide.data();
    auto left = static_cast<DWORD>(wide.size());
    while (left > 0) {
      DWORD done = 0;
      if (WriteConsoleW(console_, at, left, &done, nullptr) == 0) {
        failedsystem("write the output", GetLastError());
      }
      if (done == 0) failedsystem("write the output", ERROR_WRITE_FAULT);
      at += done;
      left -= done;
    }
  }

  HANDLE console_;
  wideoutput text_;
};

bool isconsole(HANDLE handle) {
  DWORD mode = 0;
  return GetConsoleMode(handle, &mode) != 0;
}

// The buffer of standard input: the console's, or else a file's.
std::unique_ptr<std::streambuf> inputfor(HANDLE in) {
  if (isconsole(in)) return std::make_unique<consolein>(in);
  return std::make_unique<stdinput>();
}

// The buffer of standard output: the console's, or else a file's.
std::unique_ptr<std::streambuf> outputfor(HANDLE out) {
  if (isconsole(out)) return std::make_unique<consoleout>(out);
  return std::make_unique<stdoutput>(false);
}

// Whether the system's error says a pipe's other end has gone. The C
// library reads ERROR_NO_DATA, which Windows gives for a pipe whose reader
// has gone, as EINVAL; wine gives ERROR_PIPE_NOT_CONNECTED.
bool closedpipe(unsigned long error) {
  return error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE || error == ERROR_PIPE_NOT_CONNECTED;
}

// The most that _read and _write are given at once.
constexpr unsigned kMost = 1U << 30;
unsigned clamp(std::size_t size) { return size < kMost ? static_cast<unsigned>(size) : kMost; }

}  // namespace

void openconsole() {
  static const std::unique_ptr<std::streambuf> input = inputfor(GetStdHandle(STD_INPUT_HANDLE));
  static const std::unique_ptr<std::streambuf> output = outputfor(GetStdHandle(STD_OUTPUT_HANDLE));
  static const stdstreams streams(input.get(), output.get());
}

// Arrows, Home, Del and the function keys give _getch two codes, 0 or 0xE0
// and then the key's own: both are one key.
void waitkey() {
  flushoutput();
  const int code = _getch();
  if (code == 0 || code == 0xE0) _getch();
}

// Text mode: CR LF is read as LF, a Ctrl-Z ends the input, and each LF is
// written as CR LF.
void binarystdin() { _setmode(0, _O_BINARY); }

long readstdin(char *buf, std::size_t size) { return _read(0, buf, clamp(size)); }
long writestdout(const char *buf, std::size_t size) {
  const int done = _write(1, buf, clamp(size));
  if (done < 0 && closedpipe(_doserrno)) errno = EPIPE;
  return done;
}
