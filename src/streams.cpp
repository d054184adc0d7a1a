/*
 * Joins std::cin and std::cout to the console or to the platform's files through two static
 * buffers that openstreams installs. heldin and held let the free functions reach those buffers
 * directly, but only while they are the ones the streams use; otherwise the calls go through the
 * standard stream interface. Each refill of the input first flushes the output, and a failed read
 * or write ends the run.
 */
#include "streams.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string_view>

#include "console.h"

namespace {

// The buffers that stdstreams has put on standard input and output, or
// null. While another buffer stands there (a test's), it is used as it is.
stdinput *heldin = nullptr;
stdoutput *held = nullptr;

}  // namespace

stdinput::int_type stdinput::underflow() {
  text_.clear();
  // A read can yield no text, as when it brings only part of a mark; returning then would look
  // like the end of input, so it reads on.
  while (text_.empty() && !ended_) {
    flushoutput();
    const long got = readstdin(buf_, !console_ && marked_.deciding() ? 1 : sizeof buf_);
    if (got < 0) failed("read the input", errno);
    const std::string_view bytes(buf_, static_cast<std::size_t>(got));
    if (console_) {
      text_ = bytes;
      ended_ = got == 0;
    } else {
      decode(bytes);
    }
  }
  if (text_.empty()) return traits_type::eof();
  setg(text_.data(), text_.data(), text_.data() + text_.size());
  return traits_type::to_int_type(text_[0]);
}

void stdinput::decode(std::string_view bytes) {
  if (bytes.empty()) {
    // Text that finish adds is still returned by this underflow; the end is reported by the next
    // one.
    marked_.finish(text_);
    ended_ = true;
    return;
  }
  marked_.add(bytes, text_);
  ended_ = marked_.ended();
  if (marked_.wide() && !binary_) {
    binarystdin();
    binary_ = true;
  }
}

stdoutput::int_type stdoutput::overflow(int_type c) {
  drain();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

int stdoutput::sync() {
  flush();
  return 0;
}

void stdoutput::drain() {
  const char *at = pbase();
  const char *end = pptr();
  // at and end keep the range to write, which setp would otherwise lose by moving pptr back to the
  // start.
  setp(buf_, buf_ + sizeof buf_);
  while (at < end) {
    const long done = writestdout(at, static_cast<std::size_t>(end - at));
    // Said without trying the output again.
    if (done <= 0) endrun("write the output", std::strerror(done < 0 ? errno : EIO));
    at += done;
  }
}

void flushoutput() {
  std::streambuf *out = std::cout.rdbuf();
  if (held != nullptr && out == held) {
    held->drain();
  } else if (out != nullptr) {
    out->pubsync();
  }
}

std::string_view heldinput() {
  if (heldin != nullptr && std::cin.rdbuf() == heldin) return heldin->held();
  return {};
}

void takeinput(std::size_t count) {
  // heldin may be null when count is 0; a larger count must come from what heldinput has just
  // returned.
  if (count > 0) heldin->take(count);
}

void say(std::string_view text) {
  if (held != nullptr && std::cout.rdbuf() == held) {
    held->put(text);
  } else {
    std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
}

void flushsaid() {
  if (held != nullptr && std::cout.rdbuf() == held) {
    held->flush();
  } else {
    std::cout.flush();
  }
}

void flushandwait() {
  flushoutput();
  waitkey();
}

void openstreams() {
  openconsole();
  static stdinput input(stdinconsole());
  static stdoutput output(stdoutterminal());
  // Constructed last and so destroyed first, while input and output still exist for its final
  // flush.
  static const stdstreams streams(&input, &output);
}

stdstreams::stdstreams(stdinput *in, stdoutput *out)
    : oldin_(std::cin.rdbuf(in)), oldout_(std::cout.rdbuf(out)) {
  heldin = in;
  held = out;
}

stdstreams::~stdstreams() {
  // Needs held still set: without it flushoutput would fall back to pubsync, which leaves output
  // to a file or a pipe in the buffer.
  flushoutput();
  heldin = nullptr;
  held = nullptr;
  std::cin.rdbuf(oldin_);
  std::cout.rdbuf(oldout_);
}

void failed(const char *what, int error) {
  flushoutput();
  endrun(what, std::strerror(error));
}
