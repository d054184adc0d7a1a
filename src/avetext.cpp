#include "avetext.h"

#include <charconv>
#include <cstring>
#include <iterator>

// to_chars rounds the float's exact value as the streams and C's %g do, the
// same with every library, without their locale and their parsing of a
// format.
char *avetext::put(float ave, char *out) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &ave, sizeof bits);
  const std::size_t home = (bits * 0x9E3779B1U) >> (32 - kBits);
  entry *e = &entries_[home];
  // The text is looked for in kProbes entries from home on; where it is not
  // there, it goes in the first unused one, or else at home.
  for (std::size_t i = 0; i < kProbes; ++i) {
    entry &at = entries_[(home + i) % std::size(entries_)];
    if (at.size != 0 && at.bits == bits) return copy(at, out);
    if (at.size == 0) {
      e = &at;
      break;
    }
  }
  const char *end =
      std::to_chars(e->text, e->text + kLongest, ave, std::chars_format::general, 6).ptr;
  e->bits = bits;
  e->size = static_cast<std::uint8_t>(end - e->text);
  return copy(*e, out);
}

char *avetext::copy(const entry &e, char *out) {
  std::memcpy(out, e.text, e.size);
  return out + e.size;
}
