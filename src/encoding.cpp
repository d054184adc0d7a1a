#include "encoding.h"

// UTF-8 and UTF-16, in this order: the writing of a character in each; the
// UTF-8 lead-byte table and what is built on it, utf8prefix and the name's
// cut utf8cut; UTF-16 turned into UTF-8, from the console's units
// (utf16toutf8) and from bytes in either order (utf16bytestoutf8); the
// marks at the start of standard input (markedinput); and UTF-8 turned
// into UTF-16 for the console (utf8toutf16).

#include <algorithm>
#include <iterator>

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
  code -= 0x10000;
  text += static_cast<char16_t>(0xD800 + (code >> 10));
  text += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
}

// How a UTF-8 character goes on after its lead byte.
struct utf8lead {
  int more;            // continuation bytes due, or -1 for a byte that leads none
  unsigned char low;   // the range the first of them lies in; each later one
  unsigned char high;  // lies in 0x80 to 0xBF
};

utf8lead utf8start(unsigned char lead) {
  if (lead < 0x80) return {0, 0x80, 0xBF};
  if (lead >= 0xC2 && lead <= 0xDF) return {1, 0x80, 0xBF};
  if (lead == 0xE0) return {2, 0xA0, 0xBF};
  if (lead == 0xED) return {2, 0x80, 0x9F};
  if (lead >= 0xE1 && lead <= 0xEF) return {2, 0x80, 0xBF};
  if (lead == 0xF0) return {3, 0x90, 0xBF};
  if (lead >= 0xF1 && lead <= 0xF3) return {3, 0x80, 0xBF};
  if (lead == 0xF4) return {3, 0x80, 0x8F};
  return {-1, 0, 0};
}

}  // namespace

utf8part utf8prefix(std::string_view bytes) {
  if (bytes.empty()) return {0, false};
  const utf8lead start = utf8start(static_cast<unsigned char>(bytes[0]));
  if (start.more < 0) return {0, false};
  const auto length = static_cast<std::size_t>(start.more) + 1;
  unsigned char low = start.low;
  unsigned char high = start.high;
  for (std::size_t i = 1; i < length; ++i) {
    if (i == bytes.size()) return {i, false};
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte < low || byte > high) return {i, false};
    low = 0x80;
    high = 0xBF;
  }
  return {length, true};
}

std::size_t utf8cut(std::string_view bytes, std::size_t limit) {
  std::size_t end = 0;
  // Bytes below 0x80 are whole characters of one byte, as most names are.
  while (end < bytes.size() && end < limit && static_cast<unsigned char>(bytes[end]) < 0x80) ++end;
  while (end < bytes.size()) {
    const utf8part part = utf8prefix(bytes.substr(end));
    const std::size_t next = end + (part.whole ? part.length : 1);
    if (next > limit) break;
    end = next;
  }
  return end;
}

void utf16toutf8::add(std::u16string_view chunk, std::string &bytes) {
  for (const char16_t unit : chunk) {
    if (ended_) return;
    take(unit, bytes);
  }
}

void utf16toutf8::take(char16_t unit, std::string &bytes) {
  if (high_ != 0) {
    const char16_t high = high_;
    high_ = 0;
    if (islow(unit)) {
      pututf8(0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00), bytes);
      return;
    }
    pututf8(kReplacement, bytes);
  }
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

void utf16toutf8::finish(std::string &bytes) {
  if (high_ != 0) pututf8(kReplacement, bytes);
  if (cr_) bytes += '\r';
  high_ = 0;
  cr_ = false;
}

void utf16bytestoutf8::add(std::string_view bytes, std::string &utf8) {
  for (const char byte : bytes) {
    const int b = static_cast<unsigned char>(byte);
    if (odd_ < 0) {
      odd_ = b;
      continue;
    }
    const int high = big_ ? odd_ : b;
    const int low = big_ ? b : odd_;
    odd_ = -1;
    const auto unit = static_cast<char16_t>(high << 8 | low);
    text_.add(std::u16string_view(&unit, 1), utf8);
  }
}

void utf16bytestoutf8::finish(std::string &utf8) {
  if (odd_ >= 0 && !text_.ended()) {
    const char16_t cut = kReplacement;
    text_.add(std::u16string_view(&cut, 1), utf8);
  }
  odd_ = -1;
  text_.finish(utf8);
}

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kLittleMark = "\xFF\xFE";
constexpr std::string_view kBigMark = "\xFE\xFF";

// Whether bytes, the start of the input, may still grow into a mark.
bool maybemark(std::string_view bytes) {
  const std::string_view marks[] = {kUtf8Mark, kLittleMark, kBigMark};
  return std::any_of(std::begin(marks), std::end(marks), [bytes](std::string_view mark) {
    return bytes.size() < mark.size() && mark.compare(0, bytes.size(), bytes) == 0;
  });
}

}  // namespace

bool markedinput::deciding() const { return !known_; }

void markedinput::add(std::string_view bytes, std::string &text) {
  while (!known_ && !bytes.empty()) {
    start_ += bytes[0];
    bytes.remove_prefix(1);
    if (start_ == kLittleMark || start_ == kBigMark) {
      wide_.emplace(start_ == kBigMark);
    } else if (start_ != kUtf8Mark) {
      if (maybemark(start_)) continue;
      text += start_;
    }
    start_.clear();
    known_ = true;
  }
  if (wide_) {
    wide_->add(bytes, text);
  } else {
    text.append(bytes);
  }
}

void markedinput::finish(std::string &text) {
  if (!known_) text += start_;
  known_ = true;
  if (wide_) wide_->finish(text);
}

void utf8toutf16::add(std::string_view bytes, std::u16string &text) {
  for (const char byte : bytes) take(static_cast<unsigned char>(byte), text);
}

void utf8toutf16::take(unsigned char byte, std::u16string &text) {
  if (need_ == 0) {
    lead(byte, text);
    return;
  }
  if (byte < low_ || byte > high_) {
    // The sequence so far is one invalid part; the byte starts afresh.
    need_ = 0;
    pututf16(kReplacement, text);
    lead(byte, text);
    return;
  }
  code_ = code_ << 6 | (byte & 0x3F);
  low_ = 0x80;
  high_ = 0xBF;
  if (--need_ == 0) pututf16(code_, text);
}

// Starts a character, as utf8start says it goes on.
void utf8toutf16::lead(unsigned char byte, std::u16string &text) {
  const utf8lead start = utf8start(byte);
  if (byte == '\n') {
    text += u"\r\n";
  } else if (start.more == 0) {
    text += static_cast<char16_t>(byte);
  } else if (start.more < 0) {
    pututf16(kReplacement, text);
  } else {
    need_ = start.more;
    code_ = byte & (0x3F >> start.more);
    low_ = start.low;
    high_ = start.high;
  }
}

void utf8toutf16::finish(std::u16string &text) {
  if (need_ != 0) pututf16(kReplacement, text);
  need_ = 0;
}
