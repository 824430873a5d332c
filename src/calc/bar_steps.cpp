/*
 * Turns a bar's line or page notification into a step: plainStep picks a fixed position step, and
 * lockedStepTarget picks the next reading under number lock. Both read per-code tables chosen by
 * byCode and indexed by step mode 0 to 2.
 */
#include "calc/bar_steps.h"

#include "calc/items.h"
#include "calc/number_format.h"
#include "calc/position.h"

#include <cmath>

namespace calc {

namespace {
struct PlainSteps {
    int32_t byMode[3];
};
// Value step and digits zeroed first, by step mode.
struct LockSteps {
    double s[3];
    int n[3];
};

template <typename T>
const T& byCode(ScrollCode code, const T& lineLeft, const T& lineRight, const T& pageLeft, const T& pageRight)
{
    return code == ScrollCode::LineLeft    ? lineLeft
           : code == ScrollCode::LineRight ? lineRight
           : code == ScrollCode::PageLeft  ? pageLeft
                                           : pageRight;
}
}  // namespace

bool isStep(ScrollCode code)
{
    return code == ScrollCode::LineLeft || code == ScrollCode::LineRight || code == ScrollCode::PageLeft ||
           code == ScrollCode::PageRight;
}

int32_t plainStep(ScrollCode code, int stepMode)
{
    // Mode 2 reverses the direction, so LineLeft gives +1; mode 1 moves twenty times as far.
    static const PlainSteps lineLeft{{-1, -20, +1}}, lineRight{{+1, +20, -1}};
    static const PlainSteps pageLeft{{-500, -10000, +500}}, pageRight{{+500, +10000, -500}};
    return byCode(code, lineLeft, lineRight, pageLeft, pageRight).byMode[stepMode];
}

double lockedStepTarget(ScrollCode code, const LockedStep& in)
{
    static const LockSteps lineLeft{{-0.00001, -0.0001, +0.00001}, {0, 1, 0}};
    static const LockSteps lineRight{{+0.00001, +0.0001, -0.00001}, {0, 1, 0}};
    static const LockSteps pageLeft{{-0.001, -0.01, +0.001}, {2, 3, 2}};
    static const LockSteps pageRight{{+0.001, +0.01, -0.001}, {2, 3, 2}};
    const LockSteps& steps = byCode(code, lineLeft, lineRight, pageLeft, pageRight);
    double s = steps.s[in.stepMode];
    // n is how many last digits are zeroed before the step; 0 means the reading is stepped as it
    // stands.
    const int n = steps.n[in.stepMode];
    double v = in.value;
    const int e = effectiveItem(in.item, in.face);
    if (in.face != Face::Front && (e == kSlideRow3 || e == kSlideRow4 || e == kSlideRow6)) {
        // The angle scales step in degrees, coarser where the graduation is.
        v *= kDegreesPerRadian;
        s *= 10;
        // The bounds are float constants: a page step of 0.001 becomes 0.01, which is not below
        // 0.01f widened, so it takes 5/3, about 0.0167; a line step's 0.0001 takes 25/9, about
        // 0.000278.
        if (std::fabs(s) < static_cast<double>(0.01f))
            s *= static_cast<double>(25.0f / 9.0f);
        else if (std::fabs(s) < 1)
            s *= static_cast<double>(5.0f / 3.0f);
        if ((in.face == Face::Back && in.sinNum == 0) || (in.face == Face::EndForEnd && in.sinNum == 1))
            s = -s;
    } else if (in.face != Face::Front && e == kSlideRow5) {
        // L: the mantissa alone.
        for (int guard = 0; v > 0.9999 && guard < 1000; ++guard)
            v -= 1;
        for (int guard = 0; v < 0 && guard < 1000; ++guard)
            v += 1;
        s /= in.face == Face::Back ? -10 : 10;
    } else if (in.face == Face::Front) {
        // Example: a reading of 250 takes a page step of 0.001 up to 0.1.
        if (v > 10)
            s *= 10;
        if (v > 100)
            s *= 10;
        if (e == kSlideRow4 || e == kSlideRow5)
            s = -s;  // CIF and CI run backwards
    }
    if (in.slideBar)
        s = -s;
    if (n != 0)
        v = zeroRound(v, n, in.item, in.face, in.unit);
    return v + s;
}

}  // namespace calc
