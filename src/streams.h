#ifndef STUDENTS_STREAMS_H
#define STUDENTS_STREAMS_H

#include <cstddef>
#include <cstring>
#include <streambuf>
#include <string>
#include <string_view>

#include "encoding.h"

// Standard input and output as files, buffered here rather than by the C
// library, so that the first read or write that fails is seen with its cause
// and ends the run at once instead of passing for the end of input or going
// unnoticed.

// Standard input, read a buffer at a time. Once it has ended it stays
// ended, as C's streams do: a terminal that gave one end is not read again.
// At its very start, and only there, a UTF-8 byte-order mark is skipped,
// and a UTF-16 mark makes the rest UTF-16 in the mark's byte order, handed
// on as UTF-8; input with no mark passes as it is.
class stdinput : public std::streambuf {
 public:
  // A console gives text, in which no mark is looked for.
  explicit stdinput(bool console) : console_(console) {}

  // What the buffer holds that the program has not yet read, and the
  // first count of it taken: for answers read in place.
  [[nodiscard]] std::string_view held() const {
    return {gptr(), static_cast<std::size_t>(egptr() - gptr())};
  }
  void take(std::size_t count) { gbump(static_cast<int>(count)); }

 protected:
  int_type underflow() override;

 private:
  // Hands bytes read, or the end of input when there are none, to the mark
  // at the start and what it makes of the rest.
  void decode(std::string_view bytes);

  char buf_[65536]{};    // bytes read and not yet looked at
  std::string text_;     // what the program reads of them, not yet taken
  markedinput marked_;   // the mark at the start, and what it makes of the rest
  bool console_;         // standard input is a console's text, not bytes
  bool binary_ = false;  // standard input is read as plain bytes
  bool ended_ = false;   // a read has met the end of input
};

// Standard output, buffered here. At a terminal or a console it is written
// at every flush the program asks for, as the C library's streams write
// it. To a file or a pipe it is held until the buffer fills or flushoutput
// asks for it, so that a large listing costs a few large writes rather
// than a write a line.
class stdoutput : public std::streambuf {
 public:
  explicit stdoutput(bool terminal) : terminal_(terminal) { setp(buf_, buf_ + sizeof buf_); }

  // Writes all that is held, wherever the output goes.
  void drain();
  // Puts text in the buffer, as sputn does, but without its calls where
  // the text fits.
  void put(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(epptr() - pptr())) {
      xsputn(text.data(), static_cast<std::streamsize>(text.size()));
      return;
    }
    std::memcpy(pptr(), text.data(), text.size());
    pbump(static_cast<int>(text.size()));
  }
  // A flush that the program asks for, as sync does.
  void flush() {
    if (terminal_) drain();
  }

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  bool terminal_;      // a flush the program asks for is written at once
  char buf_[65536]{};  // bytes written by the program and not yet passed on
};

// Writes text to standard output, as std::cout.write does: straight into
// the buffer that openstreams put in place, and through std::cout while
// another buffer stands there (a test's).
void say(std::string_view text);
// Flushes standard output as std::cout.flush does: written at once at a
// terminal or a console, held for a file or a pipe.
void flushsaid();

// What standard input's buffer holds that the program has not yet read,
// for answers to be read in place, and the first count of it taken: empty
// while another buffer stands on standard input (a test's), whose
// characters are then read through std::cin.
std::string_view heldinput();
void takeinput(std::size_t count);

// Writes all that standard output holds, even to a file or a pipe: before
// every read of standard input, before the wait for a key, before anything
// said on standard error and at the end of the run, so that each prompt
// arrives before the read that waits for its answer and the two outputs
// keep their order in one file.
void flushoutput();

// Writes all that standard output holds, then waits for one key press at
// the console (waitkey): the wait shows nothing of its own, so what was
// written before it must be seen first.
void flushandwait();

// Puts the console in place for the run, and standard input and output on
// the buffers above: called once, before any answer is read.
void openstreams();

// Puts in and out in place of standard input's and output's buffers for as
// long as it lives, the ones that heldinput and flushoutput look into. Made as a
// static after the library's streams, it is gone before their cleanup, so
// the old buffers come back after a last flush.
class stdstreams {
 public:
  stdstreams(stdinput *in, stdoutput *out);
  ~stdstreams();
  stdstreams(const stdstreams &) = delete;
  stdstreams &operator=(const stdstreams &) = delete;

 private:
  std::streambuf *oldin_;
  std::streambuf *oldout_;
};

// Says on standard error what could not be done and why, in one line, after
// all that standard output holds, and ends the run with status 2.
[[noreturn]] void failed(const char *what, int error);

#endif
