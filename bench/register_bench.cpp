// Times the register's operations with standard input and output on memory,
// so that what is measured is the register's own work: its index and its
// ring.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <map>
#include <numeric>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "linklist.h"

namespace {

// Output that is thrown away as it is written.
class Discard : public std::streambuf {
 protected:
  int overflow(int c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char *, std::streamsize n) override { return n; }
};

// Standard input from a string and standard output discarded while it lives.
class Console {
 public:
  explicit Console(const std::string &input)
      : in_(input), oldin_(std::cin.rdbuf(in_.rdbuf())), oldout_(std::cout.rdbuf(&discard_)) {}
  ~Console() {
    std::cin.rdbuf(oldin_);
    std::cout.rdbuf(oldout_);
  }
  Console(const Console &) = delete;
  Console &operator=(const Console &) = delete;

 private:
  std::istringstream in_;
  Discard discard_;
  std::streambuf *oldin_;
  std::streambuf *oldout_;
};

std::vector<std::int32_t> ascending(std::size_t n) {
  std::vector<std::int32_t> numbers(n);
  std::iota(numbers.begin(), numbers.end(), 0);
  return numbers;
}

std::vector<std::int32_t> descending(std::size_t n) {
  std::vector<std::int32_t> numbers = ascending(n);
  std::reverse(numbers.begin(), numbers.end());
  return numbers;
}

std::vector<std::int32_t> shuffled(std::size_t n) {
  std::vector<std::int32_t> numbers = ascending(n);
  std::shuffle(numbers.begin(), numbers.end(), std::mt19937(42));
  return numbers;
}

// The answers that insert the given numbers, one student each.
std::string answers(const std::vector<std::int32_t> &numbers) {
  std::string text;
  for (std::int32_t n : numbers)
    text += "s" + std::to_string(n) + " " + std::to_string(n) + " 17.5\n";
  return text;
}

// Inserts count students from their answers in input.
void insertfrom(linklist &list, const std::string &input, std::size_t count) {
  Console console(input);
  for (std::size_t i = 0; i < count; ++i) list.insert();
}

void fill(linklist &list, const std::vector<std::int32_t> &numbers) {
  insertfrom(list, answers(numbers), numbers.size());
}

// Deleting in ascending order always takes the head, so it costs no search.
void empty(linklist &list, std::size_t n) {
  Console console("");
  for (std::int32_t number : ascending(n)) list.del(number);
}

void insertall(benchmark::State &state, const std::vector<std::int32_t> &numbers) {
  const std::string input = answers(numbers);
  for (auto _ : state) {
    linklist list;
    insertfrom(list, input, numbers.size());
    state.PauseTiming();
    empty(list, numbers.size());
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(numbers.size()));
}

void InsertRandom(benchmark::State &state) {
  insertall(state, shuffled(static_cast<std::size_t>(state.range(0))));
}

// Ascending numbers, as a class is entered from its list: each one belongs
// after the last record, which the search sees without a walk.
void InsertAscending(benchmark::State &state) {
  insertall(state, ascending(static_cast<std::size_t>(state.range(0))));
}

// Descending numbers: each one belongs before the first record.
void InsertDescending(benchmark::State &state) {
  insertall(state, descending(static_cast<std::size_t>(state.range(0))));
}

// Deletes every student in random order, so the ring shrinks from n to 0.
void DeleteRandom(benchmark::State &state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  const std::vector<std::int32_t> order = shuffled(n);
  for (auto _ : state) {
    linklist list;
    state.PauseTiming();
    fill(list, order);
    state.ResumeTiming();
    Console console("");
    for (std::int32_t number : order) list.del(number);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(n));
}

// A register of n students numbered 0, 2, 4, ... and inserted in random
// order, built once for the benchmarks that leave it as it is, since building
// a large one takes long.
linklist &unchanging(std::size_t n) {
  static std::map<std::size_t, linklist> lists;
  auto made = lists.try_emplace(n);
  if (made.second) {
    std::vector<std::int32_t> numbers = shuffled(n);
    std::transform(numbers.begin(), numbers.end(), numbers.begin(),
                   [](std::int32_t number) { return 2 * number; });
    fill(made.first->second, numbers);
  }
  return made.first->second;
}

// A register of n students numbered 0 to n - 1, inserted in that order, built
// once for the benchmarks that leave it as it is.
linklist &ordered(std::size_t n) {
  static std::map<std::size_t, linklist> lists;
  auto made = lists.try_emplace(n);
  if (made.second) fill(made.first->second, ascending(n));
  return made.first->second;
}

// Deletes numbers that are not there, each the given side of every number
// present: above the largest, or below the smallest.
void deleteoutside(benchmark::State &state, bool above) {
  const auto n = static_cast<std::int32_t>(state.range(0));
  linklist &list = ordered(static_cast<std::size_t>(n));
  Console console("");
  std::int32_t step = 0;
  for (auto _ : state) {
    const std::int32_t away = 1 + step++ % 1000;
    list.del(above ? n - 1 + away : -away);
  }
  state.SetItemsProcessed(state.iterations());
}

void DeleteAbove(benchmark::State &state) { deleteoutside(state, true); }
void DeleteBelow(benchmark::State &state) { deleteoutside(state, false); }

// Odd numbers spread over the whole register, none of them there.
void DeleteAbsent(benchmark::State &state) {
  const auto n = static_cast<std::int64_t>(state.range(0));
  linklist &list = unchanging(static_cast<std::size_t>(n));
  Console console("");
  std::int64_t step = 0;
  for (auto _ : state) list.del(static_cast<std::int32_t>(2 * (step++ * 7919 % n) + 1));
  state.SetItemsProcessed(state.iterations());
}

void Display(benchmark::State &state) {
  linklist &list = unchanging(static_cast<std::size_t>(state.range(0)));
  Console console("");
  for (auto _ : state) list.display();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(InsertRandom)->RangeMultiplier(10)->Range(10, 1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(InsertAscending)->RangeMultiplier(10)->Range(10, 1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(InsertDescending)->RangeMultiplier(10)->Range(10, 1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(DeleteRandom)->RangeMultiplier(10)->Range(10, 1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(DeleteAbove)->RangeMultiplier(10)->Range(10, 1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(DeleteBelow)->RangeMultiplier(10)->Range(10, 1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(DeleteAbsent)->RangeMultiplier(10)->Range(10, 1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Display)->RangeMultiplier(10)->Range(10, 1000000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
