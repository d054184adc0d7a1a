#ifndef STUDENTS_ANSWER_H
#define STUDENTS_ANSWER_H

#include <cstddef>
#include <cstdint>

// The user's answers on standard input: white-space separated items. A number
// item begins with the longest run of characters that fits the shape of the
// number asked for; the character after them stays for the next read.

enum class answer : std::uint8_t {
  ok,   // a number in range was read
  bad,  // the item was no number in range; it has been dropped
  end,  // standard input has ended
};

// Reads one integer: an optional sign, then decimal digits, fitting 32 bits.
answer readnumber(std::int32_t &value);
// Reads one average: an optional sign, decimal digits with at most one point
// among them, then an exponent if a digit came before; finite as a float.
answer readnumber(float &value);

// Shows the prompt and reads a number, showing the prompt again after each
// bad item. Returns false at the end of input.
bool ask(const char *prompt, std::int32_t &value);
bool ask(const char *prompt, float &value);

// Reads one word into name, which holds size bytes: its whole UTF-8
// characters that end within size - 1 bytes, then a zero; the rest of the
// word is dropped. Returns false at the end of input.
bool readname(char *name, std::size_t size);

// Ends the run when standard input has ended, the way the exit choice does.
[[noreturn]] void endofinput();

#endif
