#ifndef STUDENTS_KEYPRESS_H
#define STUDENTS_KEYPRESS_H

// Waits for one key press read straight from the console, not from standard
// input: no echo and no Enter needed. Returns at once when there is no
// console to read from.
void waitkey();

#endif
