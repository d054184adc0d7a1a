#ifndef STUDENTS_STUD_H
#define STUDENTS_STUD_H

#include <cstddef>
#include <cstdint>

// The bytes of a name in a record: at most 19 of text, then a zero.
constexpr std::size_t namesize = 20;

// One student of the register. Only the ring reads and writes it, its
// index reads the number and its pool chains the spare ones; the unit
// tests' peers look at it.
class stud {
  friend class linklist;
  friend class ringindex;
  friend class recordpool;
  friend class linklistpeer;
  friend class ringindexpeer;

  char name[namesize] = {};  // one word of at most namesize - 1 bytes, zero-terminated
  std::int32_t numstud = 0;  // student number, the key that orders the ring
  float ave = 0;             // the student's average
  stud *next = nullptr;      // the following record; never null inside the ring
};

#endif
