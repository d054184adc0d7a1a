#ifndef STUDENTS_LINKLIST_H
#define STUDENTS_LINKLIST_H

#include <cstddef>
#include <cstdint>

// The bytes of a name in a record: at most 19 of text, then a zero.
constexpr std::size_t namesize = 20;

// One student of the register. Only linklist reads and writes it, and the
// unit tests' peer looks at it.
class stud {
  friend class linklist;
  friend class linklistpeer;

  char name[namesize] = {};  // one word of at most namesize - 1 bytes, zero-terminated
  std::int32_t numstud = 0;  // student number, the key that orders the ring
  float ave = 0;             // the student's average
  stud *next = nullptr;      // the following record; never null inside the ring
};

// The register: every student of the run in one circular chain, in
// ascending order of number. Each operation talks to the user itself,
// through the standard streams.
// Beside the ring stands its index, a counted B-tree over the same records
// in the same order, which finds where a number belongs and how many
// records precede it without walking the ring.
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
  static constexpr std::ptrdiff_t kLongestLine = namesize - 1 + 3 + 11 + 4 + 12 + 1;

  struct node;    // a node of the index
  struct leaf;    // a node of the lowest level: records, in ring order
  struct branch;  // a node above: its children, each with its count and least number

  static bool readanswers(stud &rec);
  static char *listline(const stud &rec, char *out);
  void link(stud *rec, int pos);
  void unlink(stud *rec, stud *pred);

  stud *reserve();
  bool topup();
  void trim(int keep);
  void release();
  int below(std::int32_t num, stud *&pred) const;
  void index(stud *rec, int pos);
  node *addunder(node *at, int level, int pos, stud *rec);
  void unindex(int pos);
  bool dropunder(node *at, int level, int pos);
  static void dropnode(node *at, int level);
  static void mend(branch &parent, int left, int level);
  static int total(const node *at, int level);
  static std::int32_t lowest(const node *at, int level);

  friend class linklistpeer;  // the unit tests look at the cursors

  stud *first = nullptr;      // the record with the smallest number; null when empty
  stud *last = nullptr;       // the record with the largest number; null when empty
  stud *temp = nullptr;       // cursor of seradd and insert; meaningless between calls
  stud *prev = nullptr;       // the record before temp, found by seradd
  node *root = nullptr;       // the index's top node, a leaf when levels is 0; null when empty
  int levels = 0;             // how many levels of branches stand above the leaves
  int spares = 0;             // how many branches spare holds
  leaf *spareleaf = nullptr;  // a leaf kept for the next split of one
  branch *spare = nullptr;    // branches kept for splits, chained through their first child
};

// The index's nodes, here rather than in linklist.cpp so that the unit
// tests can walk the index's shape.
struct linklist::node {
  int size = 0;  // items in use
};

struct linklist::leaf : node {
  stud *item[64];  // the records, in ring order
};

struct linklist::branch : node {
  struct child {
    std::int32_t low;  // the least number under it
    int count;         // how many records lie under it
    node *down;        // a leaf or a branch, as the level says
  };
  child item[32];  // the children, in ring order
};

#endif
