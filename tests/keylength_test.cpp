#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "readkey.h"

namespace {

// How many bytes of typed make the first key: fed one byte at a time, as
// the wait reads them, until the key is whole or the bytes run out.
std::size_t firstkey(const std::string &typed) {
  const auto *bytes = reinterpret_cast<const unsigned char *>(typed.data());
  for (std::size_t n = 1; n <= typed.size(); ++n) {
    const std::size_t length = keylength(bytes, n);
    if (length > 0) return length;
  }
  return typed.size();
}

}  // namespace

// Each row is a key followed by what comes after it: the key is whole
// exactly at its last byte, and with nothing after it, it is short until
// then.
TEST(Keylength, AKeyIsWholeAtItsLastByte) {
  const struct {
    const char *key;
    const char *after;
  } cases[] = {
      {"x", "y"},
      {"\x03", "x"},
      {"\xc3\xa9", "x"},          // é
      {"\xe2\x82\xac", "x"},      // €
      {"\xf0\x9f\x98\x80", "x"},  // an emoji
      {"\xc3", "x"},              // a lead, then a byte that cannot continue it: the next key's
      {"\xf5", "\x80"},           // a byte that leads nothing
      {"\x80", "\x80"},           // a continuation alone
      {"\xe0\xa0\x80", "x"},      // the ends of the ranges that Table 3-7 gives a second byte
      {"\xed\x9f\xbf", "x"},
      {"\xf0\x90\x80\x80", "x"},
      {"\xf4\x8f\xbf\xbf", "x"},
      {"\xe0", "\x80"},              // just past them, ill-formed: the key is the lead alone
      {"\xe0", "\x9f"},              // overlong
      {"\xed", "\xa0"},              // a surrogate
      {"\xf0", "\x8f"},              // overlong
      {"\xf4", "\x90"},              // past U+10FFFF
      {"\xc2", "A"},                 // the lowest lead, then a byte that continues nothing
      {"\xe2\x82", "x"},             // two bytes of three
      {"\xf0\x9f\x98", "\xc3\xa9"},  // three of four, then a whole character
      {"\x1b", ""},                  // Esc alone, at the end of what came
      {"\x1bx", "y"},                // Alt-x
      {"\x1b\xc3\xa9", "x"},         // Alt-é
      {"\x1b\xe0", "\x80"},          // Esc and an ill-formed sequence
      {"\x1b\x1b\xed", "\xa0"},
      {"\x1b[A", "x"},          // Up
      {"\x1b[1;5C", "x"},       // Ctrl-Right
      {"\x1b[15~", "x"},        // F5
      {"\x1b[<0;12;40M", "x"},  // a mouse report
      {"\x1b[ @", "x"},         // intermediate bytes, 0x20 to 0x2F, before the final byte
      {"\x1b[2 q", "x"},        // the cursor's shape: a parameter, then one
      {"\x1b[1/!p", "x"},       // two, the highest and another
      {"\x1b\x1b[ @", "x"},     // after Esc
      {"\x1bOP", "x"},          // F1
      {"\x1bOA", "x"},          // Up in application mode
      {"\x1b\x1b[A", "x"},      // Alt-Up
      {"\x1b\x1bOP", "x"},      // Alt-F1
      {"\x1b\x1b", ""},         // Esc twice, nothing after
      {"\x1b\x1bx", "y"},       // Esc then Alt-x
  };
  for (const auto &c : cases) {
    const std::string key = c.key;
    EXPECT_EQ(firstkey(key + c.after), key.size()) << testing::PrintToString(key + c.after);
  }
}

// A control sequence that never ends is cut at 32 bytes, the longest key.
TEST(Keylength, AKeyEndsAt32Bytes) { EXPECT_EQ(firstkey("\x1b[" + std::string(40, '1')), 32U); }
