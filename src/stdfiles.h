#ifndef STUDENTS_STDFILES_H
#define STUDENTS_STDFILES_H

#include <cstddef>
#include <streambuf>
#include <string>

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
 protected:
  int_type underflow() override;

 private:
  char buf_[4096]{};     // bytes read and not yet looked at
  std::string text_;     // what the program reads of them, not yet taken
  markedinput marked_;   // the mark at the start, and what it makes of the rest
  bool binary_ = false;  // standard input is read as plain bytes
  bool ended_ = false;   // a read has met the end of input
};

// Standard output's buffer, which passes what it holds to a sink of its
// own: a file or a pipe, or on Windows a console. At a terminal or a
// console it is passed on at every flush the program asks for, as the C
// library's streams pass it. To a file or a pipe it is held until the
// buffer fills or flushoutput asks for it, so that a large listing costs a
// few large writes rather than a write a line.
class outbuffer : public std::streambuf {
 public:
  explicit outbuffer(bool terminal) : terminal_(terminal) { setp(buf_, buf_ + sizeof buf_); }

  // Passes on all that is held, wherever the output goes.
  void drain();

 protected:
  int_type overflow(int_type c) override;
  int sync() override;
  // The sink: writes all of bytes, or ends the run saying why.
  virtual void send(const char *bytes, std::size_t size) = 0;

 private:
  bool terminal_;      // a flush the program asks for is passed on at once
  char buf_[65536]{};  // bytes written by the program and not yet passed on
};

// Standard output as a file, written by the platform's own write.
class stdoutput : public outbuffer {
 public:
  using outbuffer::outbuffer;

 protected:
  void send(const char *bytes, std::size_t size) override;
};

// Writes all that standard output holds, even to a file or a pipe: before
// every read of standard input, before the wait for a key, before anything
// said on standard error and at the end of the run, so that each prompt
// arrives before the read that waits for its answer and the two outputs
// keep their order in one file.
void flushoutput();

// Puts in and out in place of standard input's and output's buffers for as
// long as it lives. Made as a static after the library's streams, it is gone
// before their cleanup, so the old buffers come back after a last flush.
class stdstreams {
 public:
  stdstreams(std::streambuf *in, std::streambuf *out);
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

// The platform's own read of standard input and write of standard output,
// each done by the console file of the platform: the bytes moved, 0 at the
// end of input, or -1 with errno set. They wait while there is nothing to
// read or no room to write, and try again when a signal interrupts them.
long readstdin(char *buf, std::size_t size);
long writestdout(const char *buf, std::size_t size);
// Reads standard input as plain bytes from here on: UTF-16, whose bytes text
// mode would take for line ends and Ctrl-Z, is read so on Windows.
void binarystdin();

#endif
