#include "calc/readout.h"

#include "calc/items.h"

#include <algorithm>
#include <cmath>

namespace calc {

namespace {
// 10 to the power (units / 21000 / 300), as the panel computes it.
double powerOfUnits(int64_t units) { return std::pow(10.0, static_cast<double>(units) / 21000 / 300); }

// The decade fraction of a number of units, as the L and LI cells compute it.
double fractionOfUnits(int64_t units) { return static_cast<double>(units) / 21000 / 300; }
}  // namespace

ReadoutValues readoutValues(const ReadoutInput& in)
{
    ReadoutValues out;
    out.values.fill(kNoValue);

    const int64_t slide = in.slidePos;
    const int64_t cursor = in.cursorPos;
    const bool converting = in.conversion.unit != 0;
    const int kind = in.conversion.kind;
    const double factor = in.conversion.factor;

    // Index columns: the D reading at the slide's left index, reduced to one decade.
    // With a conversion they show unit names and keep the no-value mark.
    const double v = reduce(powerOfUnits(kHome - slide));
    if (!converting && leftIndexAvailable(in.slidePos)) {
        out[kLeftK] = v * v * v;
        out[kLeftDF] = reduce(v * kFoldFactor);
        out[kLeftD] = v;
        out[kLeftA] = v * v;
    }
    if (!converting && rightIndexAvailable(in.slidePos)) {
        out[kRightK] = v * v * v;
        out[kRightDF] = reduce(v * kFoldFactor);
        out[kRightD] = v;
        out[kRightA] = v * v;
    }

    // Stator rows under the hairline; K, D and A are not reduced.
    const double u = powerOfUnits(cursor);
    if (!converting)
        out[kHairlineK] = u * u * u;
    if (kind != 2)
        out[kHairlineDF] = reduce(u * kFoldFactor);
    out[kHairlineD] = u;
    if (!converting || kind == 2)
        out[kHairlineA] = u * u;

    // Slide rows under the hairline, from the slide reading position p.
    const int64_t p = cursor + slide - kHome;
    const double c = powerOfUnits(p);
    switch (faceOf(in.slideRev)) {
    case Face::Front: {
        out[kSlideRow6] = factor * c;
        if (kind != 2)
            out[kSlideRow3] = factor * reduce(c * kFoldFactor);
        if (!converting) {
            const double inverse = powerOfUnits(kHome - slide - cursor);  // 1 / c
            out[kSlideRow5] = reduce(inverse);
            out[kSlideRow4] = reduce(inverse * kFoldFactor);
        }
        break;
    }
    case Face::Back: {
        out[kSlideRow5] = 1 - fractionOfUnits(slide + kHome + cursor);
        const double c10 = powerOfUnits(cursor + slide - 31500 * kStepFactor);  // c / 10
        const double capped = 1 / std::max(1.0, c);
        if (in.sinNum == 0) {
            out[kSlideRow6] = std::asin(capped);
            out[kSlideRow4] = std::atan(1 / c);
            out[kSlideRow3] = std::atan(1 / c10);
        } else {
            out[kSlideRow6] = std::acos(capped);
            out[kSlideRow4] = std::atan(c);
            out[kSlideRow3] = std::atan(c10);
        }
        break;
    }
    case Face::EndForEnd: {
        out[kSlideRow4] = fractionOfUnits(kHome + slide + cursor) + 1;
        const double d = powerOfUnits(31500 * kStepFactor - cursor - slide);  // 10 / c
        const double e = powerOfUnits(kHome - cursor - slide);                // 1 / c
        const double capped = 1 / std::max(1.0, d);
        if (in.sinNum == 0) {
            out[kSlideRow3] = std::asin(capped);
            out[kSlideRow5] = std::atan(1 / d);
            out[kSlideRow6] = std::atan(1 / e);
        } else {
            out[kSlideRow3] = std::acos(capped);
            out[kSlideRow5] = std::atan(d);
            out[kSlideRow6] = std::atan(e);
        }
        break;
    }
    }
    return out;
}

}  // namespace calc
