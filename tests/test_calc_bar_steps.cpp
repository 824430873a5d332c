// Bar steps without a window: plain steps by mode and the number-lock targets.

#include "calc/bar_steps.h"

#include <gtest/gtest.h>

using namespace calc;

// plainStep takes a mode index (0 plain, 1 Shift, 2 Ctrl): Shift multiplies both the line step of
// 1 and the page step of 500 by 20, and Ctrl only flips their sign.
TEST(CalcBarSteps, PlainStepsByCodeAndMode)
{
    struct Case {
        ScrollCode code;
        int32_t plain, shift, ctrl;
    } cases[] = {{ScrollCode::LineLeft, -1, -20, +1},
                 {ScrollCode::LineRight, +1, +20, -1},
                 {ScrollCode::PageLeft, -500, -10000, +500},
                 {ScrollCode::PageRight, +500, +10000, -500}};
    for (const Case& c : cases) {
        EXPECT_EQ(plainStep(c.code, 0), c.plain);
        EXPECT_EQ(plainStep(c.code, 1), c.shift);
        EXPECT_EQ(plainStep(c.code, 2), c.ctrl);
    }
    // ThumbTrack carries a dragged position rather than a fixed step, so isStep is false for it.
    EXPECT_FALSE(isStep(ScrollCode::ThumbTrack));
    EXPECT_TRUE(isStep(ScrollCode::PageLeft));
}

TEST(CalcBarSteps, NumberLockTargets)
{
    struct Case {
        const char* what;
        ScrollCode code;
        // In each LockedStep, the sixth field true marks the slide bar, which runs the other way,
        // and the last field is the mode index, where 2 (Ctrl) reverses the step.
        LockedStep step;
        double target;
    } cases[] = {
        {"D, cursor, line right", ScrollCode::LineRight, {11, 3.16228, Face::Front, 0, 0, false, 0}, 3.16229},
        {"D, slide bar runs the other way", ScrollCode::LineRight, {3, 3.16228, Face::Front, 0, 0, true, 0}, 3.16227},
        {"D, page zeroes two digits first", ScrollCode::PageRight, {11, 3.16228, Face::Front, 0, 0, false, 0}, 3.163},
        {"D, Ctrl reverses", ScrollCode::LineRight, {11, 3.16228, Face::Front, 0, 0, false, 2}, 3.16227},
        {"K above 100 steps 100 times coarser", ScrollCode::LineRight, {5, 316.228, Face::Front, 0, 0, false, 0}, 316.229},
        {"CI runs backwards", ScrollCode::LineRight, {9, 3.16228, Face::Front, 0, 0, false, 0}, 3.16227},
    };
    // Each target is checked to 1e-9; for example, D at 3.16228 moves by one in its sixth
    // significant digit to 3.16229, while a page step gives 3.163.
    for (const Case& c : cases)
        EXPECT_NEAR(lockedStepTarget(c.code, c.step), c.target, 1e-9) << c.what;
}
