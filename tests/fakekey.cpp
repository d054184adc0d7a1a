#include "fakekey.h"

#include <iostream>

#include "streams.h"

int keypresses = 0;

// The register's tests have no buffer of their own on standard output, and
// no console to wait at.
void flushandwait() {
  std::cout.flush();
  ++keypresses;
}
