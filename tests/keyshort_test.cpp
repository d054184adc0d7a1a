#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "keywait.h"

namespace {

// How many bytes of typed make the first key: fed one byte at a time, as
// the wait reads them, until the key is whole or the bytes run out.
std::size_t firstkey(const std::string &typed) {
  const auto *bytes = reinterpret_cast<const unsigned char *>(typed.data());
  std::size_t n = 1;
  while (n < typed.size() && keyshort(bytes, n)) ++n;
  return n;
}

}  // namespace

// Each row is a key followed by what comes after it: the key is whole
// exactly at its last byte, and with nothing after it, it is short until
// then.
TEST(Keyshort, AKeyIsWholeAtItsLastByte) {
  const struct {
    const char *key;
    const char *after;
  } cases[] = {
      {"x", "y"},
      {"\x03", "x"},
      {"\xc3\xa9", "x"},          // é
      {"\xe2\x82\xac", "x"},      // €
      {"\xf0\x9f\x98\x80", "x"},  // an emoji
      {"\xc3x", "y"},             // a lead cut short: the next byte ends it, taken
      {"\xf5", "\x80"},           // a byte that leads nothing
      {"\x80", "\x80"},           // a continuation alone
      {"\x1b", ""},               // Esc alone, at the end of what came
      {"\x1bx", "y"},             // Alt-x
      {"\x1b\xc3\xa9", "x"},      // Alt-é
      {"\x1b[A", "x"},            // Up
      {"\x1b[1;5C", "x"},         // Ctrl-Right
      {"\x1b[15~", "x"},          // F5
      {"\x1b[<0;12;40M", "x"},    // a mouse report
      {"\x1bOP", "x"},            // F1
      {"\x1bOA", "x"},            // Up in application mode
      {"\x1b\x1b[A", "x"},        // Alt-Up
      {"\x1b\x1bOP", "x"},        // Alt-F1
      {"\x1b\x1b", ""},           // Esc twice, nothing after
      {"\x1b\x1bx", "y"},         // Esc then Alt-x
  };
  for (const auto &c : cases) {
    const std::string key = c.key;
    EXPECT_EQ(firstkey(key + c.after), key.size()) << testing::PrintToString(key + c.after);
  }
}

// A control sequence that never ends is cut at 32 bytes, the longest key.
TEST(Keyshort, AKeyEndsAt32Bytes) { EXPECT_EQ(firstkey("\x1b[" + std::string(40, '1')), 32U); }
