#ifndef STUDENTS_STRINGIO_H
#define STUDENTS_STRINGIO_H

#include <iostream>
#include <sstream>
#include <string>

// Standard input and output on strings for as long as it lives.
class StringStreams {
 public:
  StringStreams() : oldin_(std::cin.rdbuf(in_.rdbuf())), oldout_(std::cout.rdbuf(out_.rdbuf())) {}
  ~StringStreams() {
    std::cin.rdbuf(oldin_);
    std::cout.rdbuf(oldout_);
  }
  StringStreams(const StringStreams &) = delete;
  StringStreams &operator=(const StringStreams &) = delete;

  void type(const std::string &text) {
    in_.str(text);
    std::cin.clear();
  }
  // What was written since the last call.
  std::string output() {
    std::string text = out_.str();
    out_.str("");
    return text;
  }
  // What is left of the input.
  std::string unread() {
    std::string rest;
    for (int c = in_.rdbuf()->sgetc(); c != std::char_traits<char>::eof();
         c = in_.rdbuf()->snextc())
      rest += static_cast<char>(c);
    return rest;
  }

 private:
  std::istringstream in_;
  std::ostringstream out_;
  std::streambuf *oldin_;
  std::streambuf *oldout_;
};

#endif
