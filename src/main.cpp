#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "answer.h"
#include "linklist.h"
#include "streams.h"

namespace {

// The menu's rule and its choices, each written in one call rather than
// piece by piece: the menu comes before every choice, so it is most of the
// output of a session that loads a class.
constexpr char kRule[] = "    -------------------* MENU *-------------------\n";
constexpr char kChoices[] =
    "1. Insert student.\n"
    "2. Delete student.\n"
    "3. Display all student.\n"
    "5. Exit.\n"
    "\n\n Pleas select a prosses : ";

// Flushed after its first line end and after the rule, as a terminal
// always had it.
void showmenu() {
  say("\n");
  flushsaid();
  say(kRule);
  flushsaid();
  say(kChoices);
}

// Shows the menu and reads the user's choice; shows it again after an
// answer that is no number in range.
std::int32_t menu() {
  std::int32_t select = 0;
  answer got;
  do {
    showmenu();
    got = readnumber(select);
  } while (got == answer::bad);
  if (got == answer::end) endofinput();
  return select;
}

void deletestudent(linklist &testlist) {
  std::int32_t no = 0;
  if (!ask("Please insert number of student for delete : ", no)) endofinput();
  testlist.del(no);
}

const char usage[] =
    "Usage: students [--help | --version]\n"
    "An interactive register of students, kept in memory for one run: a menu\n"
    "on standard output inserts, deletes and lists them, and the answers are\n"
    "read from standard input, typed or from a file (students < answers.txt).\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and licence and exit\n"
    "\n"
    "Any other argument is ignored. A run ends with status 1 when choice 5 is\n"
    "made or the input ends, and 2 when the input or output fails.\n"
    "Report bugs to the issue tracker of the repository the sources came from.\n";

// The version and the terms of use, as the GNU coding standards have them.
// The build defines STUDENTS_VERSION and STUDENTS_COPYRIGHT (LICENSE's year
// and holder), which cppcheck is not told.
const char version[] =
    // cppcheck-suppress unknownMacro
    "students " STUDENTS_VERSION
    "\n"
    "Copyright (C) " STUDENTS_COPYRIGHT
    "\n"
    "License MIT (Expat): the MIT License <https://opensource.org/licenses/MIT>\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// Acts on the first argument that is exactly --help or --version, ending the
// run with status 0 (or 2 when the text cannot be written); every other
// argument is ignored, and so is the program's own name, argv[0].
void commandline(int argc, char **argv) {
  for (int i = 1; i < argc; ++i) {
    const bool help = std::strcmp(argv[i], "--help") == 0;
    if (!help && std::strcmp(argv[i], "--version") != 0) continue;
    std::cout << (help ? usage : version);
    std::exit(0);
  }
}

}  // namespace

int main(int argc, char **argv) {
  openstreams();
  commandline(argc, argv);
  linklist testlist;
  for (;;) {
    switch (menu()) {
      case 1:
        testlist.insert();
        break;
      case 2:
        deletestudent(testlist);
        break;
      case 3:
        testlist.display();
        break;
      case 5:
        std::exit(1);
      default:
        break;
    }
  }
}
