#ifndef STUDENTS_RINGINDEX_H
#define STUDENTS_RINGINDEX_H

#include <cstdint>

#include "stud.h"

// The ring's index: a counted B-tree over the register's records in ring
// order, which finds where a number belongs and how many records precede
// it without walking the ring. Its leaves hold the records, its branches
// for each child how many records lie under it and the least number among
// them. Every node it may need for an insertion is taken beforehand, by
// reserve, so that an insertion asks nothing of memory once it has begun.
class ringindex {
 public:
  // The most records that a leaf holds.
  static constexpr int kLeafSize = 64;

  ringindex() = default;
  ~ringindex() { clear(); }
  ringindex(const ringindex &) = delete;
  ringindex &operator=(const ringindex &) = delete;

  // Takes what one add may need: a leaf, and a branch for every level and
  // one more, should every node from a leaf to the top split. Returns
  // false, having given back what it took, when memory runs out or the
  // index is as tall as its spares allow.
  bool reserve();
  // Puts rec in with pos records before it, -1 standing for all of them.
  // A reserve must have come before.
  void add(stud *rec, int pos);
  // Takes out the record with pos records before it; the last one out
  // gives back every node, the spares too.
  void remove(int pos);
  // How many records have a number below num, which lies above the first
  // record's; pred is set to the last of them, and next to the record after
  // it where the same leaf holds that one, otherwise to null. A record's
  // place is then known without reading it: the ring's neighbours lie
  // anywhere in memory.
  int below(std::int32_t num, stud *&pred, stud *&next) const;
  // Calls visit(records, count) with each leaf's records, in order.
  template <class Visit>
  void visitleaves(Visit &&visit) const;
  // Gives back every node, those of the tree and the spares.
  void clear();

 private:
  struct node;    // a node of either kind
  struct leaf;    // a node of the lowest level: records, in ring order
  struct branch;  // a node above: its children, each with its count and least number

  // The most levels of branches. Before it grew that tall the index would
  // have held more records than an int counts (its nodes but those at the
  // ends being a quarter full at least), so this bound is never met; reserve
  // refuses to let the index grow past it all the same.
  static constexpr int kMostLevels = 15;

  bool takespares();
  void givespares(int keep);
  branch *sparebranch();
  node *addunder(node *at, int level, int pos, stud *rec);
  bool dropunder(node *at, int level, int pos);
  static void mend(branch &parent, int left, int level);
  static void freetree(node *at, int level);
  static int total(const node *at, int level);
  static std::int32_t lowest(const node *at, int level);
  template <class Visit>
  // NOLINTNEXTLINE(misc-no-recursion)
  static void visitunder(const node *at, int level, Visit &visit);

  friend class ringindexpeer;  // the unit tests look at the shape

  node *root = nullptr;             // the top node, a leaf when levels is 0; null when empty
  int levels = 0;                   // how many levels of branches stand above the leaves
  leaf *spareleaf = nullptr;        // a leaf kept for the next split of one
  branch *spare[kMostLevels] = {};  // branches kept for splits, the first spares of them
  int spares = 0;                   // how many branches spare holds
};

struct ringindex::node {
  int size = 0;  // items in use
};

struct ringindex::leaf : node {
  static constexpr bool keyed = true;  // each record's number stands beside it
  // A record as it goes in, with its number.
  struct entry {
    std::int32_t num;
    stud *rec;
  };
  std::int32_t num[kLeafSize];  // the records' numbers, so that a search reads no record
  stud *item[kLeafSize];        // the records, in ring order
};

struct ringindex::branch : node {
  static constexpr bool keyed = false;
  struct child {
    std::int32_t low;  // the least number under it
    int count;         // how many records lie under it
    node *down;        // a leaf or a branch, as the level says
  };
  child item[32];  // the children, in ring order
};

template <class Visit>
void ringindex::visitleaves(Visit &&visit) const {
  if (root != nullptr) visitunder(root, levels, visit);
}

// It recurses once a level, as the tree is tall.
template <class Visit>
// NOLINTNEXTLINE(misc-no-recursion)
void ringindex::visitunder(const node *at, int level, Visit &visit) {
  if (level == 0) {
    const auto &l = static_cast<const leaf &>(*at);
    visit(static_cast<const stud *const *>(l.item), l.size);
    return;
  }
  const auto &b = static_cast<const branch &>(*at);
  for (int i = 0; i < b.size; ++i) visitunder(b.item[i].down, level - 1, visit);
}

#endif
