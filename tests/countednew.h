#ifndef STUDENTS_COUNTEDNEW_H
#define STUDENTS_COUNTEDNEW_H

#include <cstddef>

// Bytes taken with operator new so far, by every allocation of the program.
extern std::size_t allocated;

#endif
