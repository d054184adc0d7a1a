// The reading of answers, in this order: tables of integers and averages,
// averages halfway between two floats, a number cut short by the end of
// input, an item of megabytes of digits in fixed memory, the prompt shown
// again after bad items, and the name's cut at 19 bytes for every kind of
// character at the limit.

#include "answer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <limits>
#include <streambuf>
#include <string>
#include <vector>

#include "countednew.h"
#include "linklist.h"
#include "stringio.h"

namespace {

template <typename T>
struct NumberCase {
  std::string input;
  answer got;
  T value;           // what was read, when got is ok
  std::string rest;  // what the next read sees
};

std::string repeat(const char *text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// The value's bits, so that -0 and 0 differ.
std::int32_t bits(std::int32_t i) { return i; }
std::uint32_t bits(float f) {
  std::uint32_t b = 0;
  std::memcpy(&b, &f, sizeof b);
  return b;
}

// Reads each case's input as one number and checks what it gives.
template <typename Cases>
void expectreads(const Cases &cases) {
  StringStreams io;
  for (const auto &c : cases) {
    io.type(c.input);
    decltype(c.value) value = 0;
    EXPECT_EQ(readnumber(value), c.got) << c.input;
    if (c.got == answer::ok) {
      EXPECT_EQ(bits(value), bits(c.value)) << c.input << " gave " << value;
    }
    EXPECT_EQ(io.unread(), c.rest) << c.input;
  }
}

}  // namespace

TEST(Readnumber, IntegersAreASignAndDigitsThatFit32Bits) {
  const std::string longest = std::string(254, '0') + "1";  // 255 characters
  const NumberCase<std::int32_t> cases[] = {
      {"12abc", answer::ok, 12, "abc"},
      {"5-3", answer::ok, 5, "-3"},
      {" \t\n\v\f\r+7 x", answer::ok, 7, " x"},
      {"007", answer::ok, 7, ""},
      {"-0", answer::ok, 0, ""},
      {"2147483647", answer::ok, 2147483647, ""},
      {"-2147483648", answer::ok, std::numeric_limits<std::int32_t>::min(), ""},
      {"0x10", answer::ok, 0, "x10"},
      {"1,000", answer::ok, 1, ",000"},
      {"1e5", answer::ok, 1, "e5"},
      {"4.5", answer::ok, 4, ".5"},
      {longest, answer::ok, 1, ""},
      {"0" + longest + " 9", answer::bad, 0, " 9"},
      {"2147483648 9", answer::bad, 0, " 9"},
      {"-2147483649", answer::bad, 0, ""},
      {"99999999999999999999999", answer::bad, 0, ""},
      {"+ 9", answer::bad, 0, " 9"},
      {"-", answer::bad, 0, ""},
      {"--5\t9", answer::bad, 0, "\t9"},
      {"abc def", answer::bad, 0, " def"},
      {"", answer::end, 0, ""},
      {" \n ", answer::end, 0, ""},
  };
  expectreads(cases);
}

TEST(Readnumber, AveragesAreDecimalsFiniteAsFloats) {
  const std::string longest = "2." + std::string(253, '0');  // 255 characters
  const float denormmin = std::numeric_limits<float>::denorm_min();
  const NumberCase<float> cases[] = {
      {"17.5", answer::ok, 17.5F, ""},   {".5", answer::ok, 0.5F, ""},
      {"5.", answer::ok, 5.0F, ""},      {"+.5e1", answer::ok, 5.0F, ""},
      {"-0", answer::ok, -0.0F, ""},     {"3.4e38", answer::ok, 3.4e38F, ""},
      {"1E-40", answer::ok, 1e-40F, ""}, {"1e-45", answer::ok, denormmin, ""},
      {"1e-50", answer::ok, 0.0F, ""},   {"1.5e3x", answer::ok, 1500.0F, "x"},
      {"1.2.3", answer::ok, 1.2F, ".3"}, {"1,5", answer::ok, 1.0F, ",5"},
      {"0x10", answer::ok, 0.0F, "x10"}, {"0x1p3", answer::ok, 0.0F, "x1p3"},
      {longest, answer::ok, 2.0F, ""},   {longest + "0 9", answer::bad, 0, " 9"},
      {"1e39", answer::bad, 0, ""},      {"-1e39 9", answer::bad, 0, " 9"},
      {"1e", answer::bad, 0, ""},        {"1e+ 4", answer::bad, 0, " 4"},
      {"1ex", answer::bad, 0, ""},       {".", answer::bad, 0, ""},
      {".e5", answer::bad, 0, ""},       {"e5", answer::bad, 0, ""},
      {"+", answer::bad, 0, ""},         {"--5", answer::bad, 0, ""},
      {"inf", answer::bad, 0, ""},       {"-infinity", answer::bad, 0, ""},
      {"nan", answer::bad, 0, ""},       {"NAN", answer::bad, 0, ""},
      {"", answer::end, 0, ""},
  };
  expectreads(cases);
}

namespace {

// The exact decimal of m * 2^-e: the digits of m * 5^e with the point e
// digits from the right.
std::string exactdecimal(std::uint64_t m, int e) {
  std::string digits = std::to_string(m);  // most significant first
  for (int i = 0; i < e; ++i) {
    int carry = 0;
    for (auto at = digits.rbegin(); at != digits.rend(); ++at) {
      const int d = ((*at - '0') * 5) + carry;
      *at = static_cast<char>('0' + (d % 10));
      carry = d / 10;
    }
    if (carry != 0) digits.insert(digits.begin(), static_cast<char>('0' + carry));
  }
  if (digits.size() <= static_cast<std::size_t>(e))
    digits.insert(0, static_cast<std::size_t>(e) + 1 - digits.size(), '0');
  digits.insert(digits.size() - static_cast<std::size_t>(e), ".");
  return digits;
}

}  // namespace

// A decimal exactly halfway between two floats rounds to the one whose last
// bit is zero, whatever C library the build has.
TEST(Readnumber, AveragesHalfwayBetweenTwoFloatsRoundToTheEvenOne) {
  std::vector<NumberCase<float>> cases;
  for (const char *sign : {"", "-"}) {
    const float side = *sign == '-' ? -1.0F : 1.0F;
    // Between the subnormals (2^k - 1) and 2^k times 2^-149, and from the
    // largest subnormal to the smallest normal float.
    for (int k = 1; k <= 23; ++k) {
      const std::uint64_t twice = (std::uint64_t{1} << (k + 1)) - 1;
      cases.push_back(
          {sign + exactdecimal(twice, 150), answer::ok, side * std::ldexp(1.0F, k - 149), ""});
    }
    // 1 + 2^-24 lies between 1 and the float after it; 1 + 3 * 2^-24
    // between that float and the next.
    cases.push_back({sign + exactdecimal((1 << 24) + 1, 24), answer::ok, side, ""});
    cases.push_back({sign + exactdecimal((1 << 24) + 3, 24), answer::ok,
                     side * (1.0F + std::ldexp(1.0F, -22)), ""});
    // Halfway from the largest float to the next power of two rounds up,
    // out of range; just below halfway stays the largest float.
    cases.push_back(
        {sign + std::string("340282356779733661637539395458142568448"), answer::bad, 0, ""});
    cases.push_back({sign + std::string("340282356779733661637539395458142568447"), answer::ok,
                     side * std::numeric_limits<float>::max(), ""});
  }
  expectreads(cases);
}

TEST(Readnumber, ANumberThatTheEndOfInputCutsShortIsTakenAndTheNextReadMeetsTheEnd) {
  StringStreams io;
  io.type("2.5");
  float average = 0;
  EXPECT_EQ(readnumber(average), answer::ok);
  EXPECT_EQ(average, 2.5F);
  std::int32_t choice = 0;
  EXPECT_EQ(readnumber(choice), answer::end);
}

namespace {

// Megabytes of digits, then another average, made as they are read so that
// the input itself takes no memory.
class Digits : public std::streambuf {
 public:
  explicit Digits(std::size_t count) : left_(count) {}

 protected:
  int_type underflow() override {
    if (left_ == 0 && tail_ == nullptr) return traits_type::eof();
    if (left_ == 0) {
      char *tail = const_cast<char *>(tail_);
      setg(tail, tail, tail + std::strlen(tail_));
      tail_ = nullptr;
    } else {
      const std::size_t n = left_ < sizeof chunk_ ? left_ : sizeof chunk_;
      std::memset(chunk_, '7', n);
      setg(chunk_, chunk_, chunk_ + n);
      left_ -= n;
    }
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::size_t left_;
  const char *tail_ = " 2.5";
  char chunk_[4096] = {};
};

}  // namespace

TEST(Readnumber, AnItemOfMegabytesOfDigitsIsRefusedInFixedMemory) {
  Digits digits(8 << 20);
  std::streambuf *old = std::cin.rdbuf(&digits);
  float average = 0;
  const std::size_t before = allocated;
  const answer first = readnumber(average);
  const std::size_t used = allocated - before;
  const answer second = readnumber(average);
  std::cin.rdbuf(old);
  EXPECT_EQ(first, answer::bad);
  EXPECT_EQ(used, 0U);
  EXPECT_EQ(second, answer::ok);
  EXPECT_EQ(average, 2.5F);
}

TEST(Ask, ShowsThePromptAgainAfterEachBadItem) {
  StringStreams io;
  io.type("x 1e39 2.5 rest");
  float average = 0;
  EXPECT_TRUE(ask(" ave :", average));
  EXPECT_EQ(average, 2.5F);
  EXPECT_EQ(io.output(), " ave : ave : ave :");
  io.type("x");
  EXPECT_FALSE(ask(" ave :", average));
  EXPECT_EQ(io.output(), " ave : ave :");
}

// A name keeps its whole characters that end within 19 bytes. A lead byte
// without all the continuation bytes it announces, and any byte that neither
// leads nor continues, is a character of its own.
TEST(Readname, KeepsTheWholeCharactersThatFitNineteenBytes) {
  const std::string a15(15, 'a');
  const std::string a17(17, 'a');
  const std::string a18(18, 'a');
  const std::string a19(19, 'a');
  const char *emoji = "\xF0\x9F\x98\x80";
  const struct {
    std::string input, name, rest;
  } cases[] = {
      {"Ann 5", "Ann", " 5"},
      {" \n\tBen", "Ben", ""},
      {a19, a19, ""},
      {a19 + "tail\nnext", a19, "\nnext"},
      {a19 + emoji + " next", a19, " next"},  // a character cut by the bytes read of the word
      {repeat("\xC3\xA9", 10), repeat("\xC3\xA9", 9), ""},
      {"ab" + repeat("\xE2\x82\xAC", 6), "ab" + repeat("\xE2\x82\xAC", 5), ""},
      {repeat(emoji, 5), repeat(emoji, 4), ""},
      {a18 + emoji, a18, ""},
      {a17 + emoji, a17, ""},
      {a15 + emoji + "\x80", a15 + emoji, ""},
      {a19 + "\x80", a19, ""},
      {a18 + "\x80\x80", a18 + "\x80", ""},
      {a18 + "\xE2\x82", a18 + "\xE2", ""},
      {a17 + "\xF0\x9F" + "x", a17 + "\xF0\x9F", ""},
      {"\xC0\xAF\xF5\xFF", "\xC0\xAF\xF5\xFF", ""},
  };
  StringStreams io;
  for (const auto &c : cases) {
    io.type(c.input);
    char name[namesize];
    std::memset(name, 'z', sizeof name);
    ASSERT_TRUE(readname(name)) << c.input;
    EXPECT_EQ(std::string(name), c.name) << c.input;
    EXPECT_EQ(io.unread(), c.rest) << c.input;
  }
  io.type(" \n");
  char name[namesize];
  EXPECT_FALSE(readname(name));
}

namespace {

// Reads one name from input and returns it.
std::string nameof(StringStreams &io, const std::string &input) {
  io.type(input);
  char name[namesize];
  std::memset(name, 'z', sizeof name);
  if (!readname(name)) return "(none)";
  return name;
}

}  // namespace

// Each edge of the lead-byte classes, whole and with a continuation byte
// missing at each place, standing where the name is cut: a character that
// ends at byte 18 or 19 is kept, one that would end at byte 20 is not, and a
// broken sequence is bytes of their own, kept up to byte 19.
TEST(Readname, CutsAtWholeCharactersForEachLeadByteAtTheLimit) {
  const struct {
    unsigned char lead;
    unsigned char announced;  // continuation bytes it takes, from the UTF-8 table
    char second;              // the lowest byte that may follow it
  } leads[] = {{0xC1, 0, '\x80'}, {0xC2, 1, '\x80'}, {0xDF, 1, '\x80'},
               {0xE0, 2, '\xA0'}, {0xED, 2, '\x80'}, {0xEF, 2, '\x80'},
               {0xF0, 3, '\x90'}, {0xF4, 3, '\x80'}, {0xF5, 0, '\x80'}};
  const std::size_t kept = namesize - 1;
  StringStreams io;
  for (const auto &l : leads) {
    const std::size_t length = l.announced + 1;
    // missing == 0 is the whole character; otherwise continuation byte
    // number missing is a 'y' instead.
    for (std::size_t missing = 0; missing <= l.announced; ++missing) {
      std::string sequence(1, static_cast<char>(l.lead));
      for (std::size_t i = 1; i <= 3; ++i) {
        const char next = i == 1 ? l.second : '\x80';
        sequence += i == missing ? 'y' : next;
      }
      for (const std::size_t end : {kept - 1, kept, kept + 1}) {
        const std::string prefix(end - length, 'a');
        const std::string input = prefix + sequence + "zz";
        std::string expected = input.substr(0, kept);
        if (missing == 0 && length > 1) expected = end <= kept ? expected : prefix;
        EXPECT_EQ(nameof(io, input), expected)
            << "lead " << std::hex << int{l.lead} << std::dec << ", missing " << missing
            << ", ending at byte " << end;
      }
    }
  }
}

// What looks like a character but the table rules out, an overlong form, a
// surrogate or a number past U+10FFFF, is bytes of their own, each of its
// maximal subparts as the console shows it, kept up to byte 19; a
// well-formed character beside it is kept only whole.
TEST(Readname, CountsEachByteOfAnIllFormedSequenceOnItsOwnAtTheLimit) {
  const std::string a15(15, 'a');
  const std::string a16(16, 'a');
  const std::string a17(17, 'a');
  const struct {
    std::string input, name;
  } cases[] = {
      {a17 + "\xE0\x80\x80", a17 + "\xE0\x80"},              // overlong, three bytes
      {a16 + "\xF0\x80\x80\x80", a16 + "\xF0\x80\x80"},      // overlong, four bytes
      {a17 + "\xC0\xAF", a17 + "\xC0\xAF"},                  // overlong, two bytes
      {a17 + "\xED\xA0\x80", a17 + "\xED\xA0"},              // a surrogate
      {a16 + "\xF4\x90\x80\x80", a16 + "\xF4\x90\x80"},      // past U+10FFFF
      {a16 + "\xE0\xA0\x80", a16 + "\xE0\xA0\x80"},          // the first three-byte character
      {a17 + "\xE0\xA0\x80", a17},                           // the same, a byte too long
      {a16 + "\xED\x9F\xBF", a16 + "\xED\x9F\xBF"},          // the last before the surrogates
      {a17 + "\xED\x9F\xBF", a17},                           // the same, a byte too long
      {a15 + "\xF4\x8F\xBF\xBF", a15 + "\xF4\x8F\xBF\xBF"},  // U+10FFFF
      {a17 + "\xF4\x8F\xBF\xBF", a17},                       // the same, two bytes too long
  };
  StringStreams io;
  for (const auto &c : cases) {
    EXPECT_EQ(nameof(io, c.input + " x"), c.name) << testing::PrintToString(c.input);
  }
}
