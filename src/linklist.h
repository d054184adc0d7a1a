#ifndef STUDENTS_LINKLIST_H
#define STUDENTS_LINKLIST_H

#include <cstddef>
#include <cstdint>

#include "avetext.h"
#include "recordpool.h"
#include "ringindex.h"
#include "stud.h"

// The register: every student of the run in one circular chain, in
// ascending order of number. Each operation talks to the user itself,
// through the standard streams.
// Beside the ring stands its index, over the same records in the same
// order, which finds where a number belongs without walking the ring.
class linklist {
 public:
  linklist() = default;
  linklist(const linklist &) = delete;
  linklist &operator=(const linklist &) = delete;

  // Where a record numbered num belongs: -2 when the list is empty, -1 after
  // last, otherwise how many records precede it. Leaves temp on the first
  // record whose number is not below num (on first for -1, null for -2) and
  // prev on the record before temp.
  int seradd(std::int32_t num);
  // Asks for a name, a number and an average and links the new record.
  void insert();
  // Lists every student, smallest number first.
  void display();
  // Removes the first student numbered no; says so when there are students
  // but none numbered no, and nothing when there are none.
  void del(std::int32_t no);

 private:
  // The longest line of the listing: the longest name, the widest number
  // (-2147483648), the widest average (-1.17549e-38), their separators and
  // the line end.
  static constexpr std::ptrdiff_t kLongestLine = namesize - 1 + 3 + 11 + 4 + avetext::kLongest + 1;

  static bool readanswers(stud &rec);
  char *listline(const stud &rec, char *out);
  stud *reserve();
  void link(stud *rec, int pos);
  void unlink(stud *rec, stud *pred);

  friend class linklistpeer;  // the unit tests look at the cursors and the index

  stud *first = nullptr;  // the record with the smallest number; null when empty
  stud *last = nullptr;   // the record with the largest number; null when empty
  stud *temp = nullptr;   // cursor of seradd and insert; meaningless between calls
  stud *prev = nullptr;   // the record before temp, found by seradd
  ringindex index;        // the records in ring order, for the searches
  avetext shown;          // the listing's text of the averages met
  recordpool records;     // where the records come from and go back to
};

#endif
