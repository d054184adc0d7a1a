#include "answer.h"

// The reading of answers, in this order: white space and the dropping of a
// bad item; numberscan, which takes a number's characters while they fit
// its shape; their conversion to an integer and, by fast_float, to a
// float; then the readers that the register calls: readnumber, ask,
// readname, and endofinput.

#include <fast_float/fast_float.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>

#include "encoding.h"
#include "streams.h"

namespace {

using traits = std::char_traits<char>;

// The white space of the "C" locale, which separates items.
bool blank(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool endsitem(int c) { return c == traits::eof() || blank(c); }

bool digit(int c) { return c >= '0' && c <= '9'; }

// Shows what is waiting to be shown, then skips white space; false at the end
// of input.
bool skipspace() {
  flushsaid();
  std::streambuf *in = std::cin.rdbuf();
  int c = in->sgetc();
  while (blank(c)) c = in->snextc();
  return c != traits::eof();
}

void dropitem() {
  std::streambuf *in = std::cin.rdbuf();
  for (int c = in->sgetc(); !endsitem(c); c = in->snextc()) {
  }
}

// Takes the characters of a number from the input while they fit its shape,
// in fixed memory however many there are.
class numberscan {
 public:
  explicit numberscan(std::streambuf *in) : in_(in), c_(in->sgetc()) {}

  // An optional sign, then decimal digits, read into value: false when
  // there are none, or they do not fit 32 bits. The value is worked out
  // digit by digit, as the characters pass, rather than from their text.
  bool integer(std::int32_t &value) {
    const bool negative = c_ == '-';
    sign();
    // The most the digits may come to: 2^31 with a minus sign.
    const std::uint32_t most = negative ? 0x80000000U : 0x7FFFFFFFU;
    std::uint32_t magnitude = 0;
    bool fits = true;
    std::size_t count = 0;
    for (; digit(c_); ++count) {
      const auto d = static_cast<std::uint32_t>(c_ - '0');
      fits = fits && magnitude <= (most - d) / 10;
      if (fits) magnitude = (magnitude * 10) + d;
      keep();
    }
    if (count == 0 || !fits || len_ > kLongest) return false;
    value =
        negative ? static_cast<std::int32_t>(0U - magnitude) : static_cast<std::int32_t>(magnitude);
    return true;
  }

  // An optional sign; digits with at most one point among them; then, only
  // after a digit, an exponent: e or E, an optional sign and digits.
  bool decimal() {
    sign();
    std::size_t count = digits();
    if (take('.')) count += digits();
    if (count == 0) return false;
    if (!take('e', 'E')) return true;
    sign();
    return digits() > 0;
  }

  // The characters taken, empty when they ran past the longest number.
  std::string_view text() const {
    if (len_ > kLongest) return {};
    return {text_, len_};
  }

 private:
  static constexpr std::size_t kLongest = 255;

  // Keeps the next character if it is a or b.
  bool take(char a, char b) {
    if (c_ != a && c_ != b) return false;
    keep();
    return true;
  }
  bool take(char c) { return take(c, c); }
  void sign() { take('+', '-'); }
  std::size_t digits() {
    std::size_t count = 0;
    for (; digit(c_); ++count) keep();
    return count;
  }
  void keep() {
    if (len_ < kLongest) text_[len_] = traits::to_char_type(c_);
    if (len_ <= kLongest) ++len_;
    c_ = in_->snextc();
  }

  std::streambuf *in_;
  int c_;                // the next character of the input
  char text_[kLongest];  // the characters taken, the first len_ of them
  std::size_t len_ = 0;  // how many were taken, counting no further than one too many
};

// fast_float rounds to the nearest float, ties to even, the same on every
// platform, and takes a value too small for a float as zero or a subnormal;
// only a value too large for one is refused.
bool tofloat(std::string_view text, float &value) {
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);  // from_chars takes no plus sign
  const char *end = text.data() + text.size();
  float converted = 0;
  auto got = fast_float::from_chars(text.data(), end, converted);
  if (got.ptr != end || !std::isfinite(converted)) return false;
  value = converted;
  return true;
}

// The answer for an item read as a number, ok when it was one in range; an
// item that was not is dropped, for the question to be asked again.
answer dropifbad(bool ok) {
  if (ok) return answer::ok;
  dropitem();
  return answer::bad;
}

template <typename T>
bool askfor(const char *prompt, T &value) {
  answer got;
  do {
    say(prompt);
    got = readnumber(value);
  } while (got == answer::bad);
  return got == answer::ok;
}

}  // namespace

answer readnumber(std::int32_t &value) {
  if (!skipspace()) return answer::end;
  numberscan scan(std::cin.rdbuf());
  return dropifbad(scan.integer(value));
}

answer readnumber(float &value) {
  if (!skipspace()) return answer::end;
  numberscan scan(std::cin.rdbuf());
  return dropifbad(scan.decimal() && !scan.text().empty() && tofloat(scan.text(), value));
}

bool ask(const char *prompt, std::int32_t &value) { return askfor(prompt, value); }
bool ask(const char *prompt, float &value) { return askfor(prompt, value); }

bool readname(char *name, std::size_t size, char *word) {
  if (!skipspace()) return false;
  std::size_t len = 0;
  std::streambuf *in = std::cin.rdbuf();
  for (int c = in->sgetc(); !endsitem(c); c = in->snextc()) {
    if (len < size + 2) word[len++] = traits::to_char_type(c);
  }
  const std::size_t keep = utf8cut(std::string_view(word, len), size - 1);
  std::memcpy(name, word, keep);
  name[keep] = '\0';
  return true;
}

void endofinput() {
  say("\n");
  std::exit(1);
}
