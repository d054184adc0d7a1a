#include "linklist.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iostream>
#include <iterator>
#include <new>
#include <utility>

#include "answer.h"
#include "streams.h"

// The register: the ring first, then the index beside it.
//
// The ring: seradd, where a number belongs; insert, which reads a
// student's answers into a new record and links it; display, with the
// listing's line; del, and unlink, which takes a record out of the chain.
//
// The index: its nodes and the helpers that move their items; below, the
// search that counts the records before a number; reserve, topup, trim and
// release, the memory an insertion takes before its first question; index
// and addunder, a record put in; total and lowest, what a subtree holds; and
// unindex, dropunder, dropnode and mend, a record taken out.

int linklist::seradd(std::int32_t num) {
  temp = first;
  prev = last;
  if (first == nullptr) return -2;
  // last holds the largest number and first the smallest, so a number
  // outside them is placed without the index: a class entered in order of
  // number, either way, takes these paths.
  if (num > last->numstud) return -1;
  if (num <= first->numstud) return 0;
  const int count = below(num, prev);
  temp = prev->next;
  return count;
}

void linklist::insert() {
  stud *rec = reserve();
  if (rec == nullptr) {
    std::cout << "\n Failed!!!";
    flushandwait();
    return;
  }
  if (!readanswers(*rec)) {
    delete rec;
    if (first == nullptr) release();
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
  index(rec, pos);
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
  int pos = 0;        // how many records precede curstud
  // A number not above first's is first's or none's, and one above last's,
  // the largest, is none's: the first record answers both. Between them the
  // index finds the first record whose number is not below no.
  if (no > first->numstud && no <= last->numstud) {
    pos = below(no, pred);
    curstud = pred->next;
  }
  if (curstud->numstud != no) {
    std::cout << "\n The number student is not here!";
    return;
  }
  unlink(curstud, pred);
  unindex(pos);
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

// The index is a B-tree whose leaves hold the records in ring order, and
// whose branches hold, for each child, how many records lie under it and the
// least number among them. The counts give how many records precede a place,
// the least numbers lead a search to it. A full node splits in halves, except
// at either end of the register, where a class entered in order then fills
// its nodes; a deletion that leaves a node under a quarter full joins it to
// a neighbour or evens the two out. So the height grows with the logarithm
// of the number of records. The leaves hold pointers alone, the numbers
// staying in the records, which keeps the index to about 8 to 12 bytes a
// record on average.

namespace {

template <class Block>
constexpr int capacity(const Block &b) {
  return static_cast<int>(std::size(b.item));
}

template <class Block, class Item>
void putitem(Block &b, int at, const Item &item) {
  std::copy_backward(b.item + at, b.item + b.size, b.item + b.size + 1);
  b.item[at] = item;
  ++b.size;
}

template <class Block>
void takeitem(Block &b, int at) {
  std::copy(b.item + at + 1, b.item + b.size, b.item + at);
  --b.size;
}

// Moves the last count items of a to the front of b, its right neighbour.
template <class Block>
void toright(Block &a, Block &b, int count) {
  std::copy_backward(b.item, b.item + b.size, b.item + b.size + count);
  std::copy(a.item + a.size - count, a.item + a.size, b.item);
  a.size -= count;
  b.size += count;
}

// Moves the first count items of b to the end of a, its left neighbour.
template <class Block>
void toleft(Block &a, Block &b, int count) {
  std::copy(b.item, b.item + count, a.item + a.size);
  std::copy(b.item + count, b.item + b.size, b.item);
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

// How many records have a number below num, which lies above first's; pred
// is set to the last of them.
int linklist::below(std::int32_t num, stud *&pred) const {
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
  stud *const *after = std::partition_point(l.item + 1, l.item + l.size,
                                            [num](const stud *rec) { return rec->numstud < num; });
  pred = after[-1];
  return count + static_cast<int>(after - l.item);
}

// Takes everything an insertion needs before its first prompt: the record,
// and the nodes that splitting every node from a leaf to the top would take.
// When an allocation fails it gives back what it took, and returns null.
stud *linklist::reserve() {
  const int had = spares;
  const bool hadleaf = spareleaf != nullptr;
  if (topup()) {
    if (stud *rec = new (std::nothrow) stud) return rec;
  }
  trim(had);
  if (!hadleaf) {
    delete spareleaf;
    spareleaf = nullptr;
  }
  return nullptr;
}

bool linklist::topup() {
  if (spareleaf == nullptr) spareleaf = new (std::nothrow) leaf;
  if (spareleaf == nullptr) return false;
  const int need = root == nullptr ? 0 : levels + 1;
  while (spares < need) {
    auto *b = new (std::nothrow) branch;
    if (b == nullptr) return false;
    b->item[0].down = spare;
    spare = b;
    ++spares;
  }
  return true;
}

// Gives back spare branches until keep are left.
void linklist::trim(int keep) {
  for (; spares > keep; --spares)
    delete static_cast<branch *>(std::exchange(spare, static_cast<branch *>(spare->item[0].down)));
}

// Gives back the index and its spare nodes: the register is empty.
void linklist::release() {
  delete static_cast<leaf *>(root);
  root = nullptr;
  levels = 0;
  delete spareleaf;
  spareleaf = nullptr;
  trim(0);
}

// Adds rec to the index with pos records before it, -1 standing for all of
// them, splitting nodes with the spares that reserve took.
void linklist::index(stud *rec, int pos) {
  if (root == nullptr) {
    leaf *only = std::exchange(spareleaf, nullptr);
    putitem(*only, 0, rec);
    root = only;
    return;
  }
  node *split = addunder(root, levels, pos, rec);
  if (split == nullptr) return;
  branch *top = std::exchange(spare, static_cast<branch *>(spare->item[0].down));
  --spares;
  top->size = 0;
  putitem(*top, 0, branch::child{lowest(root, levels), total(root, levels), root});
  putitem(*top, 1, branch::child{lowest(split, levels), total(split, levels), split});
  root = top;
  ++levels;
}

// Adds rec to the subtree at, level levels above the leaves, with pos of its
// records before it (-1: all). Returns the node split off to its right, or
// null. A record goes after the one before it, so that only one at the
// front of the register changes a least number. It recurses once a level,
// and the index's height grows with the logarithm of the number of records.
// NOLINTNEXTLINE(misc-no-recursion)
linklist::node *linklist::addunder(node *at, int level, int pos, stud *rec) {
  if (level == 0) {
    auto &l = static_cast<leaf &>(*at);
    const int slot = pos < 0 ? l.size : pos;
    if (l.size < capacity(l)) {
      putitem(l, slot, rec);
      return nullptr;
    }
    leaf *right = std::exchange(spareleaf, nullptr);
    spill(l, *right, slot, rec, pos);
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
  branch *right = std::exchange(spare, static_cast<branch *>(spare->item[0].down));
  --spares;
  right->size = 0;
  spill(b, *right, i + 1, made, pos);
  return right;
}

int linklist::total(const node *at, int level) {
  if (level == 0) return at->size;
  const auto &b = static_cast<const branch &>(*at);
  int count = 0;
  for (int i = 0; i < b.size; ++i) count += b.item[i].count;
  return count;
}

std::int32_t linklist::lowest(const node *at, int level) {
  if (level == 0) return static_cast<const leaf &>(*at).item[0]->numstud;
  return static_cast<const branch &>(*at).item[0].low;
}

// Takes the record with pos records before it out of the index; the top
// node goes when it is left with one child, or, a leaf, with none.
void linklist::unindex(int pos) {
  dropunder(root, levels, pos);
  if (levels == 0 && root->size == 0) {
    release();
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
bool linklist::dropunder(node *at, int level, int pos) {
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
    dropnode(b.item[i].down, level - 1);
    takeitem(b, i);
    return few(b);
  }
  if (pos == 0) b.item[i].low = lowest(b.item[i].down, level - 1);
  if (thin && b.size > 1) mend(b, i == 0 ? 0 : i - 1, level - 1);
  return few(b);
}

// Gives back the node at, level levels above the leaves, which holds no
// item.
void linklist::dropnode(node *at, int level) {
  if (level == 0) {
    delete static_cast<leaf *>(at);
  } else {
    delete static_cast<branch *>(at);
  }
}

// Joins or evens out the children left and left + 1 of parent, whose level
// is given, one of them having too few items.
void linklist::mend(branch &parent, int left, int level) {
  branch::child &a = parent.item[left];
  branch::child &b = parent.item[left + 1];
  bool joined = false;
  if (level == 0) {
    joined = even(static_cast<leaf &>(*a.down), static_cast<leaf &>(*b.down));
    if (joined) delete static_cast<leaf *>(b.down);
  } else {
    joined = even(static_cast<branch &>(*a.down), static_cast<branch &>(*b.down));
    if (joined) delete static_cast<branch *>(b.down);
  }
  if (joined) {
    a.count += b.count;
    takeitem(parent, left + 1);
  } else {
    a.count = total(a.down, level);
    b.count = total(b.down, level);
    b.low = lowest(b.down, level);
  }
  a.low = lowest(a.down, level);
}
