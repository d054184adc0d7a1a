#ifndef STUDENTS_ENCODING_H
#define STUDENTS_ENCODING_H

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The program's text is UTF-8. What a well-formed UTF-8 character is, the
// one definition for every part that reads one (the name's cut, the key's
// grammar, the console's output); and UTF-16, which a Windows console reads and
// writes and some Windows tools write to files, turned into UTF-8 and back
// a chunk at a time, with the line ends and the end of input that text mode
// gives a stream.

// How far the UTF-8 character at the start of some bytes goes on
// well-formed, as the Unicode standard's Table 3-7 has it: the ranges of
// its second byte rule out overlong forms, surrogates and numbers past
// U+10FFFF.
struct utf8part {
  std::size_t length;  // its bytes, up to its last, the first byte that cannot
                       // continue it or the end of the bytes; 0 when the
                       // first byte leads none
  bool whole;          // those are the whole character
};
utf8part utf8prefix(std::string_view bytes);

// How many bytes the characters of bytes that end within limit take, a byte
// that is no part of a whole character counting as one of its own.
std::size_t utf8cut(std::string_view bytes, std::size_t limit);

// What the console reads, handed on as UTF-8: CR LF becomes LF, and Ctrl-Z
// ends the input. A surrogate or CR at the end of a chunk waits for the next.
class utf16toutf8 {
 public:
  // Appends the UTF-8 of chunk to bytes, up to a Ctrl-Z.
  void add(std::u16string_view chunk, std::string &bytes);
  // Appends what still waits, once the console has no more to read.
  void finish(std::string &bytes);
  // Whether a Ctrl-Z has ended the input.
  [[nodiscard]] bool ended() const { return ended_; }

 private:
  void take(char16_t unit, std::string &bytes);

  char16_t high_ = 0;   // a high surrogate waiting for its low half, or 0
  bool cr_ = false;     // a CR waiting to see whether LF follows
  bool ended_ = false;  // a Ctrl-Z has been read; the rest is ignored
};

// Standard input that begins with a UTF-16 mark (FF FE, little-endian, or
// FE FF, big-endian), its bytes after the mark taken two at a time in that
// order and handed on as UTF-8 by utf16toutf8's rules. An odd byte at the end
// is a unit cut short, read as U+FFFD.
class utf16bytestoutf8 {
 public:
  explicit utf16bytestoutf8(bool bigendian) : big_(bigendian) {}
  // Appends the UTF-8 of bytes to utf8, up to a Ctrl-Z.
  void add(std::string_view bytes, std::string &utf8);
  // Appends what still waits, once the input has ended.
  void finish(std::string &utf8);
  // Whether a Ctrl-Z has ended the input.
  [[nodiscard]] bool ended() const { return text_.ended(); }

 private:
  utf16toutf8 text_;
  bool big_;      // the high byte of each unit comes first
  int odd_ = -1;  // the first byte of a unit whose second is due, or -1
};

// Standard input's bytes as the program reads them. At its very start, and
// only there, a UTF-8 byte-order mark is dropped, and a UTF-16 mark makes
// the rest UTF-16 in that byte order, read by utf16bytestoutf8; input with no
// mark passes byte for byte.
class markedinput {
 public:
  // Whether the bytes so far may still grow into a mark: until they are
  // known, the input is best read a byte at a time, so that nothing past a
  // mark is read before it says how.
  [[nodiscard]] bool deciding() const;
  // Appends what the program reads of bytes, the next ones of the input, to
  // text.
  void add(std::string_view bytes, std::string &text);
  // Appends what still waits, once the input has ended.
  void finish(std::string &text);
  // Whether the input began with a UTF-16 mark.
  [[nodiscard]] bool wide() const { return wide_.has_value(); }
  // Whether a Ctrl-Z has ended UTF-16 input.
  [[nodiscard]] bool ended() const { return wide_ && wide_->ended(); }

 private:
  std::string start_;                     // the first bytes, while they may be a mark
  bool known_ = false;                    // the start has been told apart
  std::optional<utf16bytestoutf8> wide_;  // the UTF-16 after a UTF-16 mark
};

// What the program writes, turned into UTF-16 for the console, each LF as
// CR LF. A UTF-8 sequence cut at the end of a chunk waits for the next; bytes
// that are no UTF-8 show as U+FFFD, one for each maximal invalid part.
class utf8toutf16 {
 public:
  // Appends the UTF-16 of bytes to text.
  void add(std::string_view bytes, std::u16string &text);
  // Appends what still waits, once the program writes no more.
  void finish(std::u16string &text);

 private:
  void take(unsigned char byte, std::u16string &text);
  void lead(unsigned char byte, std::u16string &text);

  char32_t code_ = 0;      // the bits of the character read so far
  int need_ = 0;           // continuation bytes still due
  unsigned char low_ = 0;  // the range the next continuation byte must lie in
  unsigned char high_ = 0;
};

#endif
