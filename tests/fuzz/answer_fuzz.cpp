// Fuzzes the reading of answers in-process: random bytes on standard input,
// delivered in random chunks, read as the program asks for names and
// numbers.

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

// How many continuation bytes a lead byte announces, from the UTF-8 table.
std::size_t announced(unsigned char b) {
  return b >= 0xC2 && b <= 0xDF ? 1 : b >= 0xE0 && b <= 0xEF ? 2 : b >= 0xF0 && b <= 0xF4 ? 3 : 0;
}

// The character of word at at, by the rule names are cut by: a lead byte
// with all the continuation bytes it announces, or else one byte.
std::size_t charlength(const std::string &word, std::size_t at) {
  std::size_t more = announced(static_cast<unsigned char>(word[at]));
  for (std::size_t k = 1; k <= more; ++k) {
    if (at + k >= word.size() || (static_cast<unsigned char>(word[at + k]) & 0xC0) != 0x80)
      return 1;
  }
  return more + 1;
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
    answer got = kind == 0   ? (readname(name) ? answer::ok : answer::end)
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
  // The same answers whatever the chunks, read in fixed memory.
  check(readall(input, seed, data[4]) == readall(input, 0, data[4]));
  check(allocations == 0);
  return 0;
}
