#ifndef STUDENTS_AVETEXT_H
#define STUDENTS_AVETEXT_H

#include <cstddef>
#include <cstdint>

// The listing's text of an average, with six significant digits as C's %g
// gives them, remembered by the float's bits: a class shares few averages
// among many students, and formatting one costs more than the rest of its
// line.
class avetext {
 public:
  // The longest text: -1.17549e-38.
  static constexpr std::size_t kLongest = 12;

  // Writes the text of ave at out, which has room for kLongest bytes, and
  // returns its end.
  char *put(float ave, char *out);

 private:
  struct entry {
    std::uint32_t bits;   // the float's bits
    std::uint8_t size;    // the text's length; 0 while the entry is unused
    char text[kLongest];  // the text
  };
  static constexpr int kBits = 9;            // the entries are 2^kBits
  static constexpr std::size_t kProbes = 4;  // how many entries an average may stand in

  static char *copy(const entry &e, char *out);

  entry entries_[std::size_t{1} << kBits] = {};  // by a hash of the bits, from there on
};

#endif
