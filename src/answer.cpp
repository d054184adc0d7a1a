#include "answer.h"

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

using traits = std::char_traits<char>;

// Items are separated by the white space of the "C" locale.
bool endsitem(int c) { return c == traits::eof() || c == ' ' || (c >= '\t' && c <= '\r'); }

// A byte that continues a UTF-8 character rather than starting one.
bool continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

void dropitem() {
  std::streambuf *in = std::cin.rdbuf();
  for (int c = in->sgetc(); !endsitem(c); c = in->snextc()) {
  }
}

template <typename T>
answer readitem(T &value) {
  if (std::cin >> value) return answer::ok;
  if (std::cin.eof()) return answer::end;
  std::cin.clear();
  dropitem();
  return answer::bad;
}

template <typename T>
bool askfor(const char *prompt, T &value) {
  answer got;
  do {
    std::cout << prompt;
    got = readitem(value);
  } while (got == answer::bad);
  return got == answer::ok;
}

// Where to cut a word that runs past keep bytes: word[keep] is the first byte
// dropped, and a UTF-8 character is at most four bytes long.
std::size_t cutpoint(const char *word, std::size_t keep) {
  std::size_t cut = keep;
  while (cut > 0 && keep - cut < 3 && continues(word[cut])) --cut;
  return cut;
}

}  // namespace

answer readnumber(std::int32_t &value) { return readitem(value); }

bool ask(const char *prompt, std::int32_t &value) { return askfor(prompt, value); }
bool ask(const char *prompt, float &value) { return askfor(prompt, value); }

bool readname(char *name, std::size_t size) {
  std::cin >> std::ws;
  std::streambuf *in = std::cin.rdbuf();
  std::size_t len = 0;
  // One byte more than is kept tells whether the cut splits a character.
  for (int c = in->sgetc(); !endsitem(c); c = in->snextc()) {
    if (len < size) name[len++] = traits::to_char_type(c);
  }
  if (len == 0) return false;
  name[len < size ? len : cutpoint(name, size - 1)] = '\0';
  return true;
}

void endofinput() {
  std::cout << '\n';
  std::exit(1);
}
