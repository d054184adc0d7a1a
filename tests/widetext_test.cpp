/*
 * Feeds the two converters between the console's UTF-16 and the program's UTF-8 with tables of
 * text cut into chunks, and compares all that comes out. Each case gets a fresh converter, because
 * one carries an unfinished piece, such as half a surrogate pair, from one add to the next. The
 * add calls append to one string, and finish then gives out what is still pending.
 */
#include "widetext.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Shows UTF-16 as hexadecimal code units, for failure messages.
std::string hex(const std::u16string &text) {
  std::string out;
  for (char16_t unit : text) {
    // The longest unit, "FFFF ", takes five characters and the terminating null.
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04X ", static_cast<unsigned>(unit));
    out += digits;
  }
  return out;
}

}  // namespace

// Chunks as the console reads them, and the bytes that reach the program.
TEST(Wideinput, TurnsConsoleReadsIntoUtf8WithTextModeLineEndsAndCtrlZ) {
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
    wideinput input;
    std::string bytes;
    for (const std::u16string &chunk : c.chunks) input.add(chunk, bytes);
    // Without Ctrl-Z, finish must release what was held: the last CR of "a\rb\r", or U+FFFD for a
    // lone D83D. After Ctrl-Z it is not called, so the CR in "a\r\x1a" must already have come from
    // add.
    if (!input.ended()) input.finish(bytes);
    EXPECT_EQ(bytes, c.bytes) << hex(c.chunks.front());
    EXPECT_EQ(input.ended(), c.ended) << hex(c.chunks.front());
  }
}

// Chunks as the program writes them, and the UTF-16 that the console shows.
TEST(Wideoutput, TurnsUtf8IntoConsoleTextJoiningSplitSequences) {
  const struct {
    // Some literals are split after an escape, since "\x80b" would read b as another hexadecimal
    // digit.
    std::vector<std::string> chunks;
    // A truncated but valid start gives one U+FFFD, as E2 82 before A does; bytes that cannot
    // start or continue a sequence give one each, so E0 80 80 gives three.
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
    wideoutput output;
    std::u16string text;
    for (const std::string &chunk : c.chunks) output.add(chunk, text);
    output.finish(text);
    EXPECT_EQ(text, c.text) << c.chunks.front() << " gave " << hex(text);
  }
}
