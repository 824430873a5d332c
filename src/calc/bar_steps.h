#pragma once
// The steps of the slide bar and the cursor bar: plain steps in position units, and the
// number-lock steps that move the focused reading by a fixed decimal amount instead.

#include "calc/position.h"

#include <cstdint>

namespace calc {

// Notification codes of a bar, as the scroll handler takes them.
enum class ScrollCode { LineLeft, LineRight, PageLeft, PageRight, ThumbPosition, ThumbTrack,
                        LeftEnd, RightEnd, EndScroll };

bool isStep(ScrollCode code);  // line or page, either way

// Step mode: 0 plain, 1 Shift (or the right button's Fast), 2 Ctrl (or its Reverse).
int32_t plainStep(ScrollCode code, int stepMode);

struct LockedStep {
    int item;      // the focused item
    double value;  // its reading
    Face face;
    int sinNum, unit;
    bool slideBar;  // the slide bar steps the other way round
    int stepMode;
};
// The reading a number-lock step moves the focused item to: its value with the last digits
// zeroed, plus the step, in the scale's own units (degrees on the angle scales, the mantissa
// on L).
double lockedStepTarget(ScrollCode code, const LockedStep& step);

}  // namespace calc
