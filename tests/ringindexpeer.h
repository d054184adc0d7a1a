#ifndef STUDENTS_RINGINDEXPEER_H
#define STUDENTS_RINGINDEXPEER_H

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "ringindex.h"
#include "stud.h"

// Looks at the index's nodes, for the tests of the index and of the
// register around it, and makes records for it.
class ringindexpeer {
 public:
  static void setnumber(stud &rec, std::int32_t num) { rec.numstud = num; }
  static std::int32_t number(const stud &rec) { return rec.numstud; }
  static int levels(const ringindex &index) { return index.levels; }

  // The index's shape: the leaves holding records, in that order, each
  // once; each branch's count and least number for a child those of what
  // lies under it; every node at least a quarter full, but for the top (a
  // leaf with one record, a branch with two children at least) and those
  // at either end of their level, which a class entered in order leaves
  // with one item. The nodes carry no level, so each is read at the depth
  // that levels gives: a leaf at another depth than the others shows as
  // wrong counts.
  static testing::AssertionResult shape(const ringindex &index,
                                        const std::vector<const stud *> &records) {
    if (records.empty() && index.root == nullptr && index.levels == 0)
      return testing::AssertionSuccess();
    if (records.empty() || index.root == nullptr)
      return testing::AssertionFailure() << "the index has " << (index.root == nullptr ? "no " : "")
                                         << "nodes for " << records.size() << " records";
    Walk walk{records, 0, std::vector<int>(static_cast<std::size_t>(index.levels) + 1)};
    Held held;
    const testing::AssertionResult fits = visit(index.root, index.levels, {true, true}, walk, held);
    if (fits && walk.next != records.size())
      return testing::AssertionFailure()
             << "the index holds " << walk.next << " records of " << records.size();
    return fits;
  }

  // The bytes of the index's nodes, in the tree and kept as spares.
  static std::size_t indexbytes(const ringindex &index) {
    std::size_t bytes = static_cast<std::size_t>(index.spares) * sizeof(ringindex::branch);
    if (index.spareleaf != nullptr) bytes += sizeof(ringindex::leaf);
    if (index.root != nullptr) bytes += treebytes(index.root, index.levels);
    return bytes;
  }

  // The most bytes of the index that one record carries when every node is
  // as empty as the shape allows: a leaf a quarter full holds 16 records
  // and a branch 8 children, so a record carries 1/16 of a leaf, 1/(16 * 8)
  // of the branch above it, 1/(16 * 8 * 8) of the next, and so on: under
  // 1/(16 * 7) of a branch in all.
  static double worstshare() {
    constexpr double records = kLeafItems / 4.0;
    constexpr double children = kBranchItems / 4.0;
    const auto leaf = static_cast<double>(sizeof(ringindex::leaf));
    const auto branch = static_cast<double>(sizeof(ringindex::branch));
    return (leaf / records) + (branch / (records * (children - 1)));
  }

 private:
  static constexpr int kLeafItems = std::extent_v<decltype(ringindex::leaf::item)>;
  static constexpr int kBranchItems = std::extent_v<decltype(ringindex::branch::item)>;

  // Where the walk through the leaves has come to.
  struct Walk {
    const std::vector<const stud *> &records;  // what the leaves must hold, in order
    std::size_t next;                          // the record that the next leaf item must be
    std::vector<int> seen;                     // the nodes met so far on each level, to name one
  };
  // What a subtree holds.
  struct Held {
    int count = 0;           // records
    std::int32_t least = 0;  // the least number among them
  };
  // Whether a node is the first or the last of its level.
  struct Ends {
    bool first;
    bool last;
  };

  // Checks the subtree at, level levels above the leaves, and what it holds.
  // NOLINTNEXTLINE(misc-no-recursion)
  static testing::AssertionResult visit(const ringindex::node *at, int level, Ends ends, Walk &walk,
                                        Held &held) {
    const int nth = walk.seen[static_cast<std::size_t>(level)]++;
    const bool top = static_cast<std::size_t>(level) + 1 == walk.seen.size();
    const int most = level == 0 ? kLeafItems : kBranchItems;
    int least = most / 4;
    if (ends.first || ends.last) least = 1;
    if (top) least = level == 0 ? 1 : 2;
    if (at->size < least || at->size > most)
      return testing::AssertionFailure() << "node " << nth << " of level " << level << " holds "
                                         << at->size << " items, not " << least << " to " << most;
    if (level == 0) return visitleaf(static_cast<const ringindex::leaf &>(*at), walk, held);
    const auto &b = static_cast<const ringindex::branch &>(*at);
    held = Held{};
    for (int i = 0; i < b.size; ++i) {
      Held under;
      const Ends inner{ends.first && i == 0, ends.last && i + 1 == b.size};
      const testing::AssertionResult fits = visit(b.item[i].down, level - 1, inner, walk, under);
      if (!fits) return fits;
      if (b.item[i].count != under.count || b.item[i].low != under.least)
        return testing::AssertionFailure()
               << "node " << nth << " of level " << level << " says " << b.item[i].count
               << " records from " << b.item[i].low << " for child " << i << ", which holds "
               << under.count << " from " << under.least;
      if (i == 0) held.least = under.least;
      held.count += under.count;
    }
    return testing::AssertionSuccess();
  }

  static testing::AssertionResult visitleaf(const ringindex::leaf &l, Walk &walk, Held &held) {
    for (int i = 0; i < l.size; ++i, ++walk.next) {
      if (walk.next == walk.records.size() || l.item[i] != walk.records[walk.next])
        return testing::AssertionFailure()
               << "leaf " << walk.seen[0] - 1 << " holds record " << l.item[i]->numstud
               << " where record " << walk.next << " of " << walk.records.size() << " belongs";
      if (l.num[i] != l.item[i]->numstud)
        return testing::AssertionFailure() << "leaf " << walk.seen[0] - 1 << " gives record "
                                           << l.item[i]->numstud << " the number " << l.num[i];
    }
    held = Held{l.size, l.num[0]};
    return testing::AssertionSuccess();
  }

  // NOLINTNEXTLINE(misc-no-recursion)
  static std::size_t treebytes(const ringindex::node *at, int level) {
    if (level == 0) return sizeof(ringindex::leaf);
    const auto &b = static_cast<const ringindex::branch &>(*at);
    std::size_t bytes = sizeof(ringindex::branch);
    for (int i = 0; i < b.size; ++i) bytes += treebytes(b.item[i].down, level - 1);
    return bytes;
  }
};

#endif
