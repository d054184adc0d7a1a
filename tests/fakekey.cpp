#include "fakekey.h"

#include <iostream>

#include "console.h"
#include "streams.h"

int keypresses = 0;

void waitkey() { ++keypresses; }

// The register's tests have no buffer of their own on standard output.
void flushoutput() { std::cout.flush(); }
