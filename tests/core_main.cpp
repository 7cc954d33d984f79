// Test entry for the core: the C library takes the locale of the environment,
// as the program does, so that a number written through it is caught when
// the suite runs under a Russian locale.
#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char* argv[])
{
    std::setlocale(LC_ALL, "");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
