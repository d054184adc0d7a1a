#include "fakekey.h"

#include "console.h"

int keypresses = 0;

void waitkey() { ++keypresses; }
