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

void insert(linklist &list, Console &console, const Student &s) {
  console.type(s.name + " " + std::to_string(s.number) + " 0\n");
  list.insert();
  ASSERT_EQ(console.output(), kPrompts);
}

std::string display(linklist &list, Console &console) {
  list.display();
  return console.output();
}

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
  linklist list;
  insert(list, console, {"Ann", 5});
  int before = keypresses;
  console.type("Ben 7 3\n");
  failrecords = true;
  list.insert();
  failrecords = false;
  EXPECT_EQ(console.output(), "\n Failed!!!");
  EXPECT_EQ(keypresses, before + 1);
  std::string next;
  std::cin >> next;
  EXPECT_EQ(next, "Ben");
  EXPECT_EQ(display(list, console), "Ann / 5 // 0\n");
}

TEST(Seradd, TellsHowManyRecordsPrecedeTheNumber) {
  Console console;
  linklist list;
  EXPECT_EQ(list.seradd(10), -2);
  for (std::int32_t n : {10, 20, 30}) insert(list, console, {"S", n});
  const std::pair<std::int32_t, int> cases[] = {{5, 0},  {10, 0}, {15, 1}, {20, 1},
                                                {25, 2}, {30, 2}, {35, -1}};
  for (const auto &c : cases) EXPECT_EQ(list.seradd(c.first), c.second) << "number " << c.first;
}

TEST(Insert, ManyRandomInsertionsListSortedNewestFirstAmongEquals) {
  Console console;
  linklist list;
  std::mt19937 random(7);
  std::uniform_int_distribution<std::int32_t> number(-200, 200);
  std::vector<Student> inserted;
  for (int i = 0; i < 3000; ++i) {
    inserted.push_back({"s" + std::to_string(i), number(random)});
    insert(list, console, inserted.back());
  }
  std::vector<Student> expected(inserted.rbegin(), inserted.rend());
  std::stable_sort(expected.begin(), expected.end(),
                   [](const Student &a, const Student &b) { return a.number < b.number; });
  EXPECT_EQ(display(list, console), listing(expected));
}

// Deletions of every shape, each followed by more insertions and deletions
// that rely on the links it repaired, checked against a plain vector.
TEST(Del, RandomInsertionsAndDeletionsMatchAnOrderedVector) {
  Console console;
  linklist list;
  std::vector<Student> model;
  std::mt19937 random(11);
  std::uniform_int_distribution<std::int32_t> number(0, 30);
  for (int i = 0; i < 4000; ++i) {
    Student s{"s" + std::to_string(i), number(random)};
    auto at = std::find_if(model.begin(), model.end(),
                           [&](const Student &m) { return m.number >= s.number; });
    if (random() % 2 == 0) {
      model.insert(at, s);
      insert(list, console, s);
    } else {
      bool found = at != model.end() && at->number == s.number;
      if (found) model.erase(at);
      list.del(s.number);
      EXPECT_EQ(console.output(), found || model.empty() ? "" : "\n The number student is not here!");
    }
    ASSERT_EQ(display(list, console), model.empty() ? " Do not find any student!" : listing(model))
        << "after operation " << i;
  }
}

TEST(Insert, AnyLengthOfNameKeepsNineteenBytesAndDropsTheRest) {
  Console console;
  linklist list;
  console.type(std::string(1 << 20, 'x') + " 4 2\n");
  list.insert();
  EXPECT_EQ(console.output(), kPrompts);
  EXPECT_EQ(display(list, console), std::string(19, 'x') + " / 4 // 2\n");
}
