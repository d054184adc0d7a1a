// The index driven directly, against a plain ordered vector of its
// records: its shape after every insertion and deletion, the search's
// count and record before a number, the in-order visit, and nothing kept
// once the last record is out.

#include "ringindex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

#include "ringindexpeer.h"
#include "sequence.h"
#include "stud.h"

namespace {

// The index and the records it must hold, in order, as a plain vector.
class Indexed {
 public:
  explicit Indexed(std::size_t most) : records_(most) {}

  // Puts in a record numbered no where the register would: after every
  // record with a smaller number, before those with the same. Fails when
  // the search disagrees with the vector, for the caller to assert.
  testing::AssertionResult add(std::int32_t no) {
    stud &rec = records_[made_++];
    ringindexpeer::setnumber(rec, no);
    const auto at = std::lower_bound(
        order_.begin(), order_.end(), no,
        [](const stud *r, std::int32_t n) { return ringindexpeer::number(*r) < n; });
    const int count = static_cast<int>(at - order_.begin());
    int pos = count;
    if (at == order_.end()) pos = -1;
    if (!order_.empty() && count > 0 && at != order_.end()) {
      stud *pred = nullptr;
      stud *next = nullptr;
      const int found = index.below(no, pred, next);
      if (found != count || pred != order_[static_cast<std::size_t>(count) - 1])
        return testing::AssertionFailure()
               << "below(" << no << ") found " << found << " records, not " << count;
      if (next != nullptr && next != *at)
        return testing::AssertionFailure() << "below(" << no << ") gave a next record of another";
    }
    if (!index.reserve()) return testing::AssertionFailure() << "no reserve for " << no;
    index.add(&rec, pos);
    order_.insert(at, &rec);
    return testing::AssertionSuccess();
  }
  void remove(std::size_t at) {
    index.remove(static_cast<int>(at));
    order_.erase(order_.begin() + static_cast<std::ptrdiff_t>(at));
  }
  std::size_t size() const { return order_.size(); }
  const std::vector<const stud *> &order() const { return order_; }

  ringindex index;

 private:
  std::vector<stud> records_;        // every record made, in the order made
  std::size_t made_ = 0;             // how many of records_ are in use
  std::vector<const stud *> order_;  // the records the index holds, in order
};

}  // namespace

// The index's shape after every insertion and deletion, and so around each
// split and join: each kind of sequence that the index meets, with one
// deletion for every three insertions anywhere, takes it past two levels
// of branches; the records left then go from the front, the back or
// anywhere, down to none, and then it holds no node.
TEST(Ringindex, KeepsItsShapeThroughEverySplitAndJoin) {
  const struct {
    const char *numbers;    // the sequence inserted, as sequence() makes it
    std::string_view rest;  // where the records left go from: "front", "back" or "anywhere"
  } cases[] = {
      {"random", "anywhere"},
      {"ascending", "front"},
      {"descending", "back"},
      {"equal", "anywhere"},
  };
  std::mt19937 random(29);
  for (const auto &c : cases) {
    SCOPED_TRACE(c.numbers);
    const std::vector<std::int32_t> numbers = sequence(c.numbers, 4000);
    Indexed indexed(numbers.size());
    std::size_t next = 0;
    int tallest = 0;  // the most levels of branches the index had
    for (int step = 1; next < numbers.size() || indexed.size() > 0; ++step) {
      if (next < numbers.size() && (indexed.size() == 0 || random() % 4 != 0)) {
        ASSERT_TRUE(indexed.add(numbers[next++])) << "at step " << step;
      } else {
        std::size_t at = random() % indexed.size();
        if (next == numbers.size() && c.rest == "front") at = 0;
        if (next == numbers.size() && c.rest == "back") at = indexed.size() - 1;
        indexed.remove(at);
      }
      tallest = std::max(tallest, ringindexpeer::levels(indexed.index));
      ASSERT_TRUE(ringindexpeer::shape(indexed.index, indexed.order())) << "after step " << step;
      if (step % 500 == 0) {
        std::vector<const stud *> visited;
        indexed.index.visitleaves([&](const stud *const *recs, int count) {
          visited.insert(visited.end(), recs, recs + count);
        });
        ASSERT_EQ(visited, indexed.order()) << "after step " << step;
      }
    }
    EXPECT_GE(tallest, 2);
    EXPECT_EQ(ringindexpeer::indexbytes(indexed.index), 0U);
  }
}
