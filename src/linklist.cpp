#include "linklist.h"

#include <charconv>
#include <cstring>
#include <iostream>

#include "answer.h"
#include "streams.h"

// The ring: seradd, where a number belongs; insert, which reads a
// student's answers into a new record and links it; display, with the
// listing's line; del, and unlink, which takes a record out of the chain.
// The index beside it (ringindex) counts the records before a number.

int linklist::seradd(std::int32_t num) {
  temp = first;
  prev = last;
  if (first == nullptr) return -2;
  // last holds the largest number and first the smallest, so a number
  // outside them is placed without the index: a class entered in order of
  // number, either way, takes these paths.
  if (num > last->numstud) return -1;
  if (num <= first->numstud) return 0;
  const int count = index.below(num, prev, temp);
  if (temp == nullptr) temp = prev->next;
  return count;
}

void linklist::insert() {
  stud *rec = reserve();
  if (rec == nullptr) {
    say("\n Failed!!!");
    flushandwait();
    return;
  }
  if (!readanswers(*rec)) {
    records.give(rec);
    if (first == nullptr) index.clear();
    endofinput();
  }
  link(rec, seradd(rec->numstud));
}

// Takes everything an insertion needs before its first prompt: the record,
// and what the index may need to put it in. When an allocation fails it
// gives back what it took, and returns null.
stud *linklist::reserve() {
  stud *rec = records.take();
  if (rec != nullptr && !index.reserve()) {
    records.give(rec);
    return nullptr;
  }
  return rec;
}

bool linklist::readanswers(stud &rec) {
  say("\n Insert neme :");
  return readname(rec.name) && ask("\n insert number student :", rec.numstud) &&
         ask("\n Insert ave :", rec.ave);
}

// Links rec where seradd said it belongs, between prev and temp, which the
// search left on either side of that place.
void linklist::link(stud *rec, int pos) {
  if (first == nullptr) {
    index.add(rec, 0);
    first = rec;
    last = rec;
    rec->next = rec;
    return;
  }
  index.add(rec, pos);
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

// Writes rec's line of the listing at out and returns its end.
char *linklist::listline(const stud &rec, char *out) {
  out = put(out, rec.name, std::strlen(rec.name));
  out = put(out, " / ", 3);
  out = std::to_chars(out, out + 11, rec.numstud).ptr;
  out = put(out, " // ", 4);
  out = shown.put(rec.ave, out);
  *out = '\n';
  return out + 1;
}

// The listing walks the index's leaves, which hold the ring's records in
// its order. It copies each leaf's records before it writes their lines, so
// that the reads of records far apart in memory overlap: a walk of the
// ring would wait for each record before it could read where the next is.
void linklist::display() {
  if (first == nullptr) {
    say(" Do not find any student!");
    return;
  }
  index.visitleaves([this](const stud *const *recs, int count) {
    stud copies[ringindex::kLeafSize];
    for (int i = 0; i < count; ++i) copies[i] = *recs[i];
    for (int i = 0; i < count; ++i) {
      char line[kLongestLine];
      say(std::string_view(line, static_cast<std::size_t>(listline(copies[i], line) - line)));
      flushsaid();
    }
  });
}

void linklist::del(std::int32_t no) {
  // On purpose, an empty register says nothing: the not-found message
  // answers a number that none of the students has.
  if (first == nullptr) return;
  stud *curstud = first;
  stud *pred = last;  // the record before curstud
  int pos = 0;        // how many records precede curstud
  // A number not above first's is first's or none's, and one above last's,
  // the largest, is none's: the first record answers both. Between them the
  // index finds the first record whose number is not below no.
  if (no > first->numstud && no <= last->numstud) {
    pos = index.below(no, pred, curstud);
    if (curstud == nullptr) curstud = pred->next;
  }
  if (curstud->numstud != no) {
    say("\n The number student is not here!");
    return;
  }
  unlink(curstud, pred);
  index.remove(pos);
  records.give(curstud);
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
