#ifndef STUDENTS_SEQUENCE_H
#define STUDENTS_SEQUENCE_H

#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

// n student numbers of one shape that the index meets: "random",
// "ascending", "descending", or "equal" (four numbers, many times over).
inline std::vector<std::int32_t> sequence(std::string_view shape, int n) {
  std::mt19937 random(13);
  std::vector<std::int32_t> numbers(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    std::int32_t &no = numbers[static_cast<std::size_t>(i)];
    if (shape == "random") no = static_cast<std::int32_t>(random());
    if (shape == "ascending") no = i;
    if (shape == "descending") no = -i;
    if (shape == "equal") no = static_cast<std::int32_t>(random() % 4);
  }
  return numbers;
}

#endif
