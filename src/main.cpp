#include <cstdint>
#include <cstdlib>
#include <iostream>

#include "answer.h"
#include "console.h"
#include "linklist.h"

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
  std::cout.put('\n').flush();
  std::cout.write(kRule, sizeof kRule - 1).flush();
  std::cout.write(kChoices, sizeof kChoices - 1);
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

}  // namespace

int main() {
  openconsole();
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
