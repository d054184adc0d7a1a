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

bool digit(int c) { return c >= '0' && c <= '9'; }

// Standard input's characters: looked at in place in the streams' buffer
// while it holds them, read through std::cin's buffer otherwise (a
// test's). What has been passed is taken from the streams' buffer when the
// reader goes.
class inputchars {
 public:
  inputchars() : in_(std::cin.rdbuf()) { look(); }
  ~inputchars() { takeinput(static_cast<std::size_t>(at_ - from_)); }
  inputchars(const inputchars &) = delete;
  inputchars &operator=(const inputchars &) = delete;

  // Passes characters while more(c) says so, and returns the first that it
  // does not pass, or the end of input. Its loop keeps its place in locals,
  // which what more writes cannot change.
  template <class More>
  int passwhile(More &&more) {
    for (;;) {
      const char *const end = end_;
      const char *at = at_;
      while (at != end && more(traits::to_int_type(*at))) ++at;
      at_ = at;
      if (at != end) return traits::to_int_type(*at);
      const int c = refill();
      if (at_ != end_) continue;
      if (c == traits::eof() || !more(c)) return c;
      in_->sbumpc();
    }
  }
  // Passes the next character if it is a or b and returns it; 0 otherwise.
  char passif(char a, char b) {
    char passed = 0;
    passwhile([&](int c) {
      if (passed != 0 || (c != a && c != b)) return false;
      passed = traits::to_char_type(c);
      return true;
    });
    return passed;
  }

 private:
  // Takes what was passed in place, then looks at the next character
  // through the buffer, which may read more of the input.
  int refill() {
    takeinput(static_cast<std::size_t>(at_ - from_));
    const int c = in_->sgetc();
    look();
    return c;
  }
  void look() {
    const std::string_view held = heldinput();
    from_ = held.data();
    at_ = from_;
    end_ = from_ + held.size();
  }

  std::streambuf *in_;
  const char *from_ = nullptr;  // where the part looked at in place begins
  const char *at_ = nullptr;    // the next character there
  const char *end_ = nullptr;   // where it ends
};

// Shows what is waiting to be shown, then skips white space; false at the end
// of input.
bool skipspace(inputchars &in) {
  flushsaid();
  return in.passwhile(blank) != traits::eof();
}

void dropitem(inputchars &in) {
  in.passwhile([](int c) { return !blank(c); });
}

// Takes the characters of a number from the input while they fit its shape,
// in fixed memory however many there are.
class numberscan {
 public:
  // text_ is left unwritten, as its comment says.
  // cppcheck-suppress uninitMemberVar
  explicit numberscan(inputchars &in) : in_(in) {}

  // An optional sign, then decimal digits, read into value: false when
  // there are none, or they do not fit 32 bits. The value is worked out
  // digit by digit, as the characters pass, rather than from their text.
  bool integer(std::int32_t &value) {
    const char lead = in_.passif('+', '-');
    const bool negative = lead == '-';
    std::size_t count = lead != 0 ? 1 : 0;  // the characters taken, the sign's among them
    // The most the digits may come to: 2^31 with a minus sign.
    const std::uint32_t most = negative ? 0x80000000U : 0x7FFFFFFFU;
    std::uint32_t magnitude = 0;
    bool fits = true;
    std::size_t figures = 0;
    in_.passwhile([&](int c) {
      if (!digit(c)) return false;
      const auto d = static_cast<std::uint32_t>(c - '0');
      fits = fits && magnitude <= (most - d) / 10;
      if (fits) magnitude = (magnitude * 10) + d;
      ++figures;
      return true;
    });
    count += figures;
    if (figures == 0 || !fits || count > kLongest) return false;
    value =
        negative ? static_cast<std::int32_t>(0U - magnitude) : static_cast<std::int32_t>(magnitude);
    return true;
  }

  // An optional sign; digits with at most one point among them; then, only
  // after a digit, an exponent: e or E, an optional sign and digits.
  bool decimal() {
    sign();
    std::size_t count = digits();
    if (take('.', '.')) count += digits();
    if (count == 0) return false;
    if (!take('e', 'E')) return true;
    sign();
    return digits() > 0;
  }

  // The characters taken, empty when they ran past the longest number.
  [[nodiscard]] std::string_view text() const {
    if (len_ > kLongest) return {};
    return {text_, len_};
  }

 private:
  static constexpr std::size_t kLongest = 255;

  // Keeps the next character if it is a or b.
  bool take(char a, char b) {
    const char c = in_.passif(a, b);
    if (c == 0) return false;
    keep(c);
    return true;
  }
  void sign() { take('+', '-'); }
  std::size_t digits() {
    std::size_t count = 0;
    in_.passwhile([&](int c) {
      if (!digit(c)) return false;
      keep(traits::to_char_type(c));
      ++count;
      return true;
    });
    return count;
  }
  void keep(char c) {
    if (len_ < kLongest) text_[len_] = c;
    if (len_ <= kLongest) ++len_;
  }

  inputchars &in_;
  // Left as it is until written: only the first len_ bytes are read, and
  // clearing it for every number read would be work that nothing reads.
  char text_[kLongest];  // the characters taken, the first len_ of them
  std::size_t len_ = 0;  // how many were taken, counting no further than one too many
};

// fast_float rounds to the nearest float, ties to even, the same on every
// platform, and takes a value too small for a float as zero or a subnormal;
// only a value too large for one is refused.
bool tofloat(std::string_view text, float &value) {
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);  // from_chars takes no plus sign
  const char *first = text.data();
  const char *end = first + text.size();
  float converted = 0;
  auto got = fast_float::from_chars(first, end, converted);
  if (got.ptr != end || !std::isfinite(converted)) return false;
  value = converted;
  return true;
}

// The answer for an item read as a number, ok when it was one in range; an
// item that was not is dropped, for the question to be asked again.
answer dropifbad(inputchars &in, bool ok) {
  if (ok) return answer::ok;
  dropitem(in);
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
  inputchars in;
  if (!skipspace(in)) return answer::end;
  numberscan scan(in);
  return dropifbad(in, scan.integer(value));
}

answer readnumber(float &value) {
  inputchars in;
  if (!skipspace(in)) return answer::end;
  numberscan scan(in);
  return dropifbad(in, scan.decimal() && !scan.text().empty() && tofloat(scan.text(), value));
}

bool ask(const char *prompt, std::int32_t &value) { return askfor(prompt, value); }
bool ask(const char *prompt, float &value) { return askfor(prompt, value); }

bool readname(char *name, std::size_t size, char *word) {
  inputchars in;
  if (!skipspace(in)) return false;
  std::size_t len = 0;
  in.passwhile([&](int c) {
    if (blank(c)) return false;
    if (len < size + 2) word[len++] = traits::to_char_type(c);
    return true;
  });
  const std::size_t keep = utf8cut(std::string_view(word, len), size - 1);
  std::memcpy(name, word, keep);
  name[keep] = '\0';
  return true;
}

void endofinput() {
  say("\n");
  std::exit(1);
}
