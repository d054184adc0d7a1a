#ifndef STUDENTS_COUNTEDNEW_H
#define STUDENTS_COUNTEDNEW_H

#include <cstddef>

// Bytes taken with operator new so far, by every allocation of the program.
extern std::size_t allocated;
// Bytes taken with operator new and not yet given back.
extern std::size_t inuse;

// The register allocates its records' blocks and its index's nodes with the
// non-throwing forms, so these let a test count exactly those allocations
// and make them fail.
extern int nothrowcalls;  // non-throwing allocations asked for so far
extern int nothrowleft;   // how many more of them succeed before all fail; -1: all succeed

#endif
