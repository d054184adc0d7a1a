#ifndef STUDENTS_RECORDPOOL_H
#define STUDENTS_RECORDPOOL_H

#include <cstddef>

#include "stud.h"

// The register's records, taken from blocks of many rather than by one
// allocation each: a record costs its own bytes and no allocator's header,
// and records taken one after another lie side by side. A record given
// back is taken again by a later insertion, and a block goes back once
// none of its records is in use, so that a register emptied by deletions
// holds nothing.
class recordpool {
 public:
  recordpool() = default;
  ~recordpool();
  recordpool(const recordpool &) = delete;
  recordpool &operator=(const recordpool &) = delete;

  // A new record, or null when memory runs out.
  stud *take();
  // Gives back rec, which take gave.
  void give(stud *rec);

 private:
  struct block;

  bool addblock();
  void dropblock(block *b);
  block *owner(const stud *rec) const;
  void open(block *b);
  void close(block *b);

  friend class linklistpeer;  // the unit tests count the bytes it holds

  block **blocks_ = nullptr;  // every block, in order of address
  std::size_t count_ = 0;     // how many blocks there are
  std::size_t room_ = 0;      // how many blocks_ has room for
  block *open_ = nullptr;     // the blocks with a record to spare, chained
};

struct recordpool::block {
  static constexpr int kRecords = 1024;

  block *prevopen = nullptr;  // the blocks before and after it among the open ones
  block *nextopen = nullptr;
  stud *spare = nullptr;  // records given back, chained through their next
  int used = 0;           // records taken and not given back
  int fresh = 0;          // records never taken begin at recs[fresh]
  stud recs[kRecords];
};

#endif
