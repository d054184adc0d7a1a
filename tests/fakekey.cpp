#include "fakekey.h"

#include "keypress.h"

int keypresses = 0;

void waitkey() { ++keypresses; }
