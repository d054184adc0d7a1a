#ifndef STUDENTS_FAKEKEY_H
#define STUDENTS_FAKEKEY_H

// How many times the register has waited for a key press.
extern int keypresses;

#endif
