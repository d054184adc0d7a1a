#include "console.h"

#ifdef _WIN32

#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <conio.h>
#include <windows.h>

#include <iostream>
#include <optional>
#include <streambuf>
#include <string>

#include "widetext.h"

namespace {

// Standard input read from the console as UTF-16, a line at a time, and
// handed on as UTF-8.
class consolein : public std::streambuf {
 public:
  explicit consolein(HANDLE console) : console_(console) {}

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
    if (!ReadConsoleW(console_, wide, 1024, &got, nullptr) || got == 0) {
      text_.finish(bytes_);
      over_ = true;
      return;
    }
    text_.add(std::u16string(wide, wide + got), bytes_);
    over_ = text_.ended();
  }

  HANDLE console_;
  wideinput text_;
  std::string bytes_;  // UTF-8 not yet read by the program
  bool over_ = false;  // the input has ended
};

// Standard output written to the console as UTF-16.
class consoleout : public std::streambuf {
 public:
  explicit consoleout(HANDLE console) : console_(console) { setp(buf_, buf_ + sizeof buf_); }
  ~consoleout() override {
    drain();
    std::u16string rest;
    text_.finish(rest);
    write(rest);
  }
  consoleout(const consoleout &) = delete;
  consoleout &operator=(const consoleout &) = delete;

 protected:
  int_type overflow(int_type c) override {
    if (!drain()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
  }

  int sync() override { return drain() ? 0 : -1; }

 private:
  // Writes what the program has put out so far, but for a character that is
  // not yet whole.
  bool drain() {
    std::u16string wide;
    text_.add(std::string_view(pbase(), static_cast<std::size_t>(pptr() - pbase())), wide);
    setp(buf_, buf_ + sizeof buf_);
    return write(wide);
  }

  bool write(const std::u16string &text) {
    std::wstring wide(text.begin(), text.end());
    const wchar_t *at = wide.data();
    auto left = static_cast<DWORD>(wide.size());
    while (left > 0) {
      DWORD done = 0;
      if (!WriteConsoleW(console_, at, left, &done, nullptr) || done == 0) return false;
      at += done;
      left -= done;
    }
    return true;
  }

  HANDLE console_;
  wideoutput text_;
  char buf_[1024];  // UTF-8 written by the program, not yet converted
};

bool isconsole(HANDLE handle) {
  DWORD mode = 0;
  return GetConsoleMode(handle, &mode) != 0;
}

// The console streams put in place of standard input and output while the
// program runs; the old ones come back before the library's own cleanup.
class consolestreams {
 public:
  consolestreams() {
    HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (isconsole(in)) oldin_ = std::cin.rdbuf(&input_.emplace(in));
    if (isconsole(out)) oldout_ = std::cout.rdbuf(&output_.emplace(out));
  }
  ~consolestreams() {
    std::cout.flush();
    if (input_) std::cin.rdbuf(oldin_);
    if (output_) std::cout.rdbuf(oldout_);
  }
  consolestreams(const consolestreams &) = delete;
  consolestreams &operator=(const consolestreams &) = delete;

 private:
  std::optional<consolein> input_;
  std::optional<consoleout> output_;
  std::streambuf *oldin_ = nullptr;
  std::streambuf *oldout_ = nullptr;
};

}  // namespace

void openconsole() { static consolestreams streams; }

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

void openconsole() {}

void waitkey() {
  int tty = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (tty < 0) return;
  termios saved;
  if (tcgetattr(tty, &saved) == 0) readkey(tty, saved);
  close(tty);
}

#endif
