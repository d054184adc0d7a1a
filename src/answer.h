#ifndef STUDENTS_ANSWER_H
#define STUDENTS_ANSWER_H

#include <cstddef>
#include <cstdint>

// The user's answers on standard input: white-space separated items. A number
// ends at the first character that cannot continue it; the rest stays.

enum class answer {
  ok,   // a number in range was read
  bad,  // the item was no number in range; it has been dropped
  end,  // standard input has ended
};

// Reads one number; a bad item is dropped for the caller to ask again.
answer readnumber(std::int32_t &value);

// Shows the prompt and reads a number, showing the prompt again after each
// bad item. Returns false at the end of input.
bool ask(const char *prompt, std::int32_t &value);
bool ask(const char *prompt, float &value);

// Reads one word into name, keeping at most size - 1 bytes and never
// splitting a UTF-8 character; the rest of the word is dropped. Returns false
// at the end of input.
bool readname(char *name, std::size_t size);

// Ends the run when standard input has ended, the way the exit choice does.
[[noreturn]] void endofinput();

#endif
