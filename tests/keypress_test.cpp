/*
 * Registers one GoogleTest case whose empty body passes once it is reached.
 */
#include <gtest/gtest.h>
TEST(x,y){}
