// The conversions between UTF-16 and UTF-8 and the marks at the start of
// standard input, in this order: tables of console reads turned into UTF-8,
// of marked input, and of UTF-8 turned into console text; then, against a
// plain model of the Unicode standard's table, every character in every
// split, every lone surrogate and every ill-formed sequence.

#include "encoding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Shows UTF-16 as hexadecimal code units, for failure messages.
std::string hex(const std::u16string &text) {
  std::string out;
  for (const char16_t unit : text) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04X ", static_cast<unsigned>(unit));
    out += digits;
  }
  return out;
}

}  // namespace

// Chunks as the console reads them, and the bytes that reach the program.
TEST(Utf16toutf8, TurnsConsoleReadsIntoUtf8WithTextModeLineEndsAndCtrlZ) {
  const struct {
    std::vector<std::u16string> chunks;
    std::string bytes;
    bool ended;
  } cases[] = {
      {{u"1 Ann 12\r\n"}, "1 Ann 12\n", false},
      {{u"\u0141ukasz Jos\u00e9 \u03a9mega\r\n"},
       "\xC5\x81ukasz Jos\xC3\xA9 \xCE\xA9mega\n",
       false},
      {{u"\u65e5\u672c\u8a9e \u0645\u062d\u0645\u062f"},
       "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E \xD9\x85\xD8\xAD\xD9\x85\xD8\xAF",
       false},
      {{u"\U0001F600!"}, "\xF0\x9F\x98\x80!", false},
      {{u"a\xD83D", u"\xDE00z"}, "a\xF0\x9F\x98\x80z", false},
      {{u"\xD83Dx"}, "\xEF\xBF\xBDx", false},
      {{u"\xDE00x"}, "\xEF\xBF\xBDx", false},
      {{u"x\xD83D"}, "x\xEF\xBF\xBD", false},
      {{u"a\r", u"\nb"}, "a\nb", false},
      {{u"a\rb\r"}, "a\rb\r", false},
      {{u"\x1a\r\n", u"5\r\n"}, "", true},
      {{u"ab\x1a"
        u"cd\r\n",
        u"5\r\n"},
       "ab",
       true},
      {{u"a\r\x1a"}, "a\r", true},
  };
  for (const auto &c : cases) {
    utf16toutf8 input;
    std::string bytes;
    for (const std::u16string &chunk : c.chunks) input.add(chunk, bytes);
    if (!input.ended()) input.finish(bytes);
    EXPECT_EQ(bytes, c.bytes) << hex(c.chunks.front());
    EXPECT_EQ(input.ended(), c.ended) << hex(c.chunks.front());
  }
}

// Standard input as files of any tool hold it, and what the program reads,
// the same whether the bytes come at once or one at a time.
TEST(Markedinput, SkipsAUtf8MarkAndReadsUtf16AfterItsMarkOnlyAtTheStart) {
  const std::string smile = "\xF0\x9F\x98\x80";
  const struct {
    std::string input, text;
  } cases[] = {
      {"1 Ann", "1 Ann"},
      {"", ""},
      {"\xEF\xBB\xBF"
       "1 Ann",
       "1 Ann"},
      {"\xEF\xBB\xBF", ""},
      {"\xEF\xBB\xBF\xEF\xBB\xBF"
       "1",
       "\xEF\xBB\xBF"
       "1"},  // a second mark is text
      {"\xEF\xBB"
       "1",
       "\xEF\xBB"
       "1"},  // the start of one is text
      {"\xEF", "\xEF"},
      {"\xFF", "\xFF"},
      {"\xFF\xFF\xFE", "\xFF\xFF\xFE"},
      {"1\xFF\xFE", "1\xFF\xFE"},
      {std::string("\xFF\xFE"
                   "1\0\r\0\n\0",
                   8),
       "1\n"},
      {std::string("\xFE\xFF\0"
                   "1\0\r\0\n",
                   8),
       "1\n"},
      {std::string("\xFF\xFE\x41\x01=\xD8\0\xDE", 8), "\xC5\x81" + smile},
      {std::string("\xFE\xFF\x01\x41\xD8=\xDE\0", 8), "\xC5\x81" + smile},
      {std::string("\xFF\xFE"
                   "a\0\0\xD8"
                   "b\0",
                   8),
       "a\xEF\xBF\xBD"
       "b"},  // a lone surrogate
      {std::string("\xFF\xFE"
                   "a\0"
                   "b",
                   5),
       "a\xEF\xBF\xBD"},  // an odd byte at the end
      {std::string("\xFF\xFE"
                   "a\0\0",
                   5),
       "a\xEF\xBF\xBD"},  // an odd byte 0 at the end
      {std::string("\xFE\xFF\0"
                   "a\0",
                   5),
       "a\xEF\xBF\xBD"},
      {std::string("\xFF\xFE"
                   "a\0=\xD8",
                   6),
       "a\xEF\xBF\xBD"},  // a high surrogate at the end
      {std::string("\xFE\xFF\0"
                   "a\xD8=",
                   6),
       "a\xEF\xBF\xBD"},
      {std::string("\xFF\xFE"
                   "a\0\r\0",
                   6),
       "a\r"},  // a CR at the end
      {std::string("\xFF\xFE"
                   "a\0\x1a\0"
                   "b\0",
                   8),
       "a"},  // Ctrl-Z ends it
      {std::string("\xFF\xFE", 2), ""},
  };
  for (const auto &c : cases) {
    for (const std::size_t piece : {c.input.size() + 1, std::size_t{1}}) {
      markedinput input;
      std::string text;
      for (std::size_t at = 0; at < c.input.size() && !input.ended(); at += piece) {
        input.add(std::string_view(c.input).substr(at, piece), text);
      }
      if (!input.ended()) input.finish(text);
      EXPECT_EQ(text, c.text) << testing::PrintToString(c.input) << " in pieces of " << piece;
    }
  }
}

// Chunks as the program writes them, and the UTF-16 that the console shows.
TEST(Utf8toutf16, TurnsUtf8IntoConsoleTextJoiningSplitSequences) {
  const struct {
    std::vector<std::string> chunks;
    std::u16string text;
  } cases[] = {
      {{"Ann / 12 // 17.5\n"}, u"Ann / 12 // 17.5\r\n"},
      {{"\xC5\x81ukasz"}, u"\u0141ukasz"},
      {{"\xE6\x97", "\xA5\xE6", "\x9C\xAC"}, u"\u65e5\u672c"},
      {{"\xF0", "\x9F\x98", "\x80"}, u"\U0001F600"},
      {{"a\x80"
        "b"},
       u"a\uFFFDb"},
      {{"\xE2\x82"
        "A"},
       u"\uFFFDA"},
      {{"\xE2\x82", "\xE2\x82\xAC"}, u"\uFFFD\u20AC"},
      {{"\xC0\xAF"}, u"\uFFFD\uFFFD"},
      {{"\xE0\x80\x80"}, u"\uFFFD\uFFFD\uFFFD"},
      {{"\xED\xA0\x80"}, u"\uFFFD\uFFFD\uFFFD"},
      {{"\xF4\x90\x80\x80"}, u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {{"\xF5\xFF"}, u"\uFFFD\uFFFD"},
      {{"ab\xE2\x82"}, u"ab\uFFFD"},
  };
  for (const auto &c : cases) {
    utf8toutf16 output;
    std::u16string text;
    for (const std::string &chunk : c.chunks) output.add(chunk, text);
    output.finish(text);
    EXPECT_EQ(text, c.text) << c.chunks.front() << " gave " << hex(text);
  }
}

namespace {

// The encodings of a scalar value, written out here rather than taken from
// the code under test.
std::string utf8of(char32_t c) {
  std::string out;
  auto put = [&out](char32_t bits) { out += static_cast<char>(bits); };
  if (c < 0x80) {
    put(c);
  } else if (c < 0x800) {
    put(0xC0 | c >> 6);
    put(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    put(0xE0 | c >> 12);
    put(0x80 | (c >> 6 & 0x3F));
    put(0x80 | (c & 0x3F));
  } else {
    put(0xF0 | c >> 18);
    put(0x80 | (c >> 12 & 0x3F));
    put(0x80 | (c >> 6 & 0x3F));
    put(0x80 | (c & 0x3F));
  }
  return out;
}

std::u16string utf16of(char32_t c) {
  if (c < 0x10000) return {static_cast<char16_t>(c)};
  c -= 0x10000;
  return {static_cast<char16_t>(0xD800 + (c >> 10)), static_cast<char16_t>(0xDC00 + (c & 0x3FF))};
}

// What the console reads turned into UTF-8, the text cut into chunks after
// each unit whose bit is set in splits.
std::string readin(const std::u16string &text, unsigned splits) {
  utf16toutf8 input;
  std::string bytes;
  std::size_t from = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((splits >> i & 1) == 0 && i + 1 < text.size()) continue;
    input.add(std::u16string_view(text).substr(from, i + 1 - from), bytes);
    from = i + 1;
  }
  input.finish(bytes);
  return bytes;
}

// What the program writes turned into UTF-16, cut the same way.
std::u16string writeout(const std::string &bytes, unsigned splits) {
  utf8toutf16 output;
  std::u16string text;
  std::size_t from = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if ((splits >> i & 1) == 0 && i + 1 < bytes.size()) continue;
    output.add(std::string_view(bytes).substr(from, i + 1 - from), text);
    from = i + 1;
  }
  output.finish(text);
  return text;
}

// The well-formed byte sequences of UTF-8, the Unicode standard's table 3-7:
// the range each byte must lie in.
struct Wellformed {
  std::size_t length;
  unsigned char low[4], high[4];
};
const Wellformed kTable[] = {
    {1, {0x00}, {0x7F}},
    {2, {0xC2, 0x80}, {0xDF, 0xBF}},
    {3, {0xE0, 0xA0, 0x80}, {0xE0, 0xBF, 0xBF}},
    {3, {0xE1, 0x80, 0x80}, {0xEC, 0xBF, 0xBF}},
    {3, {0xED, 0x80, 0x80}, {0xED, 0x9F, 0xBF}},
    {3, {0xEE, 0x80, 0x80}, {0xEF, 0xBF, 0xBF}},
    {4, {0xF0, 0x90, 0x80, 0x80}, {0xF0, 0xBF, 0xBF, 0xBF}},
    {4, {0xF1, 0x80, 0x80, 0x80}, {0xF3, 0xBF, 0xBF, 0xBF}},
    {4, {0xF4, 0x80, 0x80, 0x80}, {0xF4, 0x8F, 0xBF, 0xBF}},
};

const Wellformed *rowof(unsigned char lead) {
  const Wellformed *row =
      std::find_if(std::begin(kTable), std::end(kTable),
                   [lead](const Wellformed &r) { return lead >= r.low[0] && lead <= r.high[0]; });
  return row == std::end(kTable) ? nullptr : row;
}

// The UTF-16 that bytes should give: each well-formed sequence its
// character (LF as CR LF), and each maximal subpart of an ill-formed one,
// the longest start of a well-formed sequence, a single U+FFFD.
std::u16string expected(const std::string &bytes) {
  std::u16string out;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const Wellformed *row = rowof(static_cast<unsigned char>(bytes[i]));
    std::size_t n = 1;
    while (row != nullptr && n < row->length && i + n < bytes.size()) {
      auto b = static_cast<unsigned char>(bytes[i + n]);
      if (b < row->low[n] || b > row->high[n]) break;
      ++n;
    }
    if (row == nullptr || n < row->length) {
      out += u'\uFFFD';
    } else {
      char32_t c = static_cast<unsigned char>(bytes[i]) & (n == 1 ? 0x7F : 0x3F >> (n - 1));
      for (std::size_t k = 1; k < n; ++k) c = c << 6 | (bytes[i + k] & 0x3F);
      out += c == '\n' ? u"\r\n" : utf16of(c);
    }
    i += n;
  }
  return out;
}

}  // namespace

// Every scalar value goes through both directions whole, cut at every place
// between its code units or bytes.
TEST(Encoding, EveryCharacterRoundTripsInEverySplit) {
  int faults = 0;
  for (char32_t c = 0; c <= 0x10FFFF && faults < 10; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const std::u16string wide = utf16of(c);
    const std::string bytes = utf8of(c);
    const std::string read = c == 0x1A ? "" : bytes;  // Ctrl-Z ends the input
    const std::u16string shown = c == '\n' ? u"\r\n" : wide;
    for (unsigned splits = 0; splits < 1U << (wide.size() - 1); ++splits) {
      if (readin(wide, splits) != read) {
        ADD_FAILURE() << "U+" << std::hex << unsigned(c) << " read as " << readin(wide, splits);
        ++faults;
      }
    }
    for (unsigned splits = 0; splits < 1U << (bytes.size() - 1); ++splits) {
      if (writeout(bytes, splits) != shown) {
        ADD_FAILURE() << "U+" << std::hex << unsigned(c) << " shown as "
                      << hex(writeout(bytes, splits));
        ++faults;
      }
    }
  }
}

// A surrogate without its other half, before another unit or at the end,
// is read as U+FFFD.
TEST(Encoding, EveryLoneSurrogateReadsAsAReplacement) {
  for (char16_t unit = 0xD800; unit <= 0xDFFF; ++unit) {
    EXPECT_EQ(readin(std::u16string{unit, u'x'}, 0), "\xEF\xBF\xBDx") << hex({unit});
    EXPECT_EQ(readin(std::u16string{unit}, 0), "\xEF\xBF\xBD") << hex({unit});
  }
  EXPECT_EQ(readin(u"\xD800\xD800\xDC00", 0), "\xEF\xBF\xBD\xF0\x90\x80\x80");
}

// Every first byte, every second byte after it, and after the first two
// bytes of each well-formed range, at both of its ends, every third and
// fourth byte: the replacements the maximal subparts give.
TEST(Encoding, EveryIllFormedSequenceGivesOneReplacementPerMaximalSubpart) {
  std::vector<std::string> inputs;
  for (int first = 0; first < 256; ++first) {
    for (int second = 0; second < 256; ++second) inputs.push_back({char(first), char(second)});
  }
  for (const Wellformed &row : kTable) {
    if (row.length < 3) continue;
    for (const unsigned char lead : {row.low[0], row.high[0]}) {
      for (const unsigned char second : {row.low[1], row.high[1]}) {
        for (int third = 0; third < 256; ++third) {
          inputs.push_back({char(lead), char(second), char(third)});
        }
        if (row.length == 4) {
          for (int fourth = 0; fourth < 256; ++fourth) {
            inputs.push_back({char(lead), char(second), char(row.low[2]), char(fourth)});
            inputs.push_back({char(lead), char(second), char(row.high[2]), char(fourth)});
          }
        }
      }
    }
  }
  int faults = 0;
  for (const std::string &bytes : inputs) {
    if (writeout(bytes, 0) == expected(bytes)) continue;
    std::string shown;
    for (const char b : bytes) shown += std::to_string(static_cast<unsigned char>(b)) + " ";
    ADD_FAILURE() << "bytes " << shown << "gave " << hex(writeout(bytes, 0)) << "not "
                  << hex(expected(bytes));
    if (++faults == 10) break;
  }
}
