/*
 * Moves bytes between the platform's read and write calls and the buffers of std::cin and
 * std::cout. Input goes from readstdin through marked_ into text_, which becomes the get area;
 * output gathers in outbuffer until drain hands it to send. The two meet in flushoutput, which
 * runs before each read and before failed tells its cause.
 */
#include "stdfiles.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string_view>

namespace {

// Says on standard error what could not be done and why, in one line, and
// ends the run with status 2: for a failed write, without trying the
// output again.
[[noreturn]] void tell(const char *what, int error) {
  // Nothing is left to do if standard error fails too.
  (void)std::fprintf(stderr, "students: cannot %s: %s\n", what, std::strerror(error));
  std::_Exit(2);
}

}  // namespace

stdinput::int_type stdinput::underflow() {
  text_.clear();
  while (text_.empty() && !ended_) {
    flushoutput();
    // While the mark is undecided, one byte is asked for at a time, so that none beyond it has
    // been read when binarystdin changes the mode.
    const long got = readstdin(buf_, marked_.deciding() ? 1 : sizeof buf_);
    if (got < 0) failed("read the input", errno);
    if (got == 0) {
      marked_.finish(text_);
      ended_ = true;
      continue;
    }
    marked_.add(std::string_view(buf_, static_cast<std::size_t>(got)), text_);
    ended_ = marked_.ended();
    if (marked_.wide() && !binary_) {
      binarystdin();
      binary_ = true;
    }
  }
  if (text_.empty()) return traits_type::eof();
  setg(text_.data(), text_.data(), text_.data() + text_.size());
  return traits_type::to_int_type(text_[0]);
}

outbuffer::int_type outbuffer::overflow(int_type c) {
  drain();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

int outbuffer::sync() {
  if (terminal_) drain();
  return 0;
}

void outbuffer::drain() {
  const auto size = static_cast<std::size_t>(pptr() - pbase());
  // Resets only the pointers: the bytes stay in buf_ for send, and size has to be taken first.
  setp(buf_, buf_ + sizeof buf_);
  if (size > 0) send(buf_, size);
}

void stdoutput::send(const char *bytes, std::size_t size) {
  const char *end = bytes + size;
  while (bytes < end) {
    const long done = writestdout(bytes, static_cast<std::size_t>(end - bytes));
    // A write that returns 0 reports no errno, so EIO is given as the cause.
    if (done <= 0) tell("write the output", done < 0 ? errno : EIO);
    bytes += done;
  }
}

void flushoutput() {
  std::streambuf *out = std::cout.rdbuf();
  auto *held = dynamic_cast<outbuffer *>(out);
  if (held != nullptr) {
    held->drain();
  } else if (out != nullptr) {
    out->pubsync();
  }
}

stdstreams::stdstreams(std::streambuf *in, std::streambuf *out)
    : oldin_(std::cin.rdbuf(in)), oldout_(std::cout.rdbuf(out)) {}

stdstreams::~stdstreams() {
  // Comes before the old buffers return, since flushoutput looks at whichever buffer std::cout has
  // now.
  flushoutput();
  std::cin.rdbuf(oldin_);
  std::cout.rdbuf(oldout_);
}

void failed(const char *what, int error) {
  flushoutput();
  tell(what, error);
}
