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
  std::vector<std::int32_t> numbers(n);
  for (int i = 0; i < n; ++i) {
    if (shape == "random") numbers[i] = static_cast<std::int32_t>(random());
    if (shape == "ascending") numbers[i] = i;
    if (shape == "descending") numbers[i] = -i;
    if (shape == "equal") numbers[i] = static_cast<std::int32_t>(random() % 4);
  }
  return numbers;
}

#endif
