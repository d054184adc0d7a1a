// Fuzzes the reading of answers in-process: random bytes on standard input,
// delivered in random chunks, a byte-order mark at their start taken as
// standard input takes it, read as the program asks for names and numbers.

#include <sanitizer/allocator_interface.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "answer.h"
#include "encoding.h"
#include "linklist.h"

namespace {

bool counting = false;        // allocations are being counted
std::size_t allocations = 0;  // how many were made while counting

void onmalloc(const volatile void *, std::size_t) {
  if (counting) ++allocations;
}
void onfree(const volatile void *) {}
const int hooked = __sanitizer_install_malloc_and_free_hooks(onmalloc, onfree);

// The input handed over in chunks whose lengths come from a seed.
class chunks : public std::streambuf {
 public:
  chunks(const std::string &data, std::uint32_t seed) : data_(data), state_(seed | 1) {}
  // How many bytes of the input have been taken.
  std::size_t position() const { return at_ - static_cast<std::size_t>(egptr() - gptr()); }

 protected:
  int_type underflow() override {
    if (at_ == data_.size()) return traits_type::eof();
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    std::size_t n = 1 + state_ % (data_.size() - at_);
    char *begin = &data_[at_];
    setg(begin, begin, begin + n);
    at_ += n;
    return traits_type::to_int_type(*begin);
  }

 private:
  std::string data_;
  std::size_t at_ = 0;
  std::uint32_t state_;
};

void check(bool ok) {
  if (!ok) std::abort();
}

// The character of word at at, by the rule names are cut by: a
// well-formed UTF-8 character, by the Unicode standard's Table 3-7, or else
// one byte.
std::size_t charlength(const std::string &word, std::size_t at) {
  const auto byte = [&](std::size_t k) {
    return at + k < word.size() ? static_cast<unsigned char>(word[at + k]) : 0;
  };
  const unsigned char lead = byte(0);
  const std::size_t more = lead >= 0xC2 && lead <= 0xDF   ? 1
                           : lead >= 0xE0 && lead <= 0xEF ? 2
                           : lead >= 0xF0 && lead <= 0xF4 ? 3
                                                          : 0;
  unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  for (std::size_t k = 1; k <= more; ++k) {
    if (byte(k) < low || byte(k) > high) return 1;
    low = 0x80;
    high = 0xBF;
  }
  return more + 1;
}

// What the program reads of data, taken in chunks whose lengths come from
// seed, as standard input takes them.
std::string marked(const std::string &data, std::uint32_t seed) {
  markedinput input;
  std::string text;
  std::uint32_t state = seed | 1;
  for (std::size_t at = 0; at < data.size() && !input.ended();) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    const std::size_t n = input.deciding() ? 1 : 1 + state % (data.size() - at);
    input.add(std::string_view(data).substr(at, n), text);
    at += n;
  }
  if (!input.ended()) input.finish(text);
  return text;
}

// The name read from data[from, to) is the start of the word there, at
// most 19 bytes, and it stops only where the next whole character of the
// word would not fit.
void checkname(const std::string &data, std::size_t from, std::size_t to, const char *name) {
  const char *blank = " \t\n\v\f\r";
  std::size_t start = data.find_first_not_of(blank, from);
  check(start != std::string::npos && start < to);
  const std::string word = data.substr(start, to - start);
  if (word.find('\0') < namesize - 1) return;  // a zero byte ends the name as a string
  const std::size_t len = std::strlen(name);
  check(len < namesize && word.compare(0, len, name) == 0);
  if (len < word.size()) check(len + charlength(word, len) >= namesize);
}

// Reads the whole input, each answer as the choice byte asks, and writes
// down what each read gave.
std::string readall(const std::string &data, std::uint32_t seed, unsigned char choices) {
  chunks input(data, seed);
  std::streambuf *old = std::cin.rdbuf(&input);
  std::ostringstream log;
  for (int turn = 0;; ++turn) {
    int kind = (choices >> (turn % 4 * 2)) & 3;
    char name[namesize];
    std::int32_t number = 0;
    float average = 0;
    // Where the read began; taken before the read moves it.
    // cppcheck-suppress variableScope
    std::size_t before = input.position();
    counting = true;
    answer got = kind == 0   ? (readname(name, sizeof name) ? answer::ok : answer::end)
                 : kind == 1 ? readnumber(number)
                             : readnumber(average);
    counting = false;
    if (got == answer::end) break;
    if (kind == 0) {
      checkname(data, before, input.position(), name);
      log << "n" << name << "\n";
    } else if (got == answer::ok) {
      log << (kind == 1 ? "i" : "f") << (kind == 1 ? number : average) << "\n";
    } else {
      log << "bad\n";
    }
  }
  std::cin.rdbuf(old);
  return log.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  if (size < 5) return 0;
  std::uint32_t seed = data[0] | data[1] << 8 | data[2] << 16 | std::uint32_t{data[3]} << 24;
  const std::string input(reinterpret_cast<const char *>(data + 5), size - 5);
  allocations = 0;
  check(hooked != 0);
  // The same text whatever the chunks, and from it the same answers, read
  // in fixed memory.
  const std::string text = marked(input, seed);
  check(text == marked(input, 0));
  check(readall(text, seed, data[4]) == readall(text, 0, data[4]));
  check(allocations == 0);
  return 0;
}
