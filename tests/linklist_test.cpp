#include "linklist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <new>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "fakekey.h"

namespace {

bool failrecords = false;  // the next record allocations fail

// Standard input and output on strings for as long as it lives.
class Console {
 public:
  Console() : oldin_(std::cin.rdbuf(in_.rdbuf())), oldout_(std::cout.rdbuf(out_.rdbuf())) {}
  ~Console() {
    std::cin.rdbuf(oldin_);
    std::cout.rdbuf(oldout_);
  }
  Console(const Console &) = delete;
  Console &operator=(const Console &) = delete;

  void type(const std::string &text) {
    in_.str(text);
    std::cin.clear();
  }
  // What was written since the last call.
  std::string output() {
    std::string text = out_.str();
    out_.str("");
    return text;
  }

 private:
  std::istringstream in_;
  std::ostringstream out_;
  std::streambuf *oldin_;
  std::streambuf *oldout_;
};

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
    for (std::int32_t n : numbers_) list.del(n);
    console_.output();
  }
  Register(const Register &) = delete;
  Register &operator=(const Register &) = delete;

  void insert(const Student &s) {
    console_.type(s.name + " " + std::to_string(s.number) + " 0\n");
    list.insert();
    numbers_.push_back(s.number);
    ASSERT_EQ(console_.output(), kPrompts);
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
void *operator new(std::size_t size, const std::nothrow_t &) noexcept {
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
  students.insert({"Ann", 5});
  int before = keypresses;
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

TEST(Seradd, TellsHowManyRecordsPrecedeTheNumber) {
  Console console;
  Register students(console);
  EXPECT_EQ(students.list.seradd(10), -2);
  for (std::int32_t n : {10, 20, 30}) students.insert({"S", n});
  const std::pair<std::int32_t, int> cases[] = {{5, 0},  {10, 0}, {15, 1}, {20, 1},
                                                {25, 2}, {30, 2}, {35, -1}};
  for (const auto &c : cases) {
    EXPECT_EQ(students.list.seradd(c.first), c.second) << "number " << c.first;
  }
}

TEST(Insert, ManyRandomInsertionsListSortedNewestFirstAmongEquals) {
  Console console;
  Register students(console);
  std::mt19937 random(7);
  std::uniform_int_distribution<std::int32_t> number(-200, 200);
  std::vector<Student> inserted;
  for (int i = 0; i < 3000; ++i) {
    inserted.push_back({"s" + std::to_string(i), number(random)});
    students.insert(inserted.back());
  }
  std::vector<Student> expected(inserted.rbegin(), inserted.rend());
  std::stable_sort(expected.begin(), expected.end(),
                   [](const Student &a, const Student &b) { return a.number < b.number; });
  EXPECT_EQ(students.display(), listing(expected));
}

// Deletions of every shape, each followed by more insertions and deletions
// that rely on the links it repaired, checked against a plain vector.
TEST(Del, RandomInsertionsAndDeletionsMatchAnOrderedVector) {
  Console console;
  Register students(console);
  std::vector<Student> model;
  std::mt19937 random(11);
  std::uniform_int_distribution<std::int32_t> number(0, 30);
  for (int i = 0; i < 4000; ++i) {
    Student s{"s" + std::to_string(i), number(random)};
    auto at = std::find_if(model.begin(), model.end(),
                           [&](const Student &m) { return m.number >= s.number; });
    if (random() % 2 == 0) {
      model.insert(at, s);
      students.insert(s);
    } else {
      bool found = at != model.end() && at->number == s.number;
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
  EXPECT_EQ(students.display(), std::string(19, 'x') + " / 4 // 2\n");
  students.del(4);
}
