#ifndef STUDENTS_CONSOLEUTF16_H
#define STUDENTS_CONSOLEUTF16_H

#include <string>
#include <string_view>

// The text of a Windows console is UTF-16; the program's is UTF-8. These turn
// one into the other a chunk at a time, as the console reads and writes it,
// with the line ends and the end of input that text mode gives a stream.

// What the console reads, handed on as UTF-8: CR LF becomes LF, and Ctrl-Z
// ends the input. A surrogate or CR at the end of a chunk waits for the next.
class wideinput {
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

// What the program writes, turned into UTF-16 for the console, each LF as
// CR LF. A UTF-8 sequence cut at the end of a chunk waits for the next; bytes
// that are no UTF-8 show as U+FFFD, one for each maximal invalid part.
class wideoutput {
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
