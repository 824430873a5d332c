// The slide memories' menu texts.

#include "calc/memory_text.h"

#include <gtest/gtest.h>

using namespace calc;

// The first argument picks the accelerator (0 gives &1 and Shift+1, 9 gives &0), and the label's
// scale follows the face: C on the front, SI on the back, S end for end.
TEST(CalcMemoryText, ReadAndSetTexts)
{
    EXPECT_EQ(memoryReadText(0, 3150000, 0), "&1 <C:D=1.00000:||>\tShift+1");
    EXPECT_EQ(memoryReadText(2, 1896489, 0), "&3 <C:D=1.58114:}}>\tShift+3");
    EXPECT_TRUE(memoryReadText(9, 4000000, 1).startsWith("&0 <SI:D="));
    EXPECT_TRUE(memoryReadText(9, 4000000, 3).startsWith("&0 <S:D="));
    EXPECT_TRUE(memoryReadText(9, 4000000, 1).endsWith(":{{>\tShift+0"));
    EXPECT_EQ(memorySetText(9), "Set &0");
}
