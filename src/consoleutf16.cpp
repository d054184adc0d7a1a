/*
 * Converts console text between UTF-16 and UTF-8 piece by piece, with line ends translated on the
 * way. Each direction feeds single units to a take step that keeps an unfinished character in
 * members, so a character split between two add calls still comes out whole. Malformed input
 * becomes U+FFFD and conversion goes on. Call finish after the last add, or a pending part is
 * lost.
 */
#include "consoleutf16.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char16_t kCtrlZ = 0x1A;

bool ishigh(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool islow(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void pututf8(char32_t code, std::string &bytes) {
  auto byte = [&bytes](char32_t bits) { bytes += static_cast<char>(bits); };
  if (code < 0x80) {
    byte(code);
  } else if (code < 0x800) {
    byte(0xC0 | code >> 6);
    byte(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    byte(0xE0 | code >> 12);
    byte(0x80 | (code >> 6 & 0x3F));
    byte(0x80 | (code & 0x3F));
  } else {
    byte(0xF0 | code >> 18);
    byte(0x80 | (code >> 12 & 0x3F));
    byte(0x80 | (code >> 6 & 0x3F));
    byte(0x80 | (code & 0x3F));
  }
}

void pututf16(char32_t code, std::u16string &text) {
  if (code < 0x10000) {
    text += static_cast<char16_t>(code);
    return;
  }
  // U+1F600 leaves 0xF600 here, giving 0xD83D and 0xDE00.
  code -= 0x10000;
  text += static_cast<char16_t>(0xD800 + (code >> 10));
  text += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
}

}  // namespace

void wideinput::add(std::u16string_view chunk, std::string &bytes) {
  for (const char16_t unit : chunk) {
    if (ended_) return;
    take(unit, bytes);
  }
}

void wideinput::take(char16_t unit, std::string &bytes) {
  if (high_ != 0) {
    // Cleared before the test, since the pair ends here either way; an unpaired high becomes
    // U+FFFD and unit is then handled as usual.
    const char16_t high = high_;
    high_ = 0;
    if (islow(unit)) {
      pututf8(0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00), bytes);
      return;
    }
    pututf8(kReplacement, bytes);
  }
  // A CR is held until the next unit shows whether it belongs to CR LF, which yields only LF; this
  // works across chunks too.
  if (cr_ && unit != u'\n') bytes += '\r';
  cr_ = false;
  if (ishigh(unit)) {
    high_ = unit;
  } else if (islow(unit)) {
    pututf8(kReplacement, bytes);
  } else if (unit == u'\r') {
    cr_ = true;
  } else if (unit == kCtrlZ) {
    ended_ = true;
  } else {
    pututf8(unit, bytes);
  }
}

void wideinput::finish(std::string &bytes) {
  // At most one of high_ and cr_ is pending, as take settles the old one before setting another.
  if (high_ != 0) pututf8(kReplacement, bytes);
  if (cr_) bytes += '\r';
  high_ = 0;
  cr_ = false;
}

void wideoutput::add(std::string_view bytes, std::u16string &text) {
  for (const char byte : bytes) take(static_cast<unsigned char>(byte), text);
}

void wideoutput::take(unsigned char byte, std::u16string &text) {
  if (need_ == 0) {
    lead(byte, text);
    return;
  }
  if (byte < low_ || byte > high_) {
    // The sequence so far is one invalid part; the byte starts afresh.
    need_ = 0;
    pututf16(kReplacement, text);
    // The byte may be valid itself: C3 41 gives U+FFFD, then A.
    lead(byte, text);
    return;
  }
  code_ = code_ << 6 | (byte & 0x3F);
  // The narrowed range holds for the second byte only.
  low_ = 0x80;
  high_ = 0xBF;
  // E2 82 AC builds 0x2, 0x82, then 0x20AC.
  if (--need_ == 0) pututf16(code_, text);
}

// Starts a character: the ranges of the second byte rule out overlong forms,
// surrogates and numbers past U+10FFFF.
void wideoutput::lead(unsigned char byte, std::u16string &text) {
  low_ = 0x80;
  high_ = 0xBF;
  if (byte == '\n') {
    text += u"\r\n";
  } else if (byte < 0x80) {
    text += static_cast<char16_t>(byte);
  } else if (byte >= 0xC2 && byte <= 0xDF) {
    need_ = 1;
    code_ = byte & 0x1F;
  } else if (byte >= 0xE0 && byte <= 0xEF) {
    need_ = 2;
    code_ = byte & 0x0F;
    if (byte == 0xE0) low_ = 0xA0;
    if (byte == 0xED) high_ = 0x9F;
  } else if (byte >= 0xF0 && byte <= 0xF4) {
    need_ = 3;
    code_ = byte & 0x07;
    if (byte == 0xF0) low_ = 0x90;
    if (byte == 0xF4) high_ = 0x8F;
  } else {
    pututf16(kReplacement, text);
  }
}

void wideoutput::finish(std::u16string &text) {
  if (need_ != 0) pututf16(kReplacement, text);
  need_ = 0;
}
