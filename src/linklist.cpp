#include "linklist.h"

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

void linklist::display() {
  if (first == nullptr) {
    std::cout << " Do not find any student!";
    return;
  }
  const stud *rec = first;
  do {
    std::cout << rec->name << " / " << rec->numstud << " // " << rec->ave << std::endl;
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
