#include "linklist.h"

#include <charconv>
#include <cstring>
#include <iostream>
#include <new>

#include "answer.h"
#include "console.h"

int linklist::seradd(std::int32_t num) {
  int count = 1;
  temp = first;
  prev = last;
  if (first == nullptr) return -2;
  // last holds the largest number, so a larger one belongs after it, found
  // without a walk; a class entered in order of number takes this path.
  if (num > last->numstud) return -1;
  // Otherwise the walk stops at last at the latest.
  while (temp->numstud < num) {
    ++count;
    prev = temp;
    temp = temp->next;
  }
  return count - 1;
}

void linklist::insert() {
  stud *rec = new (std::nothrow) stud;
  if (rec == nullptr) {
    std::cout << "\n Failed!!!" << std::flush;
    waitkey();
    return;
  }
  if (!readanswers(*rec)) {
    delete rec;
    endofinput();
  }
  link(rec, seradd(rec->numstud));
}

bool linklist::readanswers(stud &rec) {
  std::cout << "\n Insert neme :";
  return readname(rec.name) && ask("\n insert number student :", rec.numstud) &&
         ask("\n Insert ave :", rec.ave);
}

// Links rec where seradd said it belongs, between prev and temp, which the
// search left on either side of that place.
void linklist::link(stud *rec, int pos) {
  if (first == nullptr) {
    first = rec;
    last = rec;
    rec->next = rec;
    return;
  }
  rec->next = temp;
  prev->next = rec;
  if (pos == 0) first = rec;
  if (pos == -1) last = rec;
}

namespace {

// Puts text at out and returns the end of it.
char *put(char *out, const char *text, std::size_t size) {
  std::memcpy(out, text, size);
  return out + size;
}

}  // namespace

// Writes rec's line of the listing at out and returns its end. The average
// has six significant digits, as the streams and C's %g give them: to_chars
// rounds the float's exact value as they do, the same with every library,
// without their locale and their parsing of a format.
char *linklist::listline(const stud &rec, char *out) {
  out = put(out, rec.name, std::strlen(rec.name));
  out = put(out, " / ", 3);
  out = std::to_chars(out, out + 11, rec.numstud).ptr;
  out = put(out, " // ", 4);
  out = std::to_chars(out, out + 12, rec.ave, std::chars_format::general, 6).ptr;
  *out = '\n';
  return out + 1;
}

void linklist::display() {
  if (first == nullptr) {
    std::cout << " Do not find any student!";
    return;
  }
  const stud *rec = first;
  do {
    char line[kLongestLine];
    std::cout.write(line, listline(*rec, line) - line).flush();
    rec = rec->next;
  } while (rec != first);
}

void linklist::del(std::int32_t no) {
  // On purpose, an empty register says nothing: the not-found message
  // answers a number that none of the students has.
  if (first == nullptr) return;
  stud *curstud = first;
  stud *pred = last;  // the record before curstud
  // The ring is in order, so no record past the first number not below no
  // can match, and the walk stops at last at the latest. A number above
  // last's, the largest, matches none: the first record answers it.
  if (no <= last->numstud) {
    while (curstud->numstud < no) {
      pred = curstud;
      curstud = curstud->next;
    }
  }
  if (curstud->numstud != no) {
    std::cout << "\n The number student is not here!";
    return;
  }
  unlink(curstud, pred);
  delete curstud;
}

// Takes rec out of the ring; pred is the record before it, unless rec is first.
void linklist::unlink(stud *rec, stud *pred) {
  if (rec->next == rec) {
    first = nullptr;
    last = nullptr;
  } else if (rec == first) {
    first = rec->next;
    last->next = first;
  } else if (rec == last) {
    last = pred;
    last->next = first;
  } else {
    pred->next = rec->next;
  }
}
