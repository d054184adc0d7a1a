// The register driven directly, its answers from a string, its key wait
// and its allocations counted, in this order: a failed allocation, seradd's
// places, random insertions and deletions against a sorted vector, a long
// name; then a model, a plain ordered list, against which seradd's results
// and cursors are checked through random, ascending, descending and
// many-equal numbers; the bytes a class of 200,000 takes, its records and
// its index; the end of the register emptied, with the index's shape; and
// every allocation of an insertion made to fail in turn.

#include "linklist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <new>
#include <random>
#include <streambuf>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "countednew.h"
#include "fakekey.h"
#include "ringindexpeer.h"
#include "sequence.h"
#include "stringio.h"

namespace {

constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();

const char kPrompts[] = "\n Insert neme :\n insert number student :\n Insert ave :";

struct Student {
  std::string name;
  std::int32_t number;
};

std::string listing(const std::vector<Student> &students) {
  std::string text;
  for (const Student &s : students) text += s.name + " / " + std::to_string(s.number) + " // 0\n";
  return text;
}

// A register that remembers its numbers, so that it can delete its students
// at the end of a test, as the register itself never does one by one.
class Register {
 public:
  explicit Register(StringStreams &io) : io_(io) {}
  ~Register() {
    for (const std::int32_t n : numbers_) list.del(n);
    io_.output();
  }
  Register(const Register &) = delete;
  Register &operator=(const Register &) = delete;

  // Inserts s, answering its prompts; fails when they are not the three
  // prompts of an insertion, for the caller to assert.
  testing::AssertionResult insert(const Student &s) {
    io_.type(s.name + " " + std::to_string(s.number) + " 0\n");
    list.insert();
    numbers_.push_back(s.number);
    const std::string shown = io_.output();
    if (shown == kPrompts) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "inserting " << s.name << " showed \"" << shown << "\"";
  }
  // Takes the student numbered number as inserted by a call of list.insert.
  void own(std::int32_t number) { numbers_.push_back(number); }
  void del(std::int32_t number) {
    list.del(number);
    auto at = std::find(numbers_.begin(), numbers_.end(), number);
    if (at != numbers_.end()) numbers_.erase(at);
  }
  std::string display() {
    list.display();
    return io_.output();
  }

  linklist list;

 private:
  StringStreams &io_;
  std::vector<std::int32_t> numbers_;
};

}  // namespace

TEST(Insert, FailedAllocationWaitsForAKeyAndLeavesListAndInputAlone) {
  StringStreams io;
  Register students(io);
  ASSERT_TRUE(students.insert({"Ann", 5}));
  const int before = keypresses;
  io.type("Ben 7 3\n");
  nothrowleft = 0;
  students.list.insert();
  nothrowleft = -1;
  EXPECT_EQ(io.output(), "\n Failed!!!");
  EXPECT_EQ(keypresses, before + 1);
  std::string next;
  std::cin >> next;
  EXPECT_EQ(next, "Ben");
  EXPECT_EQ(students.display(), "Ann / 5 // 0\n");
}

// Looks at the register's cursors, naming the record each stands on, and
// at its ring and its index.
class linklistpeer {
 public:
  static std::string temp(const linklist &list) { return name(list.temp); }
  static std::string prev(const linklist &list) { return name(list.prev); }
  static const ringindex &index(const linklist &list) { return list.index; }
  // The bytes that the pool of records holds: its blocks and its table.
  static std::size_t poolbytes(const linklist &list) {
    const recordpool &pool = list.records;
    return (pool.count_ * sizeof(recordpool::block)) + (pool.room_ * sizeof(recordpool::block *));
  }
  // The bytes of its block that a record takes, the block's header shared.
  static double recordshare() {
    return static_cast<double>(sizeof(recordpool::block)) / recordpool::block::kRecords;
  }
  // The ring's records from first, in its order.
  static std::vector<const stud *> ring(const linklist &list) {
    std::vector<const stud *> records;
    if (list.first == nullptr) return records;
    const stud *rec = list.first;
    do {
      records.push_back(rec);
      rec = rec->next;
    } while (rec != list.first);
    return records;
  }

 private:
  static std::string name(const stud *rec) { return rec == nullptr ? "none" : rec->name; }
};

namespace {

// The index's shape, holding the ring's records in the ring's order.
testing::AssertionResult indexed(const linklist &list) {
  return ringindexpeer::shape(linklistpeer::index(list), linklistpeer::ring(list));
}

// The bytes that the register's pool and index hold.
std::size_t heldbytes(const linklist &list) {
  return linklistpeer::poolbytes(list) + ringindexpeer::indexbytes(linklistpeer::index(list));
}

}  // namespace

// seradd's result, and the records on either side of the place it found: temp
// on the record the search stopped at, prev on the one before it.
TEST(Seradd, FindsThePlaceAndTheRecordsAroundIt) {
  StringStreams io;
  Register students(io);
  EXPECT_EQ(students.list.seradd(10), -2);
  EXPECT_EQ(linklistpeer::temp(students.list), "none");
  for (const Student &s : {Student{"A", 10}, Student{"B", 20}, Student{"C", 30}})
    ASSERT_TRUE(students.insert(s));
  const struct {
    std::int32_t num;
    int pos;
    const char *temp, *prev;
  } cases[] = {
      {kLeast, 0, "A", "C"}, {5, 0, "A", "C"},   {10, 0, "A", "C"},
      {15, 1, "B", "A"},     {20, 1, "B", "A"},  {25, 2, "C", "B"},
      {30, 2, "C", "B"},     {31, -1, "A", "C"}, {kMost, -1, "A", "C"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(students.list.seradd(c.num), c.pos) << "number " << c.num;
    EXPECT_EQ(linklistpeer::temp(students.list), c.temp) << "number " << c.num;
    EXPECT_EQ(linklistpeer::prev(students.list), c.prev) << "number " << c.num;
  }
  // Among equal numbers the search stops on the newest, which stands first.
  ASSERT_TRUE(students.insert({"D", 20}));
  EXPECT_EQ(students.list.seradd(20), 1);
  EXPECT_EQ(linklistpeer::temp(students.list), "D");
  EXPECT_EQ(linklistpeer::prev(students.list), "A");
  EXPECT_EQ(students.list.seradd(21), 3);
  EXPECT_EQ(linklistpeer::temp(students.list), "C");
  EXPECT_EQ(linklistpeer::prev(students.list), "B");
}

TEST(Insert, ManyRandomInsertionsListSortedNewestFirstAmongEquals) {
  StringStreams io;
  Register students(io);
  std::mt19937 random(7);
  std::uniform_int_distribution<std::int32_t> number(-200, 200);
  std::vector<Student> inserted;
  for (int i = 0; i < 3000; ++i) {
    inserted.push_back({"s" + std::to_string(i), number(random)});
    ASSERT_TRUE(students.insert(inserted.back()));
  }
  std::vector<Student> expected(inserted.rbegin(), inserted.rend());
  std::stable_sort(expected.begin(), expected.end(),
                   [](const Student &a, const Student &b) { return a.number < b.number; });
  EXPECT_EQ(students.display(), listing(expected));
}

// Deletions of every shape, each followed by more insertions and deletions
// that rely on the links it repaired, checked against a plain vector. A
// quarter of the numbers are the largest present or just above it, which
// both operations answer without a walk.
TEST(Del, RandomInsertionsAndDeletionsMatchAnOrderedVector) {
  StringStreams io;
  Register students(io);
  std::vector<Student> model;
  std::mt19937 random(11);
  std::uniform_int_distribution<std::int32_t> number(0, 30);
  for (int i = 0; i < 4000; ++i) {
    Student s{"s" + std::to_string(i), number(random)};
    if (!model.empty() && random() % 4 == 0) s.number = model.back().number + s.number % 3;
    auto at = std::find_if(model.begin(), model.end(),
                           [&](const Student &m) { return m.number >= s.number; });
    if (random() % 2 == 0) {
      model.insert(at, s);
      ASSERT_TRUE(students.insert(s));
    } else {
      const bool found = at != model.end() && at->number == s.number;
      if (found) model.erase(at);
      students.del(s.number);
      EXPECT_EQ(io.output(), found || model.empty() ? "" : "\n The number student is not here!");
    }
    ASSERT_EQ(students.display(), model.empty() ? " Do not find any student!" : listing(model))
        << "after operation " << i;
    // The listing walks the index: the ring must hold the same records.
    ASSERT_TRUE(indexed(students.list)) << "after operation " << i;
  }
}

TEST(Insert, AnyLengthOfNameKeepsNineteenBytesAndDropsTheRest) {
  StringStreams io;
  Register students(io);
  io.type(std::string(1 << 20, 'x') + " 4 2\n");
  students.list.insert();
  EXPECT_EQ(io.output(), kPrompts);
  EXPECT_EQ(students.display(), std::string(namesize - 1, 'x') + " / 4 // 2\n");
  students.del(4);
}

namespace {

// The register as a plain ordered list of students.
class Model {
 public:
  // What seradd should answer for num, and the student temp should be on.
  std::pair<int, std::string> place(std::int32_t num) const {
    if (list_.empty()) return {-2, "none"};
    if (num > list_.back().number) return {-1, list_.front().name};
    const auto at = lowest(num);
    return {static_cast<int>(at - list_.begin()), at->name};
  }
  void insert(const Student &s) { list_.insert(lowest(s.number), s); }
  // Removes the first student numbered num; false when there is none.
  bool del(std::int32_t num) {
    const auto at = lowest(num);
    if (at == list_.end() || at->number != num) return false;
    list_.erase(at);
    return true;
  }
  bool empty() const { return list_.empty(); }
  std::size_t size() const { return list_.size(); }
  const Student &operator[](std::size_t i) const { return list_[i]; }
  std::string display() const {
    return list_.empty() ? " Do not find any student!" : listing(list_);
  }

 private:
  std::vector<Student>::const_iterator lowest(std::int32_t num) const {
    return std::lower_bound(list_.begin(), list_.end(), num,
                            [](const Student &s, std::int32_t n) { return s.number < n; });
  }
  std::vector<Student> list_;
};

}  // namespace

// Thousands of insertions and deletions of each shape of sequence, enough for
// the index to grow two levels of branches and shrink to nothing again:
// seradd's answer and both cursors are checked on every call against a plain
// ordered list, and so is the listing, now and then. Under an emulator
// (STUDENTS_EMULATOR set) the sequences are shorter, so that a loaded
// machine still plays them well within the time limit; either length must
// take the register past what one level of branches holds, 32 leaves of 64
// records.
TEST(Seradd, MatchesAnOrderedListThroughInsertionsAndDeletions) {
  constexpr std::size_t kOneLevel = std::size_t{32} * 64;
  const char *emulator = std::getenv("STUDENTS_EMULATOR");
  const int length = emulator != nullptr && *emulator != '\0' ? 4000 : 16000;
  std::mt19937 random(17);
  for (const std::string shape : {"random", "ascending", "descending", "equal"}) {
    SCOPED_TRACE(shape);
    StringStreams io;
    Register students(io);
    Model model;
    const std::vector<std::int32_t> numbers = sequence(shape, length);
    std::size_t peak = 0;  // the most students the register held
    int step = 0;
    auto check = [&](std::int32_t num) {
      const auto [pos, temp] = model.place(num);
      EXPECT_EQ(students.list.seradd(num), pos) << "number " << num << " at step " << step;
      EXPECT_EQ(linklistpeer::temp(students.list), temp) << "number " << num;
      const std::size_t at = pos == -1 ? 0 : static_cast<std::size_t>(pos);  // temp's place
      const std::string prev =
          pos == -2 ? "none" : model[(at + model.size() - 1) % model.size()].name;
      EXPECT_EQ(linklistpeer::prev(students.list), prev) << "number " << num;
    };
    // One deletion for every three insertions, then deletions to the end.
    std::size_t next = 0;
    while (next < numbers.size() || !model.empty()) {
      ++step;
      if (next < numbers.size() && random() % 4 != 0) {
        const Student s{"s" + std::to_string(next), numbers[next]};
        ++next;
        check(s.number);
        model.insert(s);
        ASSERT_TRUE(students.insert(s));
        peak = std::max(peak, model.size());
      } else {
        const std::int32_t num = model.empty() ? 0 : model[random() % model.size()].number;
        const std::int32_t no = random() % 8 == 0 ? num + 1 : num;
        check(no);
        const bool found = model.del(no);
        students.del(no);
        ASSERT_EQ(io.output(), found || model.empty() ? "" : "\n The number student is not here!")
            << "deleting " << no;
      }
      if (step % 4096 == 0 || model.size() < 3) {
        ASSERT_EQ(students.display(), model.display());
        ASSERT_TRUE(indexed(students.list)) << "at step " << step;
      }
    }
    EXPECT_GT(peak, kOneLevel) << "with sequences of " << length;
  }
}

namespace {

// Output that goes nowhere and takes no memory.
class Discard : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

}  // namespace

// A class of 200,000 students entered in random order takes no more bytes,
// counted by countednew, than their records and an index as empty as its
// shape allows. A record takes sizeof(stud) of its block, 40 bytes on a
// 64-bit system and 32 on a 32-bit one, with a share of the block's header,
// and carries at most worstshare() of the index, 37.1 bytes or 19.7: 77.1
// bytes a student or 51.7. One byte more a student covers the nodes at the
// ends of each level, the spares, the block being filled and the pool's
// table of blocks. A register that fills its nodes as it should takes
// about 52 bytes a student on a 64-bit system. Every byte taken is a
// block's, the table's or a node's that the index holds or keeps for the
// next split, and once every student is deleted, none is left.
TEST(Index, ARandomClassTakesNoMoreBytesThanItsShapeAllows) {
  constexpr std::size_t kStudents = 200000;
  std::mt19937 random(31);
  std::vector<std::int32_t> numbers(kStudents);
  std::string typed;
  for (std::int32_t &no : numbers) {
    no = static_cast<std::int32_t>(random());
    typed += "s " + std::to_string(no) + " 1\n";
  }
  StringStreams io;
  io.type(typed);
  Discard discard;
  std::streambuf *shown = std::cout.rdbuf(&discard);
  linklist list;
  const std::size_t before = inuse;
  for (std::size_t i = 0; i < kStudents; ++i) list.insert();
  const std::size_t taken = inuse - before;
  std::cout.rdbuf(shown);
  EXPECT_EQ(taken,
            linklistpeer::poolbytes(list) + ringindexpeer::indexbytes(linklistpeer::index(list)));
  const double bound = linklistpeer::recordshare() + ringindexpeer::worstshare() + 1;
  EXPECT_LE(static_cast<double>(taken) / static_cast<double>(kStudents), bound);
  for (const std::int32_t no : numbers) list.del(no);
  EXPECT_EQ(io.output(), "");
  EXPECT_EQ(inuse, before);
}

// A class entered in order leaves nodes with one child at the end of the
// register, and a deletion can empty them: the numbers inserted after
// that, at the end and just before it, and the deletions between, still
// list in order, and the index keeps its shape. Each case is a run of
// insertions (n) and deletions (-n).
TEST(Del, EmptyingTheEndOfTheRegisterKeepsItInOrder) {
  struct endcase {
    const char *what;
    int ascending;                      // 0 to ascending - 1 inserted first
    std::vector<std::int32_t> changes;  // then these, a deletion as -(n + 1)
  };
  const endcase cases[] = {
      {"the last deleted, then one after and one before it", 2049, {-2049, 3000, 2500}},
      {"the last two deleted, then three put between", 4097, {-4097, -4096, 5000, 4500, 4096}},
      {"the last emptied twice over", 2049, {-2049, 3000, -3001, 2500, 2400, -2401}},
      {"the last of 2050 deleted from the newest branch, which has one leaf, then more around it",
       2050,
       {-2050, 2049, 2051, -2050, -2049, 2048, 2047, -2052, -2048, 2050, -2049}},
  };
  for (const endcase &c : cases) {
    SCOPED_TRACE(c.what);
    StringStreams io;
    Register students(io);
    Model model;
    for (int i = 0; i < c.ascending; ++i) {
      const Student s{"s" + std::to_string(i), i};
      model.insert(s);
      ASSERT_TRUE(students.insert(s));
    }
    for (const std::int32_t change : c.changes) {
      if (change < 0) {
        model.del(-change - 1);
        students.del(-change - 1);
      } else {
        const Student s{"t" + std::to_string(change), change};
        model.insert(s);
        ASSERT_TRUE(students.insert(s));
      }
      ASSERT_EQ(students.display(), model.display()) << "after " << change;
      ASSERT_TRUE(indexed(students.list)) << "after " << change;
    }
  }
}

// Each allocation that an insertion makes, for the record or the index, is
// made to fail in turn: the register is left as it was, with what it took
// given back, nothing is read, and the next attempt takes the student. Some
// insertions take the spares of several levels of the index.
TEST(Insert, AFailureOfAnyAllocationLeavesTheRegisterAsItWas) {
  StringStreams io;
  Register students(io);
  Model model;
  std::mt19937 random(19);
  int most = 0;  // the most allocations one insertion took
  for (int i = 0; i < 2500; ++i) {
    const Student s{"s" + std::to_string(i), static_cast<std::int32_t>(random() % 100000)};
    const std::string typed = s.name + " " + std::to_string(s.number) + " 0\n";
    for (int allow = 0;; ++allow) {
      io.type(typed);
      const int presses = keypresses;
      const std::size_t held = heldbytes(students.list);
      nothrowcalls = 0;
      nothrowleft = allow;
      students.list.insert();
      nothrowleft = -1;
      const std::string shown = io.output();
      // Failures gave back what they took, so the attempt that succeeds
      // asks for as many allocations as the one that failed before it.
      if (shown == kPrompts) {
        ASSERT_EQ(nothrowcalls, allow) << "student " << i;
        break;
      }
      ASSERT_EQ(shown, "\n Failed!!!") << "student " << i << ", allocation " << allow;
      ASSERT_EQ(heldbytes(students.list), held) << "student " << i << ", allocation " << allow;
      ASSERT_EQ(keypresses, presses + 1);
      ASSERT_EQ(io.unread(), typed);
      ASSERT_EQ(students.display(), model.display()) << "student " << i << ", allocation " << allow;
    }
    most = std::max(most, nothrowcalls);
    students.own(s.number);
    model.insert(s);
  }
  EXPECT_EQ(students.display(), model.display());
  EXPECT_GE(most, 4);
}
