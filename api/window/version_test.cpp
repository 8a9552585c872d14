/*
 * Checks that the version export succeeds and fills both numbers.
 */
#include <gtest/gtest.h>

#include "zcchart/zcchart.h"

TEST(Version, AnswersOnePointTen) {
    int32_t major = 0, minor = 0;
    EXPECT_EQ(ZcChGetDLLVersion(&major, &minor), ZC_OK);
    EXPECT_EQ(major, 1);
    EXPECT_EQ(minor, 10);
}
