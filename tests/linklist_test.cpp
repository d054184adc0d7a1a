#include "linklist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <limits>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "fakekey.h"
#include "stringio.h"

namespace {

bool failrecords = false;  // the next record allocations fail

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

// A register that remembers its numbers, so that it can release its records
// at the end of a test: the register itself never does.
class Register {
 public:
  explicit Register(Console &console) : console_(console) {}
  ~Register() {
    for (const std::int32_t n : numbers_) list.del(n);
    console_.output();
  }
  Register(const Register &) = delete;
  Register &operator=(const Register &) = delete;

  // Inserts s, answering its prompts; fails when they are not the three
  // prompts of an insertion, for the caller to assert.
  testing::AssertionResult insert(const Student &s) {
    console_.type(s.name + " " + std::to_string(s.number) + " 0\n");
    list.insert();
    numbers_.push_back(s.number);
    const std::string shown = console_.output();
    if (shown == kPrompts) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "inserting " << s.name << " showed \"" << shown << "\"";
  }
  void del(std::int32_t number) {
    list.del(number);
    auto at = std::find(numbers_.begin(), numbers_.end(), number);
    if (at != numbers_.end()) numbers_.erase(at);
  }
  std::string display() {
    list.display();
    return console_.output();
  }

  linklist list;

 private:
  Console &console_;
  std::vector<std::int32_t> numbers_;
};

}  // namespace

// The register allocates its records with the non-throwing form, so replacing
// it lets a test make exactly those allocations fail.
void *operator new(std::size_t size, const std::nothrow_t & /*tag*/) noexcept {
  if (failrecords) return nullptr;
  try {
    return ::operator new(size);
  } catch (const std::bad_alloc &) {
    return nullptr;
  }
}

TEST(Insert, FailedAllocationWaitsForAKeyAndLeavesListAndInputAlone) {
  Console console;
  Register students(console);
  ASSERT_TRUE(students.insert({"Ann", 5}));
  const int before = keypresses;
  console.type("Ben 7 3\n");
  failrecords = true;
  students.list.insert();
  failrecords = false;
  EXPECT_EQ(console.output(), "\n Failed!!!");
  EXPECT_EQ(keypresses, before + 1);
  std::string next;
  std::cin >> next;
  EXPECT_EQ(next, "Ben");
  EXPECT_EQ(students.display(), "Ann / 5 // 0\n");
}

// Looks at the register's cursors, naming the record each stands on.
class linklistpeer {
 public:
  static std::string temp(const linklist &list) { return name(list.temp); }
  static std::string prev(const linklist &list) { return name(list.prev); }

 private:
  static std::string name(const stud *rec) { return rec == nullptr ? "none" : rec->name; }
};

// seradd's result, and the records on either side of the place it found: temp
// on the record the search stopped at, prev on the one before it.
TEST(Seradd, FindsThePlaceAndTheRecordsAroundIt) {
  Console console;
  Register students(console);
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
  Console console;
  Register students(console);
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
  Console console;
  Register students(console);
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
      EXPECT_EQ(console.output(),
                found || model.empty() ? "" : "\n The number student is not here!");
    }
    ASSERT_EQ(students.display(), model.empty() ? " Do not find any student!" : listing(model))
        << "after operation " << i;
  }
}

TEST(Insert, AnyLengthOfNameKeepsNineteenBytesAndDropsTheRest) {
  Console console;
  Register students(console);
  console.type(std::string(1 << 20, 'x') + " 4 2\n");
  students.list.insert();
  EXPECT_EQ(console.output(), kPrompts);
  EXPECT_EQ(students.display(), std::string(namesize - 1, 'x') + " / 4 // 2\n");
  students.del(4);
}
