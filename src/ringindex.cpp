#include "ringindex.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <utility>

// The ring's index, a B-tree. A full node splits in halves, except at
// either end of the register, where a class entered in order then fills
// its nodes; a deletion that leaves a node under a quarter full joins it
// to a neighbour or evens the two out. So the height grows with the
// logarithm of the number of records. The leaves hold each record's number
// beside it, so that a search reads no record, in memory far apart.
//
// Here: the helpers that move a node's items; below, the search; reserve
// and its spares; add and addunder, a record put in; remove, dropunder and
// mend, a record taken out; and what a subtree holds.

namespace {

template <class Block>
constexpr int capacity(const Block &b) {
  return static_cast<int>(std::size(b.item));
}

// The helpers below move a leaf's numbers with its records.

template <class Block, class Item>
void putitem(Block &b, int at, const Item &item) {
  if constexpr (Block::keyed) {
    std::copy_backward(b.num + at, b.num + b.size, b.num + b.size + 1);
    std::copy_backward(b.item + at, b.item + b.size, b.item + b.size + 1);
    b.num[at] = item.num;
    b.item[at] = item.rec;
  } else {
    std::copy_backward(b.item + at, b.item + b.size, b.item + b.size + 1);
    b.item[at] = item;
  }
  ++b.size;
}

template <class Block>
void takeitem(Block &b, int at) {
  if constexpr (Block::keyed) std::copy(b.num + at + 1, b.num + b.size, b.num + at);
  std::copy(b.item + at + 1, b.item + b.size, b.item + at);
  --b.size;
}

// Moves the last count of the items in column (of a.size) of a to the front
// of the same column of b, its right neighbour.
template <class Item>
void shiftright(Item *a, int asize, Item *b, int bsize, int count) {
  std::copy_backward(b, b + bsize, b + bsize + count);
  std::copy(a + asize - count, a + asize, b);
}

// Moves the first count of b's items to the end of a's.
template <class Item>
void shiftleft(Item *a, int asize, Item *b, int bsize, int count) {
  std::copy(b, b + count, a + asize);
  std::copy(b + count, b + bsize, b);
}

// Moves the last count items of a to the front of b, its right neighbour.
template <class Block>
void toright(Block &a, Block &b, int count) {
  if constexpr (Block::keyed) shiftright(a.num, a.size, b.num, b.size, count);
  shiftright(a.item, a.size, b.item, b.size, count);
  a.size -= count;
  b.size += count;
}

// Moves the first count items of b to the end of a, its left neighbour.
template <class Block>
void toleft(Block &a, Block &b, int count) {
  if constexpr (Block::keyed) shiftleft(a.num, a.size, b.num, b.size, count);
  shiftleft(a.item, a.size, b.item, b.size, count);
  a.size += count;
  b.size -= count;
}

// Puts item at slot at of the full node a, sharing a's items with b, empty
// and to its right. An item added at the end of the register leaves a full
// and b with the item alone, one at the front leaves a with the item alone:
// a class entered in order then fills its nodes. Otherwise they halve.
template <class Block, class Item>
void spill(Block &a, Block &b, int at, const Item &item, int pos) {
  const int cap = capacity(a);
  int keep = (cap + 1) / 2;  // how many of the cap + 1 items stay in a
  if (pos < 0) keep = cap;
  if (pos == 0) keep = at + 1;
  if (at < keep) {
    toright(a, b, a.size - (keep - 1));
    putitem(a, at, item);
  } else {
    toright(a, b, a.size - keep);
    putitem(b, at - keep, item);
  }
}

// Joins b into a, its left neighbour, when their items fit in one node, and
// returns true; otherwise shares them out evenly.
template <class Block>
bool even(Block &a, Block &b) {
  if (a.size + b.size <= capacity(a)) {
    toleft(a, b, b.size);
    return true;
  }
  const int half = (a.size + b.size) / 2;
  if (a.size < half) toleft(a, b, half - a.size);
  if (a.size > half) toright(a, b, a.size - half);
  return false;
}

// Whether a node other than the top one holds too few items.
template <class Block>
bool few(const Block &b) {
  return b.size < capacity(b) / 4;
}

}  // namespace

int ringindex::below(std::int32_t num, stud *&pred, stud *&next) const {
  int count = 0;
  const node *at = root;
  for (int level = levels; level > 0; --level) {
    const auto &b = static_cast<const branch &>(*at);
    int i = 0;
    while (i + 1 < b.size && b.item[i + 1].low < num) count += b.item[i++].count;
    at = b.item[i].down;
  }
  // The search came down to a leaf whose first number is below num.
  const auto &l = static_cast<const leaf &>(*at);
  const std::int32_t *after = std::lower_bound(l.num + 1, l.num + l.size, num);
  const auto before = static_cast<int>(after - l.num);
  pred = l.item[before - 1];
  next = before < l.size ? l.item[before] : nullptr;
  return count + before;
}

bool ringindex::reserve() {
  const int had = spares;
  const bool hadleaf = spareleaf != nullptr;
  if (takespares()) return true;
  givespares(had);
  if (!hadleaf) {
    delete spareleaf;
    spareleaf = nullptr;
  }
  return false;
}

bool ringindex::takespares() {
  if (spareleaf == nullptr) spareleaf = new (std::nothrow) leaf;
  if (spareleaf == nullptr) return false;
  const int need = root == nullptr ? 0 : levels + 1;
  if (need > kMostLevels) return false;
  for (; spares < need; ++spares) {
    spare[spares] = new (std::nothrow) branch;
    if (spare[spares] == nullptr) return false;
  }
  return true;
}

// Gives back spare branches until keep are left.
void ringindex::givespares(int keep) {
  for (; spares > keep; --spares) delete spare[spares - 1];
}

ringindex::branch *ringindex::sparebranch() {
  branch *b = spare[--spares];
  b->size = 0;
  return b;
}

void ringindex::clear() {
  if (root != nullptr) freetree(root, levels);
  root = nullptr;
  levels = 0;
  delete spareleaf;
  spareleaf = nullptr;
  givespares(0);
}

void ringindex::add(stud *rec, int pos) {
  if (root == nullptr) {
    leaf *only = std::exchange(spareleaf, nullptr);
    putitem(*only, 0, leaf::entry{rec->numstud, rec});
    root = only;
    return;
  }
  node *split = addunder(root, levels, pos, rec);
  if (split == nullptr) return;
  branch *top = sparebranch();
  putitem(*top, 0, branch::child{lowest(root, levels), total(root, levels), root});
  putitem(*top, 1, branch::child{lowest(split, levels), total(split, levels), split});
  root = top;
  ++levels;
}

// Adds rec to the subtree at, level levels above the leaves, with pos of its
// records before it (-1: all). Returns the node split off to its right, or
// null. A record goes after the one before it, so that only one at the
// front of the register changes a least number. It recurses once a level.
// NOLINTNEXTLINE(misc-no-recursion)
ringindex::node *ringindex::addunder(node *at, int level, int pos, stud *rec) {
  if (level == 0) {
    auto &l = static_cast<leaf &>(*at);
    const int slot = pos < 0 ? l.size : pos;
    const leaf::entry entry{rec->numstud, rec};
    if (l.size < capacity(l)) {
      putitem(l, slot, entry);
      return nullptr;
    }
    leaf *right = std::exchange(spareleaf, nullptr);
    spill(l, *right, slot, entry, pos);
    return right;
  }
  auto &b = static_cast<branch &>(*at);
  int i = b.size - 1;
  int sub = -1;  // pos within child i
  if (pos == 0) {
    i = 0;
    sub = 0;
    b.item[0].low = rec->numstud;
  } else if (pos > 0) {
    i = 0;
    for (sub = pos - 1; sub >= b.item[i].count; ++i) sub -= b.item[i].count;
    ++sub;
  }
  ++b.item[i].count;
  node *split = addunder(b.item[i].down, level - 1, sub, rec);
  if (split == nullptr) return nullptr;
  const branch::child made{lowest(split, level - 1), total(split, level - 1), split};
  b.item[i].count -= made.count;
  if (b.size < capacity(b)) {
    putitem(b, i + 1, made);
    return nullptr;
  }
  branch *right = sparebranch();
  spill(b, *right, i + 1, made, pos);
  return right;
}

int ringindex::total(const node *at, int level) {
  if (level == 0) return at->size;
  const auto &b = static_cast<const branch &>(*at);
  int count = 0;
  for (int i = 0; i < b.size; ++i) count += b.item[i].count;
  return count;
}

std::int32_t ringindex::lowest(const node *at, int level) {
  if (level == 0) return static_cast<const leaf &>(*at).num[0];
  return static_cast<const branch &>(*at).item[0].low;
}

// The top node goes when it is left with one child, or, a leaf, with none.
void ringindex::remove(int pos) {
  dropunder(root, levels, pos);
  if (levels == 0 && root->size == 0) {
    clear();
  } else if (levels > 0 && root->size == 1) {
    auto *top = static_cast<branch *>(root);
    root = top->item[0].down;
    --levels;
    delete top;
  }
}

// Takes the record with pos records before it out of the subtree at, level
// levels above the leaves. Returns whether at is left with too few items.
// It recurses once a level, as addunder does.
// NOLINTNEXTLINE(misc-no-recursion)
bool ringindex::dropunder(node *at, int level, int pos) {
  if (level == 0) {
    auto &l = static_cast<leaf &>(*at);
    takeitem(l, pos);
    return few(l);
  }
  auto &b = static_cast<branch &>(*at);
  int i = 0;
  for (; pos >= b.item[i].count; ++i) pos -= b.item[i].count;
  --b.item[i].count;
  const bool thin = dropunder(b.item[i].down, level - 1, pos);
  // An emptied child goes at once: its least number would be stale, and a
  // search must never come down to a leaf with no record.
  if (b.item[i].count == 0) {
    freetree(b.item[i].down, level - 1);
    takeitem(b, i);
    return few(b);
  }
  if (pos == 0) b.item[i].low = lowest(b.item[i].down, level - 1);
  if (thin && b.size > 1) mend(b, i == 0 ? 0 : i - 1, level - 1);
  return few(b);
}

// Gives back the subtree at, level levels above the leaves.
// NOLINTNEXTLINE(misc-no-recursion)
void ringindex::freetree(node *at, int level) {
  if (level == 0) {
    delete static_cast<leaf *>(at);
    return;
  }
  auto *b = static_cast<branch *>(at);
  for (int i = 0; i < b->size; ++i) freetree(b->item[i].down, level - 1);
  delete b;
}

// Joins or evens out the children left and left + 1 of parent, whose level
// is given, one of them having too few items.
void ringindex::mend(branch &parent, int left, int level) {
  branch::child &a = parent.item[left];
  branch::child &b = parent.item[left + 1];
  bool joined = false;
  if (level == 0) {
    joined = even(static_cast<leaf &>(*a.down), static_cast<leaf &>(*b.down));
  } else {
    joined = even(static_cast<branch &>(*a.down), static_cast<branch &>(*b.down));
  }
  if (joined) {
    freetree(b.down, level);
    a.count += b.count;
    takeitem(parent, left + 1);
  } else {
    a.count = total(a.down, level);
    b.count = total(b.down, level);
    b.low = lowest(b.down, level);
  }
  a.low = lowest(a.down, level);
}
